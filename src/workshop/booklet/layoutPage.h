#pragma once
// One page of the booklet: its page style divides the column between a text block and a picture block
// (0 text only, 1 to 3 text with a picture above or below it taking a quarter, half or three quarters of
// the column, 4 picture only), it knows its side (the side chooses the left margin and the folio's edge)
// and owns its picture. It lays out its share of the booklet text without drawing, and draws its paper,
// picture with its frame, folio and text. Stored as class "layP" with its style, text position and frame
// thickness in one array and its picture.

#include "framework/objects/qelObject.h"

class bRect;
class layoutInfo;
class pBitmap;
class textLocator;
class textPresenter;

class layoutPage : public qelObject {
 public:
  // A page of the view with the initial values.
  static Ref<layoutPage> create(const Ref<qelView>& view);

  bool isVerso = false;
  Integer layStyle = 0;
  bool textOnTop = false;
  // Page coordinates; an undefined block is a block the page does not have.
  Ref<bRect> txtR;
  Ref<bRect> imaR;
  Ref<bRect> pagR;
  // The column's bottom line: the folio is written below it.
  double folioY = 0;
  Integer curNo = 0;
  // Where the page was last drawn on screen.
  Ref<bRect> bounds;
  // Tenths of a layout unit; 0 or less draws a thin guide frame.
  Integer withImaBorder = 15;
  Ref<textLocator> myStart;
  Ref<pBitmap> myImage;
  Ref<ddArray> dataID;

  virtual void Constructor(const Ref<qelView>& view);
  // Sets the three fields, nothing computed (prepareRect follows).
  virtual void setStyle(Integer style, bool onTop, bool verso);
  virtual void prepareRect(const Ref<layoutInfo>& info);
  // Where the page's text begins, and the locator moved to where the next page's begins.
  virtual void calcPage(const Ref<uiEvent>& ev, const Ref<textPresenter>& text, const Ref<textLocator>& loc);
  // The page with its top-left corner at (x, y); the folio shows number + 1.
  virtual void drawPage(const Ref<uiEvent>& ev, const Ref<bGraphics>& g, const Ref<bGraphics>& finder,
                        const Ref<textPresenter>& text, const Ref<textLocator>& work, Integer x, Integer y,
                        Integer number, bool paintPaper);
  virtual void becomes(const Ref<layoutPage>& other);

  Ref<bRect> getBounds() override { return bounds; }
  Ref<pClassID> myKind() override;
  void linkStuff() override;
  String myName() override;
  Ref<qelObject> clone() override;
  void prepareSerialize(const Ref<ddSerializable>& value) override;

  // The part of a picture pw x ph drawn into a block bw x bh: the picture fills the block's height and
  // loses equal strips on both sides when it is wider than the block.
  struct picturePlace {
    double drawnWidth = 0;
    Integer srcX = 0;
    Integer srcW = 0;
  };
  static picturePlace placePicture(double pw, double ph, double bw, double bh);
};
