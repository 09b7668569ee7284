#pragma once
// The paragraph-styles dialog of the story manuscript, drawn on the window's canvas. While it is open a
// background layer of its own stands in for the page view: a tiled band picture with a preview of the
// three styles (chapter, excerpt, text; one sample paragraph each), and the panel of controls stands to
// the right of the preview. It edits working copies of the page's styles; OK or Return hands them back
// to the page only when something changed, Cancel or Escape leaves the page untouched.
//
// Two index orders: storage order (0 text, 1 excerpt, 2 chapter) for the working styles and the page's
// bags; display order (0 chapter, 1 excerpt, 2 text) for the preview paragraphs and selectedParag.

#include <array>
#include <vector>

#include "canvas/focusABLE.h"
#include "canvas/uiLayer.h"
#include "canvas/uiSprite.h"
#include "foundation/bPoint.h"

class bGContext;
class btnRadioCheck;
class btnText;
class menuAnchor;
class paragStyle;
class plixPage;
class someParams;
class stylesDialog;
class textMetrics;
class textPresenter;
class textStyle;
class uiField;
class uiFieldWithMenu;

// The layer that stands in for the page view while the dialog is open.
class stylesBackground : public uiLayer {
 public:
  WeakRef<stylesDialog> boss;
  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
};

class stylesDialog : public uiSprite, public focusABLE {
 public:
  // The dialog of one page, its panel built.
  static Ref<stylesDialog> create(const Ref<plixPage>& page);

  Integer rendu = 0;
  // 0 from opening until the first frame has run, then 1.
  Integer phase = 0;
  Integer width = 0;
  Integer height = 0;
  Ref<uiLayer> backupDocument;
  Ref<focusABLE> backupEditor;
  // Draws since opening.
  Integer frame = 0;
  Ref<stylesBackground> voileNoir;
  bool thereIsChanges = false;
  WeakRef<plixPage> myMaster;
  // The band picture; nil when the library has none.
  Ref<Picture> fond;
  // 0 Cancel, 1 OK.
  std::array<Ref<btnText>, 2> btn;
  Ref<textPresenter> display;
  // Storage order.
  std::array<Ref<paragStyle>, 3> pgStyle;
  std::array<Ref<textStyle>, 3> txStyle;
  // Display order.
  std::array<Ref<bRect>, 3> zoneParag;
  Ref<bPoint> mxy = make<bPoint>(0, 0);
  Integer isOverZone = -1;
  Integer selectedParag = 2;
  Integer widthPanel = 0;
  Integer widthTexte = 0;
  Ref<uiFieldWithMenu> fieldFont;
  Ref<uiFieldWithMenu> fieldSize;
  // Left, right, first line.
  std::array<Ref<uiFieldWithMenu>, 3> fieldDX;
  // Before, after, leading.
  std::array<Ref<uiFieldWithMenu>, 3> fieldDY;
  Ref<menuAnchor> menuFont;
  Ref<menuAnchor> menuSize;
  bool atLeastOnce = false;
  Ref<someParams> sty;
  // 0 to 2 the alignment radio buttons, 3 bold, 4 italic.
  std::array<Ref<btnRadioCheck>, 5> checks;
  Ref<menuAnchor> menuSpace;
  Ref<bGraphics> BVG;
  Ref<bGraphics> BFG;
  Ref<bGContext> panCTX;
  Ref<textMetrics> labelAlign;
  Ref<textMetrics> labelSpace;
  Integer widthButtons = 0;
  Ref<textMetrics> labelLook;
  Ref<textMetrics> labelStyle;
  Ref<menuAnchor> menuStyle;
  Ref<uiFieldWithMenu> fieldStyle;
  // The typable fields in Tab order.
  std::vector<Ref<uiField>> tabNavig;
  Ref<menuAnchor> menuSpaceHoriz;
  // The panel's rows, for the layout's checks: the running y after each step.
  std::vector<Integer> layoutRows;

  virtual void Constructor(const Ref<plixPage>& page);
  // Prepares an opening; called right after the canvas was given the dialog.
  virtual void open(const Ref<uiEvent>& ev);
  // Restores the canvas and hands the styles back when something changed.
  virtual void close(const Ref<uiEvent>& ev);
  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  void nextFrame(const Ref<uiEvent>& ev) override;
  // Every key is the dialog's.
  bool keyDown(const Ref<uiEvent>& ev, const String& key) override;
  virtual void freezeStageSprites(const Ref<uiEvent>& ev);
  virtual void firstFrame(const Ref<uiEvent>& ev);
  // The dialog never becomes the canvas's focused editor.
  bool focusGetting(const Ref<uiEvent>&) override { return false; }
  void focusLoosing(const Ref<uiEvent>&) override {}
  void nextBlinking(const Ref<uiEvent>&, bool) override {}
  bool isTemporary() override { return false; }
  virtual void drawBack(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder);
  bool mouseDown(const Ref<uiEvent>& ev) override;
  // The preview paragraph (display order) under mxy, -1 for none.
  virtual Integer locate();
  void mouseMove(const Ref<uiEvent>& ev) override;
  void mouseUp(const Ref<uiEvent>& evDown, const Ref<uiEvent>& evUp) override;
  bool mouseWheel(const Ref<uiEvent>&, Integer, Integer) override { return false; }

  // ---- the panel (stylesDialog_panel.cpp)
  void action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& value) override;
  // Fills the font menu with every installed family, in the platform's order.
  virtual void initMenuFont();
  // Shows the edited style in the controls; with withName the style field shows its name too.
  virtual void updatePanel(const Ref<uiEvent>& ev, bool withName);
  virtual void ConstructPanel();
  // The alignment radio buttons from the edited style.
  virtual void updateChecks();

 protected:
  void buildMenus();
};
