#pragma once
// The index page's decorator of a list-database view: one row per record, one line each, its cells the
// values of the fields named by the column headings. It lends every record one record opener, and draws
// each row into the finder with the record's click identifier, so that a click on a row opens its page.

#include "workshop/booklet/plixDecoratorColumn.h"

class qelRecordOpener;

class plixDecoratorIndex : public plixDecoratorColumn {
 public:
  static Ref<plixDecoratorIndex> create(const Ref<plixLiDBView>& view, const Ref<bRect>& room,
                                        const std::vector<String>& heads, const std::vector<Integer>& cols,
                                        Integer mode, const String& text);

  Ref<qelRecordOpener> opener;
  // Height of one row, world units.
  double rowHeight = 20;

  void Constructor(const Ref<plixLiDBView>& view, const Ref<bRect>& room, const std::vector<String>& heads,
                   const std::vector<Integer>& cols, Integer mode, const String& text) override;
  void arrange() override;
  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;

  // Start-up: the card view makes its index decorator through this maker.
  static void initMaker();
};
