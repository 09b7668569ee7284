#pragma once
// The booklet's front cover, laid out anew at each arrangement from the story project card: the author's
// name in upper case on a golden band, as large as fits; the title in a white framed box under it; the
// story picture cropped to fill a large box; the genre on a small label hanging from the title box (or
// lower down without a picture); the program's logo near the foot. Each card block is also a click zone
// that opens its field of the card. Geometry in layout units from the page's top-left corner.

#include <array>

#include "platform/Object.h"

class bGraphics;
class bPoint;
class bRect;
class btnJumpAndEditField;
class layoutInfo;
class Picture;
class plixDocument;
class textMetrics;
class textPresenter;
class uiEvent;

class layoutCover : public Object {
 public:
  layoutCover();

  Ref<bRect> autR;
  Ref<bRect> imaR;
  // As laid out; it is drawn 10 units taller.
  Ref<bRect> titR;
  Ref<bRect> genR;
  Ref<textMetrics> autMet;
  Ref<textPresenter> titPres;
  Ref<Picture> image;
  Integer withImaBorder = 2;
  // The author's baseline start, the title's top-left corner.
  Ref<bPoint> autLoc;
  Ref<bPoint> titLoc;
  Ref<Picture> editorLogo;
  // The author's name is still wider than the band at the smallest size.
  bool autBig = false;
  Ref<bRect> pagR;
  double inWidth = 0;
  // Entries 1 to 7: the layout distances (margins, spacing, distances from the top and the bottom edge).
  std::array<Integer, 9> marge{};
  Ref<bRect> ediR;
  Ref<textMetrics> genMet;
  // The shown part of the picture in its own pixels; undefined without a picture.
  Ref<bRect> imaSrcR;
  Ref<bPoint> genLoc;
  double contourCadre = 1.5;
  // Author band, genre label, title box, picture box.
  std::array<Ref<btnJumpAndEditField>, 4> jumpers;

  virtual void prepareRect(const Ref<layoutInfo>& info, const Ref<plixDocument>& doc);
  virtual void arrange1Author(const Ref<layoutInfo>& info);
  virtual void Constructor();
  // The cover with its top-left corner at (x, y); its click zones on the finder when one is given.
  virtual void drawPage(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder,
                        Integer x, Integer y, bool withPaper);
  virtual void arrange2Title(const Ref<layoutInfo>& info);
  virtual void arrange3Logo(const Ref<layoutInfo>& info);
  virtual void arrange4Image(const Ref<layoutInfo>& info);
  virtual void arrange5Genre(const Ref<layoutInfo>& info);
};
