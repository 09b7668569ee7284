#include "workshop/booklet/plixDecoratorColumn.h"

void plixDecoratorColumn::Constructor(const Ref<plixLiDBView>& view, const Ref<bRect>& room,
                                      const std::vector<String>& h, const std::vector<Integer>& c,
                                      Integer mode, const String& text) {
  plixDecoratorPlain::Constructor(view, room, 10);
  heads = h;
  cols = c;
  columnMode = mode;
  columnText = text;
}
