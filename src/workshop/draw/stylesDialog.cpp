/*
 * Edits the three paragraph styles of a manuscript page beside a live preview. After open, the
 * first draw only counts a frame; nextFrame then calls firstFrame, which swaps the canvas's
 * document for a background sprite, copies the page's styles and builds the preview. From then on
 * the background paints the preview through drawBack, while draw paints the controls. Work is done
 * on the dialog's own style objects, and close hands them to the page only if thereIsChanges is
 * set. Style arrays run text, excerpt, chapter, but the preview's zones run the other way.
 */
#include "workshop/draw/stylesDialog.h"

#include <cmath>

#include "canvas/btnRadioCheck.h"
#include "canvas/btnText.h"
#include "canvas/uiBitmapLibrary.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "editing/uiField.h"
#include "editing/uiFieldWithMenu.h"
#include "foundation/bGContext.h"
#include "foundation/generalUtils.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/textStyle.h"
#include "foundation/textUtils.h"
#include "foundation/theCursorUTILS.h"
#include "graphics/bGraphics.h"
#include "graphics/textMetrics.h"
#include "menus/menuAnchor.h"
#include "platform/Picture.h"
#include "platform/Wait.h"
#include "text/paragObj.h"
#include "text/paragPresenter.h"
#include "text/paragStyle.h"
#include "text/textPresenter.h"
#include "text/textUtils_parag.h"
#include "workshop/manuscript/plixEditView.h"
#include "workshop/manuscript/plixPage.h"

namespace {

// The band's height: the picture's top rows that make one tile.
constexpr Integer stylesTile = 136;
// What the background shows when the library has no band picture.
Color stylesPlainBackground() {
  return mathAndGraphics::HSB(210, 12, 94);
}

Ref<uiCanvas> stylesStage(const Ref<uiEvent>& ev) {
  return ev ? ev->stage.lock() : nullptr;
}

}  // namespace

void stylesBackground::draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view,
                            const Ref<bGraphics>& finder) {
  // boss is held weakly, so this sprite and the dialog don't keep each other alive; once the
  // dialog is gone nothing is painted.
  if (Ref<stylesDialog> dialog = boss.lock()) dialog->drawBack(ev, view, finder);
}

Ref<stylesDialog> stylesDialog::create(const Ref<plixPage>& page) {
  auto dialog = make<stylesDialog>();
  dialog->Constructor(page);
  return dialog;
}

void stylesDialog::Constructor(const Ref<plixPage>& page) {
  myMaster = page;
  voileNoir = make<stylesBackground>();
  voileNoir->boss = selfRef(this);
  fond = uiBitmapLibrary::getAppBmpPicture("fond marqrela");
  for (size_t i = 0; i < 3; ++i) {
    pgStyle[i] = make<paragStyle>();
    txStyle[i] = make<textStyle>();
    zoneParag[i] = make<bRect>(0, 0, 0, 0);
  }
  mxy = make<bPoint>(0, 0);
  panCTX = make<bGContext>();
  panCTX->z = 1;
  BVG = make<bGraphics>();
  BFG = make<bGraphics>();
  // Both surfaces share one context, so the controls' pixels and their hit areas get the same
  // offset when draw sets sx and sy.
  BVG->useContext(panCTX);
  BFG->useContext(panCTX);
  // Selections are numbered in preview order, from top to bottom, so 2 is the plain text
  // paragraph, whose styles are in slot 0 of pgStyle and txStyle.
  selectedParag = 2;
  buildMenus();
  ConstructPanel();
}

void stylesDialog::buildMenus() {
  // Left empty here; nextFrame calls initMenuFont after the panel is up, so that building the
  // menus doesn't wait for the fonts.
  menuFont = make<menuAnchor>(nullptr);
  menuStyle = make<menuAnchor>(nullptr);
  menuStyle->addStart(nullptr, true);
  menuStyle->addSimple(generalUtils::MU("StyDia0"), String("Chapitre"));
  menuStyle->addSimple(generalUtils::MU("StyDia1"), String("Extrait"));
  menuStyle->addSimple(generalUtils::MU("StyDia2"), String("Texte"));
  // Every label is seven characters: the number right-aligned in four, then " pt".
  auto sizes = [](const Ref<menuAnchor>& menu, std::initializer_list<Integer> values) {
    menu->addStart(nullptr, true);
    for (Integer v : values) {
      String label = std::to_string(v);
      // 8 becomes three spaces and "8 pt", 48 two spaces and "48 pt". The padding count is
      // unsigned, so values must not exceed four digits.
      label = String(4 - label.size(), ' ') + label + " pt";
      menu->addSimple(label, String(std::to_string(v)));
    }
  };
  menuSize = make<menuAnchor>(nullptr);
  sizes(menuSize, {8, 10, 12, 14, 16, 18, 21, 24, 32, 48});
  menuSpace = make<menuAnchor>(nullptr);
  sizes(menuSpace, {0, 1, 3, 6, 12, 24});
  menuSpaceHoriz = make<menuAnchor>(nullptr);
  sizes(menuSpaceHoriz, {0, 24, 48, 72});
}

