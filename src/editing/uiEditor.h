#pragma once
// The in-place editor of a canvas: a sprite that the canvas can focus, that answers the Edit commands
// and whose box the snap guides read. Every default refuses or does nothing, so that a bare editor lets
// the menu commands fall through to the page view. For a rich-text editor the location is the left end
// of its first baseline, and the box's top is that baseline less the first line's ascent.

#include "canvas/focusABLE.h"
#include "canvas/uiSprite.h"
#include "editing/clipABLE.h"
#include "foundation/bPoint.h"
#include "foundation/someParams.h"
#include "platform/Variant.h"

class bClipboard;
class textLocator;

class uiEditor : public uiSprite, public focusABLE, public clipABLE {
 public:
  double topH = 0;
  double topW = 0;
  double topX = 0;
  double topY = 0;
  // The owner, told of changes and asked before the focus changes hands. The owner holds its editor, so
  // this is only a back reference: once the owner is gone the editor tells no one.
  WeakRef<uiSprite> resp;
  // Made at once: the snap guides read the location of every editor.
  Ref<bPoint> loc = make<bPoint>();
  // The minimum height, and the least width of the click area; nil is no minimum.
  Ref<bPoint> minDim;
  Integer blink = 0;
  Integer blinkCycle = 0;
  bool blinkVisible = false;
  bool inEdition = false;
  // Ascent of the first line: from the box's top down to the baseline through loc.
  double topA = 0;
  // Unhandled control keys are not passed on to the owner.
  bool dontPropagate = false;
  // Edit lock: no focus, no click area, no selection queries.
  bool dontEdit = false;
  // Change lock: focused and selected, never changed.
  bool dontChange = false;

  bool keyDown(const Ref<uiEvent>& ev, const String& key) override;
  bool mouseWheel(const Ref<uiEvent>& ev, Integer dx, Integer dy) override;

  bool clipCopy(const Ref<uiEvent>& ev, const Ref<bClipboard>& clip) override;
  bool focusGetting(const Ref<uiEvent>& ev) override;
  void focusLoosing(const Ref<uiEvent>& ev) override;
  void nextBlinking(const Ref<uiEvent>& ev, bool canvasFocused) override;
  bool clipClear(const Ref<uiEvent>& ev) override;
  bool clipCut(const Ref<uiEvent>& ev, const Ref<bClipboard>& clip) override;
  bool clipDuplicate(const Ref<uiEvent>& ev) override;
  bool clipPaste(const Ref<uiEvent>& ev, const Ref<bClipboard>& clip) override;
  bool isSomethingSelected() override;
  bool isSomethingThere() override;
  void selectAll(const Ref<uiEvent>& ev) override;
  void selectClear(const Ref<uiEvent>& ev) override;
  virtual void styleApply(const Ref<uiEvent>& ev, const Ref<someParams>& style);
  virtual Ref<someParams> styleExtract(const Ref<uiEvent>& ev, const Ref<someParams>& bag);
  // The value is this editor or one of its parts.
  virtual bool isMine(const Variant& v);
  virtual Ref<textLocator> caret();
  virtual void moveCaret(const Ref<uiEvent>& ev, const Ref<textLocator>& at);
  bool isTemporary() override;
  // Mode 0 the edit lock, 1 the change lock, any other either; never while the full unlock is on.
  virtual bool isLocked(Integer mode);
  virtual Integer heightMinimum();
  // The horizontal component of the minimum size, 0 without one.
  virtual double widthMinimum();
  virtual void setHeightMinimum(Integer value);
};
