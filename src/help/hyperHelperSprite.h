#pragma once
// The clickable half of a text's link spy. The text engine keeps, for each drawn text, the list of the
// link runs drawn (hyperHelper); this sprite, one for each list for the list's life, fills the zones of
// those runs into the finder picture in its one identifier colour, so that the canvas hands it the mouse
// over any link of the text. It colours the run under the pointer and the pressed one, shows the pointing
// finger, follows the pressed run when the button is released over the text's links, and undoes the
// check-box clicks made through it.

#include "canvas/uiSprite.h"
#include "canvas/undoABLE.h"

class bGContext;
class bPoint;
class hyperHelper;
class hyperString;

class hyperHelperSprite : public uiSprite, public undoABLE {
 public:
  // The spy of the list, made on its first use.
  static Ref<hyperHelperSprite> of(const Ref<hyperHelper>& list);
  // How many spies are kept (for the tests of their release).
  static size_t kept();

  WeakRef<hyperHelper> list;
  Ref<bPoint> aPoint;
  // The finder's world-to-pixel context at the last draw.
  Ref<bGContext> lastCtx;
  Ref<hyperString> overWhich;
  Ref<hyperString> clickWhich;

  // Only into the finder: every zone of every listed run.
  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  bool mouseDown(const Ref<uiEvent>& ev) override;
  void mouseEnter(const Ref<uiEvent>& ev) override;
  void mouseDrag(const Ref<uiEvent>& evClick, const Ref<uiEvent>& evNow) override;
  void mouseLeave(const Ref<uiEvent>& ev) override;
  void mouseMove(const Ref<uiEvent>& ev) override;
  void mouseUp(const Ref<uiEvent>& evClick, const Ref<uiEvent>& evNow) override;

  // The first listed run whose zones hold the world point (cut to whole units); nil when none.
  virtual Ref<hyperString> whichOne(const Ref<uiEvent>& ev, const Ref<bPoint>& p);
  // The run under the event's pointer.
  virtual Ref<hyperString> enterOne(const Ref<uiEvent>& ev);
  // Shows the run in the colour (a change of run first brings the previous one back to rest).
  virtual void hilightOne(const Ref<uiEvent>& ev, Color c, const Ref<hyperString>& run);
  // A check-box record: back to its page, the run's earlier text again; nil for any other record.
  Ref<undoContext> undo(const Ref<uiEvent>& ev, const Ref<undoContext>& change) override;
};
