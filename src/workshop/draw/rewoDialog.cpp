/*
 * Runs a two-page panel whose state is held by selectedZone: null means the index page, a group
 * means its page of words. draw computes the panel's bounds, the zones and the cell grid, and
 * locate tests the pointer against what the last draw left there. mouseMove keeps the hit in
 * isOverZone, and mouseUp turns that into a chosen group or a chosen word. Buttons, Return and
 * double click all end in selectAndClose, which delivers the word and closes. open resets the
 * state, since close leaves it as it was.
 */
#include "workshop/draw/rewoDialog.h"

#include <algorithm>
#include <cmath>

#include "canvas/btnText.h"
#include "canvas/theTools.h"
#include "canvas/uiBitmapLibrary.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "editing/bClipboard.h"
#include "editing/uiEditUtils.h"
#include "editing/uiTextEditor.h"
#include "foundation/generalUtils.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/theCursorUTILS.h"
#include "framework/documents/qelInterface.h"
#include "framework/objects/qelTextObjectPart.h"
#include "graphics/bGraphics.h"
#include "platform/Strings.h"
#include "study/records/globPlix.h"
#include "text/textObj.h"
#include "workshop/manuscript/plixEditView.h"
#include "workshop/manuscript/plixPage.h"

namespace {

// The index layout's width, the bottom band's height and the text's left margin.
constexpr Integer rewoIndexWidth = 767;
constexpr Integer rewoBand = 50;
constexpr Integer rewoMargin = 18;
// The lower limit of a column's width; it takes effect on canvases narrower than 416 pixels, where
// (W - 16) / 4 drops below 100.
constexpr Integer rewoCellMin = 100;

// The index picture's zones: x from the layout's left edge, then y, width and height in canvas pixels.
constexpr std::array<std::array<Integer, 4>, 12> rewoZones{{{26, 95, 67, 60},
                                                            {120, 105, 71, 24},
                                                            {171, 61, 78, 37},
                                                            {232, 105, 71, 24},
                                                            {171, 138, 78, 39},
                                                            {339, 63, 69, 37},
                                                            {332, 131, 86, 50},
                                                            {445, 75, 66, 43},
                                                            {517, 120, 66, 43},
                                                            {608, 62, 95, 40},
                                                            {608, 109, 137, 25},
                                                            {608, 140, 95, 40}}};

Color rewoInk() {
  return mathAndGraphics::HSB(210, 90, 50);
}

Ref<uiCanvas> rewoStage(const Ref<uiEvent>& ev) {
  return ev ? ev->stage.lock() : nullptr;
}

// The cap of 12 matches the grid of three columns by four rows; longer lists are cut there, and a
// null group counts as empty. Drawing, hit testing and selection all use this count, so they agree
// on which cells exist.
Integer rewoWordCount(const Ref<rewoSection>& s) {
  return s ? std::min<Integer>(Integer(s->words.size()), 12) : 0;
}

}  // namespace

// A slot number past the end of the table gives null just like an empty slot, so callers need a
// single test.
Ref<rewoSection> rewoDialog::group(Integer i) {
  if (i < 0 || i >= Integer(globPlix::rewoPage.size())) return nullptr;
  return cast<rewoSection>(globPlix::rewoPage[size_t(i)]);
}

Ref<rewoDialog> rewoDialog::create(const Ref<plixEditView>& view) {
  auto d = make<rewoDialog>();
  d->myView = view;
  d->fond = uiBitmapLibrary::getAppBmpPicture("fond marqrela");
  d->index = uiBitmapLibrary::getAppBmpPicture(generalUtils::theApplicationLanguage == 0 ? "ico relaword"
                                                                                         : "ico marqrela");
  // The rectangles are made once here; adjustRects then moves them without testing for null.
  for (Ref<bRect>& r : d->rewoRect) r = make<bRect>(0, 0, 0, 0);
  const char* titles[3] = {"B copie", "B inser", "B index"};
  for (size_t i = 0; i < 3; ++i)
    d->btn[i] = make<btnText>(Ref<ActionnABLE>(d), generalUtils::MU(titles[i]), 60, nullptr, "wtxt");
  return d;
}