void stylesDialog::open(const Ref<uiEvent>& ev) {
  // Phase 0 means not yet set up. Resetting frame as well makes nextFrame wait for a new draw
  // before it calls firstFrame.
  rendu = 0;
  phase = 0;
  frame = 0;
  isOverZone = -1;
  if (Ref<uiCanvas> stage = stylesStage(ev)) {
    width = stage->Width();
    height = stage->Height();
  }
  thereIsChanges = false;
}

void stylesDialog::nextFrame(const Ref<uiEvent>& ev) {
  if (phase == 0) {
    if (frame > 0) firstFrame(ev);
  } else if (!atLeastOnce) {
    initMenuFont();
  }
}

void stylesDialog::freezeStageSprites(const Ref<uiEvent>& ev) {
  Ref<uiCanvas> stage = stylesStage(ev);
  if (!stage) return;
  // Both are kept for close, which puts them back; they must be read before the next lines replace
  // them.
  backupDocument = stage->theWorld;
  backupEditor = stage->theEditor;
  stage->theWorld = voileNoir;
  stage->theRollOver = nullptr;
  stage->activateEditor(ev, selfRef(this), false);
}

void stylesDialog::firstFrame(const Ref<uiEvent>& ev) {
  freezeStageSprites(ev);
  mustRedraw(ev, 0);
  phase = 1;
  rendu = 0;
  Ref<plixPage> page = myMaster.lock();
  for (size_t i = 0; i < 3; ++i) {
    // A style the page lacks leaves the dialog's freshly made default in that slot.
    if (page && page->styles[i]) {
      textUtils::someParams2paragStyle(page->styles[i], nullptr, nullptr, pgStyle[i]);
      textUtils::someParams2textStyle(page->styles[i], nullptr, nullptr, txStyle[i]);
    }
    Wait::backgroundYield();
  }
  // The preview's chapter starts no new page.
  pgStyle[2]->pageFeed = false;
  display = make<textPresenter>();
  display->setWrapAndWidth(double(widthTexte), true);
  display->singleLineOnly = false;
  // The paragraphs are added chapter first, so paragraph i of the preview uses slot 2 - i of the
  // style arrays. Changing this order would also change what selectedParag and zoneParag refer to.
  display->addQuick(generalUtils::MU("Chapter:"), pgStyle[2], txStyle[2]);
  display->addQuick(generalUtils::MU("Excerpt:"), pgStyle[1], txStyle[1]);
  display->addQuick(generalUtils::MU("Text:"), pgStyle[0], txStyle[0]);
  display->recalcWrapOrWidth(false);
  updatePanel(ev, true);
}

void stylesDialog::draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  if (Ref<uiCanvas> stage = stylesStage(ev)) {
    width = stage->Width();
    height = stage->Height();
  }
  // Counted before the phase test, because nextFrame starts the setup only once frame is above 0;
  // returning earlier would leave the dialog in phase 0.
  ++frame;
  if (phase == 0) return;
  if (finder) {
    // The whole canvas is claimed first, so clicks beside the controls reach the dialog and can
    // pick a preview paragraph; controls drawn later mark their own areas over it.
    finder->setFindColor(selfRef(this));
    finder->fillRect(0, 0, width, height, 0, false);
  }
  BVG->use(view, panCTX);
  BFG->use(finder, panCTX);
  // The controls' origin lies 32 pixels right of the text column, with the whole panel centred on
  // the canvas. Controls are drawn relative to this point, while the preview zones are in canvas
  // coordinates.
  panCTX->sx = Integer(std::floor(width / 2.0 - widthPanel / 2.0 + widthTexte + 32));
  panCTX->sy = Integer(std::floor(height / 2.0 - 130));
  btn[0]->inactif = false;
  btn[1]->inactif = !thereIsChanges;
  // Both boxes are disabled while the plain text paragraph, the last of the preview, is selected.
  checks[3]->inactif = selectedParag == 2;
  checks[4]->inactif = selectedParag == 2;
  updateChecks();
  if (view) {
    labelStyle->drawUnderlined(BVG, widthButtons);
    labelLook->drawUnderlined(BVG, widthButtons);
    labelAlign->drawUnderlined(BVG, widthButtons);
    labelSpace->draw(BVG);
  }
  // BFG exists even when this draw has no finder, so null is passed on instead to tell the
  // controls there is none.
  const Ref<bGraphics> found = finder ? BFG : nullptr;
  auto control = [&](const Ref<uiSprite>& sp) {
    if (sp) sp->draw(ev, BVG, found);
  };
  control(fieldStyle);
  control(fieldFont);
  control(fieldSize);
  for (size_t i = 0; i < 3; ++i) control(checks[i]);
  for (const auto& f : fieldDX) control(f);
  for (const auto& f : fieldDY) control(f);
  control(btn[0]);
  control(btn[1]);
  control(checks[3]);
  control(checks[4]);
  // The surfaces hold the finder's table of the drawn sprites, the dialog among them, until the next draw.
  BVG->use(Ref<bGraphics>(), panCTX);
  BFG->use(Ref<bGraphics>(), panCTX);
  BVG->idALL = nullptr;
  BFG->idALL = nullptr;
}

