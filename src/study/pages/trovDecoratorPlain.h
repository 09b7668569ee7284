#pragma once
// The study layer's card decorators. The plain one lays the shown fields out in rows on the page's own
// paper rectangle (a label beside its value for a side-labelled field), 8 apart, skips hidden fields
// unless authoring is on, grows the paper to fit (never shrinking it) and puts the tabs on its top edge.
// The big-texts one numbers the visible fields 1, 2, 3 in big digits at their left.

#include "study/records/plixDecoratorPlain.h"

class trovDecoratorPlain : public plixDecoratorPlain {
 public:
  static Ref<trovDecoratorPlain> create(const Ref<plixLiDBView>& view, const Ref<bRect>& room,
                                        double minHeight);

  using plixDecoratorPlain::Constructor;
  void Constructor(const Ref<plixLiDBView>& view, const Ref<bRect>& room, double minHeight) override;
  void arrange() override;
  // Whether the field takes a place on the card.
  static bool isShown(const Ref<qelField>& field);
};

class trovBigTextsDecoratorPlain : public trovDecoratorPlain {
 public:
  static Ref<trovBigTextsDecoratorPlain> create(const Ref<plixLiDBView>& view, const Ref<bRect>& room,
                                                double minHeight);

  using trovDecoratorPlain::Constructor;
  void Constructor(const Ref<plixLiDBView>& view, const Ref<bRect>& room, double minHeight) override;
  void arrange() override;
};