void rewoDialog::open(const Ref<uiEvent>&) {
  isOverZone = -1;
  selectedZone = nullptr;
  selectedChoice = -1;
}

void rewoDialog::close(const Ref<uiEvent>& ev) {
  if (Ref<plixEditView> view = myView.lock()) view->marqRelaSelect(ev);
  theTools::temporaryBack();
}

void rewoDialog::adjustRects(const Ref<uiEvent>& ev) {
  Ref<uiCanvas> stage = rewoStage(ev);
  const Integer W = stage ? stage->Width() : 0;
  // Integer division truncates towards zero, as the layout wants for narrow canvases.
  const Integer dx = (W - rewoIndexWidth) / 2;
  // On a canvas 1000 wide dx is 116, so the first zone starts at x = 142. On one 600 wide dx is
  // -83 and the zone starts at -57, partly off the canvas.
  for (size_t i = 0; i < rewoZones.size(); ++i) {
    const auto& z = rewoZones[i];
    rewoRect[i]->becomes(double(dx + z[0]), double(z[1]), double(z[2]), double(z[3]));
  }
}

void rewoDialog::draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  Ref<uiCanvas> stage = rewoStage(ev);
  if (!stage) return;
  Ref<qelInterface> chrome = cast<qelInterface>(stage->theInterface);
  const Integer top = chrome ? chrome->topPanelHeight() : 0;
  const Integer W = stage->Width();
  const Integer H = fond ? fond->Height() : 136;
  const Integer yb = top + H - rewoBand;
  // mouseUp reads these bounds to tell a click in the panel from one outside, so they follow the
  // canvas and toolbar at each draw.
  bounds->becomes(0, double(top), double(W), double(H));
  if (view && fond)
    view->drawPicture(fond, 0, double(top), double(W), double(H), 0, 0, fond->Width(), fond->Height());
  if (finder) {
    // The dialog claims the whole canvas, not just its panel, so that a click elsewhere also comes
    // to mouseUp, which closes the dialog. The buttons draw into the finder afterwards and so take
    // their own areas back.
    finder->setFindColor(selfRef(this));
    finder->fillRect(0, 0, double(stage->Width()), double(stage->Height()), 0, false);
  }
  adjustRects(ev);
  const double mid = double(yb + rewoBand / 2);
  // Buttons are placed from the right edge inwards by their centres. With W = 1000 and buttons 60
  // wide, the centres fall at 952, 886 and 820, with 6 pixels between neighbours.
  const Integer x0 = Integer(std::trunc(double(W - rewoMargin) - btn[0]->width / 2.0));
  const Integer x1 = Integer(std::trunc(double(x0) - btn[0]->width / 2.0 - btn[1]->width / 2.0 - 6));
  const Integer x2 = Integer(std::trunc(double(x1) - btn[1]->width / 2.0 - btn[2]->width / 2.0 - 6));
  btn[0]->moveTo(x0, Integer(mid));
  btn[1]->moveTo(x1, Integer(mid));
  btn[2]->moveTo(x2, Integer(mid));
  // The width left for the band's text: in the same example 768, so text starting at 18 ends at
  // 786, 4 pixels short of the leftmost button.
  const double xText = std::trunc(double(x2) - btn[2]->width / 2.0 - 4 - rewoMargin);
  const Color ink = rewoInk();
  if (view) view->setForeColor(ink);
  if (!selectedZone) {
    if (view && isOverZone >= 0) {
      if (Ref<rewoSection> g = group(isOverZone)) {
        view->textSettings(generalUtils::theFontWriting, 17, false, true, false);
        const double base = std::trunc(double(yb - 1)) + (rewoBand - view->textHeight()) / 2 +
                            view->textAscent() + double(CORR[0]);
        view->drawString(g->title, rewoMargin, base, xText);
      }
    }
    if (view && index) view->drawPicture(index, std::trunc((W - index->Width()) / 2.0), double(top + 7));
    // Without a group there is no word to copy or insert, and the index is already showing.
    for (const Ref<btnText>& b : btn) b->inactif = true;
  } else {
    // The width is split into four columns, the first left to the group's picture and the other
    // three to words. At W = 1000 and H = 136, zonW is 246, zonH 16 and zonX 254; word 5 is then
    // in column 1, row 1, at x = 500. locate relies on these fields, so the word page has to be
    // drawn before it can be hit.
    zonW = std::max<Integer>(rewoCellMin, (W - 16) / 4);
    zonH = (H - 72) / 4;
    zonX = zonW + 8;
    zonY = top + 10;
    if (view && selectedZone->picture)
      view->drawPicture(selectedZone->picture, 0, double(yb - selectedZone->picture->Height()));
    // shown becomes the first highlighted cell in index order, be it chosen or hovered: with word
    // 7 chosen and word 2 under the pointer, the band explains word 2.
    Integer shown = -1;
    if (view) {
      view->textSettings(generalUtils::theFontWriting, 15, true, false, false);
      const Integer n = rewoWordCount(selectedZone);
      for (Integer k = 0; k < n; ++k) {
        const double x = double(zonX + (k / 4) * zonW), y = double(zonY + (k % 4) * zonH);
        if (k == selectedChoice || k == isOverZone) {
          if (k == selectedChoice) {
            view->setForeColor(Color(0xFFFFFF));
            view->fillRect(x, y, double(zonW - 10), double(zonH - 3), 0, false);
          }
          view->setForeColor(ink);
          view->setPen(1);
          view->drawRect(x, y, double(zonW - 10), double(zonH - 3), 0, false);
          if (shown < 0) shown = k;
        }
        view->setForeColor(ink);
        view->drawString(selectedZone->words[size_t(k)], x + 7, y + 19, -999);
      }
      view->textSettings(generalUtils::theFontWriting, 16, false, false, false);
      // The examples list may be shorter than the words. A highlighted word without an example
      // leaves the band empty; the general hint appears only when no cell is highlighted.
      if (shown >= 0 && shown < Integer(selectedZone->examples.size())) {
        const String& example = selectedZone->examples[size_t(shown)];
        const double h = view->stringHeight(example, xText);
        const double base =
            std::trunc(double(yb - 1)) + (rewoBand - h) / 2 + view->textAscent() + double(CORR[0]);
        view->drawString(example, rewoMargin, base, xText);
      } else if (shown < 0) {
        view->textSettings(generalUtils::theFontWriting, 13, false, false, false);
        const double base = std::trunc(double(yb - 1)) + (rewoBand - view->textHeight()) / 2 +
                            view->textAscent() + double(CORR[0]);
        view->drawString(generalUtils::MU("petitEx"), rewoMargin, base, -999);
      }
    }
    btn[0]->inactif = selectedChoice < 0;
    btn[1]->inactif = selectedChoice < 0;
    btn[2]->inactif = false;
  }
  for (const Ref<btnText>& b : btn) b->draw(ev, view, finder);
}