void stylesDialog::drawBack(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>&) {
  if (phase == 0 || !view) return;
  if (Ref<uiCanvas> stage = stylesStage(ev)) {
    width = stage->Width();
    height = stage->Height();
  }
  const Integer tiles = height / stylesTile;
  if (!fond) {
    view->setForeColor(stylesPlainBackground());
    view->fillRect(0, 0, width, height, 0, false);
  } else {
    // The loop includes i = tiles to cover the remainder: a height of 800 gives tiles = 5, and six
    // tiles reach 816, where five would stop at 680.
    for (Integer i = 0; i <= tiles; ++i) {
      view->drawPicture(fond, 0, double(stylesTile * i), width, stylesTile, 0, 0, fond->Width(), stylesTile);
      Wait::backgroundYield();
    }
  }
  if (!display) return;
  const double textH = display->height;
  const Integer x0 = width / 2 - widthPanel / 2;
  const Integer y0 = Integer(std::floor(height / 2 - textH / 2));
  view->setPen(1);
  view->setForeColor(mathAndGraphics::HSB(210, 20, 88));
  view->drawRect(x0 - 8, y0 - 8, display->width + 16, textH + 16, 0, false);
  const Color zone = mathAndGraphics::HSB(210, 90, 50);
  double y = y0;
  for (size_t i = 0; i < 3 && i < display->chops.size(); ++i) {
    Ref<paragPresenter> laid =
        display->chops[i] ? display->chops[i]->presenterData.objectAs<paragPresenter>() : nullptr;
    // A paragraph with no layout counts as height 0; its zone then gets height -1, which locate
    // can't match.
    const double h = std::floor(laid ? laid->height : 0);
    // The zones are refreshed at each paint of the background, and locate reads them; before the
    // first one they are empty and nothing can be hit.
    zoneParag[i]->becomes(x0 - 1, y, std::floor(display->width) + 2, h - 1);
    // Selection is tested before hovering, so the selected paragraph looks the same under the
    // pointer. The fills come before the text, which is drawn after the loop and stays on top.
    if (Integer(i) == selectedParag) {
      view->setForeColor(Color(0xFFFFFF));
      view->fillRect(zoneParag[i], 0, false);
      view->setForeColor(zone);
      view->drawRect(zoneParag[i], 0, false);
    } else if (Integer(i) == isOverZone) {
      view->setForeColor(zone);
      view->drawRect(zoneParag[i], 0, false);
    }
    y += h;
    Wait::backgroundYield();
  }
  display->draw(view, x0, y0, 0);
}

