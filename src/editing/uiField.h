#pragma once
// A one-line input box of the panels and dialogs: a rich-text editor inside a sunken frame in tones of
// one hue, with an optional label above, an information picture to the left, an error mark, a
// static-text look and an inactive state. Tab, Return or Enter, and Escape go to the owner as "TAB",
// "ENTER" and "ESC". A field is always a temporary editor: the editor it takes the focus from waits on
// hold and gets it back when the field's edit ends.

#include <array>

#include "canvas/ActionnABLE.h"
#include "editing/uiTextEditor.h"

class uiField : public uiTextEditor {
 public:
  uiField() = default;
  // Built with the label (nil for none) and the hue of its palette; maxLength 0 or less is no limit.
  static Ref<uiField> create(const Ref<ActionnABLE>& boss, const Ref<someParams>& params, Integer width,
                             Integer height, Integer maxLength, const Ref<textMetrics>& label, Integer hue);

  WeakRef<ActionnABLE> boss;
  Integer marge = 0;
  Integer fldHeight = 0;
  // The frame. Named apart from the editor's bounds, which getBounds fills with the text's box.
  Ref<bRect> bounds_uiField = make<bRect>();
  Ref<textMetrics> label;
  std::array<Color, 7> colors{};
  bool inactif = false;
  String codeName;
  bool calcMoveToFromTopPlease = false;
  bool withoutBorder = false;
  Ref<Picture> infopic;
  bool withErrors = false;
  bool beStaticText = false;
  // A text wider than the field scrolls: the first character shown, and its distance from the start.
  Integer firstShown = 1;
  double shownFrom = 0;
  Integer shownBegin = 0;
  Integer shownEnd = 0;

  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  bool keyDown(const Ref<uiEvent>& ev, const String& key) override;
  // The editor's focus, then the whole text selected.
  bool focusGetting(const Ref<uiEvent>& ev) override;
  bool isTemporary() override;
  double scrolledBy() const override;
  void drawText(const Ref<bGraphics>& view, double x, double y) override;
  void drawSelectionBand(const Ref<bGraphics>& view, double x, double y, Color c) override;
  void recalcIntern() override;
  // With calcMoveToFromTopPlease, (x, y) is the frame's top-left corner; otherwise the text origin.
  void moveTo(double x, double y) override;

  // The frame's width: the given width + 2 x marge once recalculated.
  virtual Integer fldWidth();
  virtual void setHue(Integer hue);
  virtual void drawInside(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder,
                          Integer x, Integer y, Integer w, Integer h);
  virtual void drawBorder(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder,
                          Integer x, Integer y, Integer w, Integer h);
  virtual void keyTab(const Ref<uiEvent>& ev);
  // Inactive: frame and pale label only; a field in edition leaves the edition first.
  virtual void setInactivate(const Ref<uiEvent>& ev, bool value);
  virtual void drawInfo(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, Integer x, Integer middle);

 protected:
  // The construction steps, run on a made object so that the overrides take part.
  void constructField(const Ref<ActionnABLE>& b, const Ref<someParams>& params, Integer width, Integer height,
                      Integer maxLength, const Ref<textMetrics>& lbl, Integer hue);
  // Tells the boss, when there is one.
  void tellBoss(const Ref<uiEvent>& ev, const String& command);
  // floor((fldHeight - topH - 2 marge) / 2): where the text sits in the frame when it does not wrap.
  Integer verticalInset() const;
  // Scrolls so that the caret, or the moving end of the selection, is inside the field, leaving no room
  // at the right while the start is hidden.
  void keepCaretInView();
};
