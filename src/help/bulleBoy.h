#pragma once
// The assistant's speech bubble: one help page of the catalog above and to the left of the character,
// with the page's code on top and the back and index buttons at the bottom. It follows the page's links,
// keeps the pages left in a back stack and answers a few keys (and, while tracing, the authors' keys).
// While it shows it is the canvas's dialog: everything outside it in the finder belongs to the character,
// so a click there closes the bubble.

#include <vector>

#include "canvas/uiSprite.h"

class bBitmap;
class bGContext;
class bPoint;
class btnHelperBoy;
class hyperPresenter;
class hyperString;
class uiButton;

class bulleBoy : public uiSprite {
 public:
  // The bubble of that character, with its two buttons answering to it.
  static Ref<bulleBoy> create(const Ref<btnHelperBoy>& speaker);
  bulleBoy() = default;

  Ref<bBitmap> fondBulle;
  WeakRef<btnHelperBoy> speaker;
  String helpPage;
  Ref<bPoint> locLast;
  Ref<hyperPresenter> helpPresenter;
  bool wasWaitCursor = false;
  Integer lastHeight = 200;
  Ref<hyperString> lastLink;
  Ref<bBitmap> btnBulle;
  // 0 back, 1 index.
  Ref<uiButton> btnIndex[2];
  // Codes of the pages left, oldest first.
  std::vector<String> backStack;
  // The catalog's reading the page shown came from: a page of an earlier reading is no longer the
  // catalog's, and the page of its code in the new reading is shown instead.
  Integer pageReading = 0;
  bool snapMode = false;

  // Where the bubble lies now, in canvas pixels.
  struct Frame {
    Integer x = 0, y = 0, w = 0, h = 0;
    // Height of the background picture and of its stretched middle band.
    Integer pictureHeight = 0, middle = 0;
    // The buttons' picture and the width of each half.
    Integer bx = 0, by = 0, bw = 0, bh = 0, half = 0;
    // Drawn on a plain rectangle: the bubble or button picture is missing.
    bool plain = false;
  };
  Frame frame() const;
  // The page shown, taken again from the catalog when the catalog was read again since.
  void followCatalog();
  // The line drawn in place of a page when no help page could be read; empty otherwise.
  String missingNotice() const;

  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  bool mouseDown(const Ref<uiEvent>& ev) override;
  void mouseMove(const Ref<uiEvent>& ev) override;
  void mouseUp(const Ref<uiEvent>& evClick, const Ref<uiEvent>& evNow) override;
  // Every key is taken.
  bool keyDown(const Ref<uiEvent>& ev, const String& key) override;
  void action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) override;

  // The page of the code becomes the one shown, the previous one going on the back stack; no redraw.
  virtual void show(const String& code);
  virtual void goToPage(const Ref<uiEvent>& ev, const String& code);
  virtual void goToIndex(const Ref<uiEvent>& ev);
  virtual Ref<hyperString> loc2link(const Ref<uiEvent>& ev);
  virtual void keepTrack(const Ref<bGContext>& ctx);
  virtual void goBack(const Ref<uiEvent>& ev);
  virtual void goToTop(const Ref<uiEvent>& ev);
  virtual void dumpBack() {}
  // Without the back stack and without checks.
  virtual void zapToPage(const Ref<uiEvent>& ev, const Ref<hyperPresenter>& page);
  virtual void zapToPage(const Ref<uiEvent>& ev, const String& code);

 private:
  void followLink(const Ref<uiEvent>& ev, const Ref<hyperString>& link);
  bool authoringKey(const Ref<uiEvent>& ev, const String& key);
};