// The focused editor sees the key first, and only what it declines is handled here. Return and
// Escape work in two steps: with an editor active they apply or leave the field and keep the
// dialog open; without one they close it.
bool stylesDialog::keyDown(const Ref<uiEvent>& ev, const String& key) {
  Ref<uiCanvas> stage = stylesStage(ev);
  Ref<focusABLE> editor = stage ? stage->theEditor : nullptr;
  Ref<uiTextEditor> rich = cast<uiTextEditor>(editor);
  if (editor) {
    if (rich) rich->dontPropagate = true;
    const bool taken = editor->keyDown(ev, key);
    if (rich) rich->dontPropagate = false;
    if (taken) return true;
  }
  const Integer code = key.empty() ? 0 : Integer(static_cast<unsigned char>(key[0]));
  if (code == 10 || code == 13) {
    if (editor) {
      action(ev, rich, Variant());
      return true;
    }
    close(ev);
  } else if (code == 27) {
    if (editor) {
      if (stage) stage->activateEditor(ev, nullptr, false);
      return true;
    }
    // Clearing the flag before close is what makes Escape discard the edits, as close then skips
    // allStylesChanged.
    thereIsChanges = false;
    close(ev);
  } else if (code == 9) {
    Ref<uiField> next = tabNavig.empty() ? nullptr : tabNavig[0];
    if (Ref<uiField> field = cast<uiField>(editor)) {
      size_t at = 0;
      // at becomes the place after the current field, and a place past the end wraps to 0: from
      // the last of five fields, at is 5 and the first field is next. A field not in the list also
      // leads to the first.
      for (size_t i = 0; i < tabNavig.size(); ++i)
        if (tabNavig[i] == field) at = i + 1;
      next = tabNavig.empty() ? nullptr : tabNavig[at < tabNavig.size() ? at : 0];
    }
    // The field being left is applied before the focus moves, so Tab keeps what was typed.
    if (rich) action(ev, rich, Variant());
    if (stage) stage->activateEditor(ev, next, false);
  } else {
    return true;
  }
  mustRedraw(ev, 0);
  return true;
}

bool stylesDialog::mouseDown(const Ref<uiEvent>& ev) {
  if (Ref<uiField> field = cast<uiField>(ev ? ev->sp : nullptr)) {
    // The field is made the event's target before it gets the press, in place of the dialog.
    ev->target = field;
    return field->mouseDown(ev);
  }
  return true;
}

Integer stylesDialog::locate() {
  for (Integer i = 0; i < 3; ++i) {
    const Ref<bRect>& z = zoneParag[size_t(i)];
    // Right and bottom edges are excluded, and each zone is a pixel shorter than its paragraph, so
    // neighbours never both match; the row between them gives -1.
    if (mxy->x >= z->x() && mxy->x < z->x() + z->w() && mxy->y >= z->y() && mxy->y < z->y() + z->h())
      return i;
  }
  return -1;
}

void stylesDialog::mouseMove(const Ref<uiEvent>& ev) {
  if (!ev) return;
  mxy->becomes(ev->mousex, ev->mousey);
  const Integer z = locate();
  if (z == isOverZone) return;
  isOverZone = z;
  mustRedraw(ev, 0);
  if (Ref<uiCanvas> stage = stylesStage(ev))
    stage->cursor(z < 0 ? theCursorUTILS::cursFleche : theCursorUTILS::cursDoigt);
}

void stylesDialog::mouseUp(const Ref<uiEvent>&, const Ref<uiEvent>& evUp) {
  if (!evUp) return;
  mxy->becomes(evUp->mousex, evUp->mousey);
  if (isOverZone == -1) return;
  // The choice comes from the last mouseMove, not from a new hit test. updatePanel must follow the
  // new selectedParag, as the controls show that paragraph's style.
  selectedParag = isOverZone;
  updatePanel(evUp, true);
  mustRedraw(evUp, 0);
  isOverZone = -1;
}

void stylesDialog::close(const Ref<uiEvent>& ev) {
  if (Ref<uiCanvas> stage = stylesStage(ev)) {
    // Undoes freezeStageSprites: the document goes back before its editor is made active again,
    // and the canvas lets go of the dialog.
    stage->theWorld = backupDocument;
    stage->activateEditor(ev, backupEditor, false);
    stage->theRollOver = nullptr;
    stage->theDialog = nullptr;
  }
  // The chapter always starts a new page of the manuscript.
  pgStyle[2]->pageFeed = true;
  std::vector<Ref<someParams>> bags;
  for (size_t i = 0; i < 3; ++i) {
    auto bag = make<someParams>();
    // The bags follow the order of page->styles, slot 0 first. They are filled after pageFeed is
    // set again, or the preview's cleared value would be passed to the page.
    pgStyle[i]->intoSomeParams(bag);
    txStyle[i]->intoSomeParams(bag);
    bags.push_back(bag);
    Wait::backgroundYield();
  }
  Ref<plixPage> page = myMaster.lock();
  // With no change, or with the page gone, the bags are dropped and the manuscript keeps its
  // styles.
  if (thereIsChanges && page) page->allStylesChanged(ev, bags);
  // The edit view that opened the dialog releases its style button.
  if (Ref<plixEditView> edit = page ? cast<plixEditView>(page->myView.lock()) : nullptr)
    edit->modifyStylesApply(ev);
  mustRedraw(ev, 0);
}
