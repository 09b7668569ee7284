#pragma once
// The study layer's card decorators. The plain one serves a card page or a list page: it stacks the
// fields on the page's own paper rectangle, text fields in one column and picture fields in a second one
// beside it when the page holds any, a side label in a label column as wide as the widest such label,
// the first shown text field across the whole width on a card page, hidden fields left out unless
// authoring is on; then it fits the paper to the fields (a list page's paper never shrinks) and puts a
// list page's tabs on its top edge. The big-texts one numbers the visible fields of a list page 1, 2, 3
// in big digits at their left. The question-and-answer one only carries margins: its page places and
// draws its cards itself.

#include "study/records/plixDecoratorPlain.h"

class LiDBcolorPalette;
class qelList;
class trovView;

// What a card page lends its decorator: its objects in order, its palette, the room above and below the
// fields, and the paper drawing.
class trovCardABLE {
 public:
  virtual ~trovCardABLE() = default;
  virtual Ref<qelList> cardContent() = 0;
  virtual Ref<LiDBcolorPalette> palette() = 0;
  virtual Integer cardHeaderSpace() = 0;
  virtual Integer cardDecoCorrY() = 0;
  virtual void drawPlainCard(const Ref<uiEvent>& ev, const Ref<bGraphics>& view,
                             const Ref<bGraphics>& finder) = 0;
};

class trovDecoratorPlain : public plixDecoratorPlain {
 public:
  static Ref<trovDecoratorPlain> create(const Ref<plixLiDBView>& view, const Ref<bRect>& room,
                                        double minHeight);
  // A card page's decorator; the page must be a trovCardABLE.
  static Ref<trovDecoratorPlain> create(const Ref<trovView>& cardPage, const Ref<bRect>& room,
                                        double minHeight);

  // Set for a card page, never together with the list page.
  WeakRef<trovView> myRecView;
  // The room below the first shown text field; 0 treats the first field as any other.
  Integer firstFieldNeedMarginH = 0;

  using plixDecoratorPlain::Constructor;
  void Constructor(const Ref<plixLiDBView>& view, const Ref<bRect>& room, double minHeight) override;
  // The minimum height is the room's height now; the argument is not read.
  virtual void Constructor(const Ref<trovView>& cardPage, const Ref<bRect>& room, double minHeight);
  void arrange() override;
  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  // Whether the field takes a place on the card.
  static bool isShown(const Ref<qelField>& field);

 protected:
  // The card page served, nil for a list page or a page gone.
  trovCardABLE* cardPage(Ref<trovView>& keep);
};

class trovBigTextsDecoratorPlain : public trovDecoratorPlain {
 public:
  static Ref<trovBigTextsDecoratorPlain> create(const Ref<plixLiDBView>& view, const Ref<bRect>& room,
                                                double minHeight);

  using trovDecoratorPlain::Constructor;
  void Constructor(const Ref<plixLiDBView>& view, const Ref<bRect>& room, double minHeight) override;
  void arrange() override;
};

class trovQAdecorator : public trovDecoratorPlain {
 public:
  static Ref<trovQAdecorator> create(const Ref<trovView>& cardPage, const Ref<bRect>& room, double minHeight);

  using trovDecoratorPlain::Constructor;
  void Constructor(const Ref<trovView>& cardPage, const Ref<bRect>& room, double minHeight) override;
  void arrange() override {}
  void draw(const Ref<uiEvent>&, const Ref<bGraphics>&, const Ref<bGraphics>&) override {}
};
