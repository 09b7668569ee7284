#pragma once
// The booklet's back cover, laid out anew at each arrangement from the story project card: a picture in
// the top-left corner, the author's biography beside it, and the story's summary in a white framed box
// filling the rest of the page down to the bottom margin, cut at a whole line. Each of the three areas is
// a click zone that opens its field of the card. Geometry in layout units from the page's top-left corner.

#include <array>

#include "platform/Object.h"

class bGraphics;
class bPoint;
class bRect;
class btnJumpAndEditField;
class layoutInfo;
class Picture;
class plixDocument;
class textLocator;
class textPresenter;
class uiEvent;

class layoutBack : public Object {
 public:
  layoutBack();

  Ref<bRect> pagR;
  Ref<Picture> image;
  Ref<bRect> imaR;
  Ref<textPresenter> bioPres;
  // The biography's click zone, outlined on screen while the biography is empty.
  Ref<bRect> bioR;
  Ref<bPoint> bioLoc;
  Ref<bRect> resR;
  Ref<textPresenter> resPres;
  Ref<bPoint> resLoc;
  // Entries 1 to 5: side, top, gap, bottom margins and the picture's width.
  std::array<Integer, 9> marge{};
  bool withBio = false;
  bool withResume = false;
  // Top of the summary's box: below the picture and the biography.
  double resY = 0;
  Ref<textLocator> drawPtr;
  // The height the summary's lines may fill; never below 0.
  double resLimH = 0;
  double contourCadre = 1.5;
  // Picture, biography, summary.
  std::array<Ref<btnJumpAndEditField>, 3> jumpers;

  virtual void Constructor();
  // The cover with its top-left corner at (dx, dy); its click zones on the finder when one is given.
  virtual void drawPage(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder,
                        Integer dx, Integer dy, bool withPaper);
  virtual void prepareRect(const Ref<layoutInfo>& info, const Ref<plixDocument>& doc);
  virtual void arrange1Image(const Ref<layoutInfo>& info);
  virtual void arrange2Bio(const Ref<layoutInfo>& info);
  virtual void arrange3Resume(const Ref<layoutInfo>& info);
};
