#pragma once
// The writing-process page's table: the column decorator with six step groups, each task filed under the
// step its step field names (1 to 6); a task naming any other step is shown under none.

#include "workshop/booklet/plixDecoratorColumn.h"

class plixWPdecorator : public plixDecoratorColumn {
 public:
  static Ref<plixWPdecorator> create(const Ref<plixLiDBView>& view, const Ref<bRect>& room,
                                     const std::vector<String>& headers, const std::vector<Integer>& widths,
                                     Integer colFlexible, const String& headerSorted);

  using plixDecoratorColumn::Constructor;
  void Constructor(const Ref<plixLiDBView>& view, const Ref<bRect>& room, const std::vector<String>& headers,
                   const std::vector<Integer>& widths, Integer colFlexible,
                   const String& headerSorted) override;
  void arrangeClasser(const Ref<qelList>& records) override;

  // The step a step text names: its leading number, a fraction dropped; 0 for none of 1 to 6.
  static Integer stepOf(const String& text);
};
