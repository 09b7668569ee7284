#pragma once
// The application clipboard: what was copied last (a styled or plain text, a picture, a style, page
// objects with their offsets) and the view it came from. Inside the program it is the authority; the
// system clipboard gets its text and picture, with a private marker, whenever a copy fills it, and
// gives its own text and picture back after the application comes to the foreground again unless the
// marker shows it still holds the program's copy. A fresh object can also carry one value to a paste.

#include <vector>

#include "foundation/bGContext.h"
#include "foundation/someParams.h"
#include "platform/Picture.h"
#include "platform/Variant.h"
#include "text/textObj.h"

class uiEvent;

class bClipboard : public Object {
 public:
  // Empties every kind of content.
  virtual void clean();
  // clean; the content to come has no page behind it.
  virtual void open();
  // True with objects, a picture or a text; a style or a view context alone does not count.
  virtual bool isSomethingAvailable();
  // Records the source view (a copy of its graphic context, absent without one); does not clean.
  virtual void copyView(Integer viewID, Integer viewPage, const String& viewCode, const Ref<bGContext>& ctx);
  virtual void open(Integer viewID, Integer viewPage, const String& viewCode, const Ref<bGContext>& ctx);
  virtual bool hasObjects();
  virtual bool hasText();
  virtual bool hasPicture();
  virtual bool hasViewContext();
  // clean, then the page of the event canvas's world layer: its identifier, view code and graphic
  // context (view 0 and code "??" without a canvas or a world layer). The page number stays -999 until
  // page views with several pages exist.
  virtual void open(const Ref<uiEvent>& ev);
  // The text and the picture, with the marker, to the system clipboard; an empty clipboard exports
  // nothing, so that what another program copied stays there.
  virtual void setSystemClipboard();
  // The system clipboard's text and picture, unless it carries the marker (then nothing changes).
  virtual void getSystemClipboard();
  // Ends a copy: the application clipboard hands its new content to the system clipboard at once.
  virtual void close();
  // The texts of the copied objects that can give one, joined by carriage returns.
  virtual String getTextFromObjects();
  virtual bool hasStyle();
  // The plain string, else the styled text's, else the objects' text.
  virtual String getAnyText();

  // Nothing at all to carry: no text, picture, objects or style.
  bool isEmpty();

  Ref<textObj> cText;
  Ref<bGContext> cViewCtx;
  std::vector<Variant> cObj;
  Ref<Picture> cPic;
  // Offsets of each entry of cObj from the centre of the copied objects' bounds.
  std::vector<Integer> cX;
  std::vector<Integer> cY;
  Integer cViewID = 0;
  String cViewCode;
  // UTF-8; a text that came from another program has CR line ends.
  String cString;
  Ref<someParams> cStyle;
  Integer cViewPG = 0;

  // How many times the content was replaced (every clean counts): a paste tells the content it pasted last
  // from a new one by it.
  Integer contents = 0;
  // Set by every open: a copy took place.
  bool closeNeeded = false;
  // The content was replaced since the last exchange with the system clipboard.
  bool changedSinceExchange = false;
  // The one application clipboard (uiEditUtils), as opposed to a carrier made for one paste: only it
  // talks to the system clipboard on close.
  bool isApplicationClipboard = false;
  // Imports asked for by the canvas frames.
  Integer systemImports = 0;
};
