#pragma once
// The application clipboard: what was copied last (a picture, a plain text, a style, page objects with
// their offsets) and the view it came from.

#include <vector>

#include "foundation/bGContext.h"
#include "foundation/someParams.h"
#include "platform/Picture.h"
#include "platform/Variant.h"

class uiEvent;

class bClipboard : public Object {
 public:
  // Empties the clipboard and marks it for the next exchange with the system clipboard.
  virtual void open();
  // Empties the clipboard, then records the page the copy comes from: the identifier, view code and
  // graphic context of the event canvas's world layer (none without a canvas or a world layer). The page
  // number stays -999 until page views with several pages exist.
  virtual void open(const Ref<uiEvent>& ev);
  // Ends a copy; nothing to do.
  virtual void close() {}
  // Takes in what the system clipboard holds. The exchange with the system clipboard comes with the
  // editing layer; until then the call is only counted.
  virtual void getSystemClipboard() { ++systemImports; }
  Integer systemImports = 0;

  std::vector<Variant> cObj;
  std::vector<Integer> cX;
  std::vector<Integer> cY;
  Integer cViewID = 0;
  String cViewCode;
  Integer cViewPG = -999;
  Ref<bGContext> cViewCtx;
  Ref<someParams> cStyle;
  Ref<Picture> cPic;
  String cString;
  bool closeNeeded = false;
};
