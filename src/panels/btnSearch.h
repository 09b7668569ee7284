#pragma once
// The search tab of a study window's toolbar: it shows the search panel in side slot 3 (which the style
// panel shares, so one replaces the other) at 225 pixels, and hides it on the next click; the Edit menu's
// find command keeps it shown and puts the caret in the search field.

#include "menus/btnToolOfPanel.h"

class rollOverDisplayAble;

class btnSearch : public btnToolOfPanel {
 public:
  // Fields only: create builds the tab with its panel.
  btnSearch();
  static Ref<btnSearch> create(const Ref<rollOverDisplayAble>& rollover);
};
