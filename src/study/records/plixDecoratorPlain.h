#pragma once
// The decorator of a record page: the shown record's fields stacked top to bottom in one column, or in two
// when the record holds a picture (pictures on the right), the card grown downwards until they fit, the
// view's tabs in a row on the card's top edge, and a thin rule above each label.

#include "study/records/qelDecorator.h"

class plixLiDBView;

class plixDecoratorPlain : public qelDecorator {
 public:
  static Ref<plixDecoratorPlain> create(const Ref<plixLiDBView>& view, const Ref<bRect>& room,
                                        double minHeight);

  // The smallest card height an arrangement leaves.
  double minHeight = 0;
  WeakRef<plixLiDBView> myView;
  // x the side margin, y the top margin; read as whole numbers.
  Ref<bPoint> margins;
  // The card alone, without label rules.
  bool noLabels = false;

  using qelDecorator::Constructor;
  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  void arrange() override;
  virtual void arrange_1_Plain();
  virtual void Constructor(const Ref<plixLiDBView>& view, const Ref<bRect>& room, double minHeight);
  virtual void arrangeNavigators();
  virtual void arrange_2_Better();

 protected:
  // Places one field at the column cursor: label, then value; answers the cursor below it.
  double placeField(const Ref<class qelField>& field, const Ref<class LiDBcolorPalette>& palette, double x,
                    double y, double w);
  // The card never shrinks: its height becomes the largest of its own, minHeight and what the fields need.
  void growTo(double usedHeight);
  double startY();
};
