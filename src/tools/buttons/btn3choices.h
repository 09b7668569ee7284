#pragma once
// An icon button whose picture shows three symbols side by side, 13 pixels apart: a click acts on the
// symbol under the release, and a mark is drawn under each symbol that is on in the page's current
// style. It keeps no state of its own: every draw reads the style again and decides whether it is active.
// btnBoldItalicUnderline toggles bold, italic and underline on the page; btnLeftCenterRight reports the
// chosen alignment to its responder.

#include <array>

#include "canvas/btnTool.h"

class someParams;

class btn3choices : public btnTool {
 public:
  btn3choices(const String& pictureName, const String& tipText, const Ref<rollOverDisplayAble>& display);

  // Top of the marks in canvas pixels, at the last active draw.
  Integer by = 0;
  // The part chosen by the last release: 0, 1 or 2.
  Integer rendu = 0;
  // Left edge of part 0 in canvas pixels, at the last active draw.
  Integer x0 = 0;
  std::array<bool, 3> checked{};
  // The mark drawn under a part that is on (the picture grid of the icon button holds only two).
  Ref<uiBitmap> checkMark;

  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  bool mouseDown(const Ref<uiEvent>& ev) override;
  void mouseDrag(const Ref<uiEvent>& evClick, const Ref<uiEvent>& evNow) override;
  void mouseUp(const Ref<uiEvent>& evClick, const Ref<uiEvent>& evNow) override;
  void nextFrame(const Ref<uiEvent>& ev) override;
  void action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) override;
  void moveTo(Integer x, Integer y) override;
  void calcWH() override;

  virtual void locate(const Ref<uiEvent>& ev);
  // Fills checked from the style; true when the button is active. The bare button never is.
  virtual bool updateChecks(const Ref<someParams>& style);

 private:
  void sizeFromIcon();
};

class btnBoldItalicUnderline : public btn3choices {
 public:
  explicit btnBoldItalicUnderline(const Ref<rollOverDisplayAble>& display);
  void action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) override;
  bool updateChecks(const Ref<someParams>& style) override;
};

class btnLeftCenterRight : public btn3choices {
 public:
  explicit btnLeftCenterRight(const Ref<ActionnABLE>& responder);
  void action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) override;
  bool updateChecks(const Ref<someParams>& style) override;
};