Integer rewoDialog::locate() {
  if (!selectedZone) {
    // The first zone containing the point decides. If its slot is empty the answer is -1, and
    // later zones are not tried.
    for (Integer i = 0; i < 12; ++i)
      if (rewoRect[size_t(i)]->contains(mxy)) return group(i) ? i : -1;
    return -1;
  }
  const Integer n = rewoWordCount(selectedZone);
  for (Integer k = 0; k < n; ++k) {
    const double x = double(zonX + (k / 4) * zonW), y = double(zonY + (k % 4) * zonH);
    // The test covers the full cell, though the drawn frame is 10 pixels narrower and 3 lower, so
    // the pointer meets no gaps. On a shared edge the lower index wins.
    if (mxy->x >= x && mxy->x <= x + zonW && mxy->y >= y && mxy->y <= y + zonH) return k;
  }
  return -1;
}

void rewoDialog::mouseMove(const Ref<uiEvent>& ev) {
  if (!ev) return;
  mxy->becomes(ev->mousex, ev->mousey);
  const Integer i = locate();
  // Redraw and cursor change happen only when the pointer crosses into another zone or cell, not
  // at each move.
  if (i == isOverZone) return;
  isOverZone = i;
  mustRedraw(ev, 0);
  if (Ref<uiCanvas> stage = rewoStage(ev))
    stage->cursor(i >= 0 ? theCursorUTILS::cursDoigt : theCursorUTILS::cursFleche);
}

