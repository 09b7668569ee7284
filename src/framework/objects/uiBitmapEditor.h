#pragma once
// A picture shown in a box on a canvas, edited as a whole: copy, cut, clear, paste and replace. When the
// editor has the focus the whole picture is the selection. The box is either set by the owner or computed
// from the picture by one of the automatic scaling modes; the picture is drawn stretched to the box
// (through a cached copy of the box's size) or at its natural size, centred and cropped.
//
// No undo is recorded here: every change calls the cancel hooks, which are empty in this class.

#include "editing/uiEditor.h"
#include "foundation/bBitmap.h"
#include "foundation/bPoint.h"
#include "text/textLocator.h"

class uiBitmapEditor : public uiEditor {
 public:
  // Kinds of change told to cancelClose.
  static constexpr Integer kindCut = 1;
  static constexpr Integer kindPaste = 3;
  static constexpr Integer kindClear = 5;
  // The box of an editor without a picture under automatic scaling.
  static constexpr Integer emptySize = 70;

  // An empty holder and the box at (0, 0); the box is not recomputed.
  uiBitmapEditor();
  // Shares the holder (nil is allowed) and copies the corner, then recomputes the box.
  uiBitmapEditor(const Ref<bBitmap>& holder, const Ref<bPoint>& corner);

  // Shared with whoever gave it; nil only after changeSrc(nil).
  Ref<bBitmap> bitmap;
  // The caret handed out wherever the editor contract asks for one; made by caret() at the first asking,
  // so read it through caret().
  Ref<textLocator> bidon;
  Ref<bPoint> viewerDim;
  bool squeezed = true;
  Color backColor{0xFFFFFF};
  Color foreColor{0x000022};
  bool mustRecalcCache = false;
  // The picture stretched to the box, rebuilt when the box or the picture changed.
  Ref<Picture> cache;
  // 0 none, 1 fixed width, 2 fixed height, 3 percentage, 4 fixed surface.
  Integer autoScaleMode = 0;
  double autoScaleValue = 0;
  double autoScaleFactor = 1;

  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  bool mouseDown(const Ref<uiEvent>& ev) override;
  void mouseEnter(const Ref<uiEvent>& ev) override;
  void mouseDrag(const Ref<uiEvent>& evClick, const Ref<uiEvent>& evNow) override;
  void mouseLeave(const Ref<uiEvent>& ev) override;
  void mouseUp(const Ref<uiEvent>& evClick, const Ref<uiEvent>& evNow) override;
  bool keyDown(const Ref<uiEvent>& ev, const String& key) override;
  void mouseUpDouble(const Ref<uiEvent>& evClick, const Ref<uiEvent>& evNow) override;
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
  bool isMine(const Variant& v) override;
  Ref<textLocator> caret() override;
  void moveCaret(const Ref<uiEvent>& ev, const Ref<textLocator>& at) override;

  // Tells the owner, which may follow the new size.
  virtual void caretHasMoved(const Ref<uiEvent>& ev);
  virtual void moveTo(double x, double y);
  // Scales automatically when a mode is set, recomputes the box, then tells the owner.
  virtual void recalc(const Ref<uiEvent>& ev);
  // The box (top, width, height) follows loc and viewerDim; the cache is to be rebuilt.
  virtual void recalcIntern();
  virtual void selectOnOpening(const Ref<uiEvent>& ev);
  virtual void selectCaretAtEnd(const Ref<uiEvent>& ev);
  // Fills the rectangle given (a new one when nil) with the box and answers it.
  virtual Ref<bRect> getBounds(const Ref<bRect>& r);
  Ref<bRect> getBounds() override { return getBounds(nullptr); }
  // No partial selection: nothing to extend.
  virtual bool extendSelection(const Ref<textLocator>& from, const Ref<textLocator>& to);
  virtual Ref<uiBitmapEditor> clone();
  // The defaults of every new editor.
  virtual void ConstructorInit();
  // No clipboard: a clear.
  virtual bool clipCutOrClear(const Ref<uiEvent>& ev, const Ref<bClipboard>& clip);
  virtual void becomes(const Ref<uiBitmapEditor>& other);
  // Shows another holder; nil first empties the current one.
  virtual void changeSrc(const Ref<bBitmap>& holder);
  // A copy of the picture goes into the current holder, without undo and without redraw.
  virtual void changeSrcData(const Ref<Picture>& pic);
  virtual void dumpTOP(const String& text);
  // Replaces the picture as a user action that can be undone (paste, a picture chosen from a file).
  virtual void directInsertReplace(const Ref<uiEvent>& ev, const Ref<Picture>& pic);
  virtual void cancelClose(const Ref<uiEvent>& ev, Integer kind);
  virtual void cancelPrepare(const Ref<uiEvent>& ev);
  // The picture the change removes or replaces, itself; may be nil.
  virtual void cancelSetDeleted(const Ref<uiEvent>& ev, const Ref<Picture>& pic);
  virtual void cancelSetInserted(const Ref<uiEvent>& ev, const Ref<Picture>& pic);
  // Computes viewerDim and autoScaleFactor; without a picture the box is emptySide square.
  virtual void recalcViewer(Integer mode, double value, Integer emptySide);
  virtual void automaticScaling(Integer mode, double value);
  // What the current box measures in the mode, so that a caller can switch modes without a change of size.
  virtual double getCurrentModeValue(Integer mode);

  // The holder's picture; nil without a holder.
  Ref<Picture> picture() const { return bitmap ? bitmap->pic : nullptr; }

 protected:
  // The refusal beep.
  void refuse();

 private:
  void initDefaults();
  void recalcBox();
  void restartBlink(Integer cycle);
};
