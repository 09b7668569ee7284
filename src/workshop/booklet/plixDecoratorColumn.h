#pragma once
// The column decorator of the workshop's list pages: a plain card decorator that keeps the page's column
// headings and widths. Its rows are laid out by the index decorator built on it.

#include <vector>

#include "study/records/plixDecoratorPlain.h"

class plixDecoratorColumn : public plixDecoratorPlain {
 public:
  std::vector<String> heads;
  std::vector<Integer> cols;
  Integer columnMode = 0;
  String columnText;

  using plixDecoratorPlain::Constructor;

  virtual void Constructor(const Ref<plixLiDBView>& view, const Ref<bRect>& room,
                           const std::vector<String>& heads, const std::vector<Integer>& cols, Integer mode,
                           const String& text);
};