bool rewoDialog::mouseDown(const Ref<uiEvent>&) {
  return true;
}

void rewoDialog::mouseUp(const Ref<uiEvent>&, const Ref<uiEvent>& release) {
  if (!release) return;
  mxy->becomes(release->mousex, release->mousey);
  if (!bounds->contains(mxy)) {
    close(release);
    return;
  }
  if (!selectedZone) {
    if (isOverZone >= 0) {
      if (Ref<rewoSection> g = group(isOverZone)) {
        selectedZone = g;
        mustRedraw(release, 0);
      }
      // The number was a zone of the index page; left in place it would be read as a cell of the
      // word page just opened.
      isOverZone = -1;
    }
    selectedChoice = -1;
  } else {
    // A click between or beside the words stores -1, which clears the choice and disables Copy and
    // Insert at the next draw.
    selectedChoice = isOverZone;
    mustRedraw(release, 0);
  }
}

void rewoDialog::mouseUpDouble(const Ref<uiEvent>&, const Ref<uiEvent>& release) {
  selectAndClose(release, false);
}

void rewoDialog::selectAndClose(const Ref<uiEvent>& ev, bool insert) {
  // Without a valid choice nothing is delivered and the dialog stays open, which covers Return or
  // a double click on the index page.
  if (!selectedZone || selectedChoice < 0 || selectedChoice >= rewoWordCount(selectedZone)) return;
  auto text = make<textObj>();
  text->becomesWith(generalUtils::asUTF8(Lowercase(selectedZone->words[size_t(selectedChoice)])), nullptr);
  if (!insert) {
    Ref<bClipboard> clip = uiEditUtils::theClipboard();
    clip->open();
    clip->cText = text;
    clip->close();
  } else {
    Ref<uiCanvas> stage = rewoStage(ev);
    Ref<uiTextEditor> target = stage ? cast<uiTextEditor>(stage->theEditor) : nullptr;
    // The canvas's active text editor is preferred; failing that, the editor of the manuscript
    // page is used. With neither, nothing is inserted, but the dialog still closes.
    if (!target)
      if (Ref<plixEditView> view = myView.lock())
        if (view->thePage) target = view->thePage->myEditor;
    if (target) target->directInsertReplace(ev, text, false);
  }
  close(ev);
}

void rewoDialog::goIndex(const Ref<uiEvent>& ev) {
  selectedZone = nullptr;
  selectedChoice = -1;
  mustRedraw(ev, 0);
}

void rewoDialog::action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant&) {
  if (sender == Ref<uiSprite>(btn[0]))
    selectAndClose(ev, false);
  else if (sender == Ref<uiSprite>(btn[1]))
    selectAndClose(ev, true);
  else if (sender == Ref<uiSprite>(btn[2]))
    goIndex(ev);
}

bool rewoDialog::keyDown(const Ref<uiEvent>& ev, const String& key) {
  // The cast to unsigned keeps bytes above 127 positive, and an empty key gives 0, which matches
  // no branch.
  const int code = key.empty() ? 0 : static_cast<unsigned char>(key[0]);
  if (code == 13 || code == 10)
    selectAndClose(ev, false);
  else if (code == 27)
    close(ev);
  else if (code == 30)
    --CORR[0];
  else if (code == 31)
    ++CORR[0];
  return true;
}
