// The page's name and kind, the shown page, the page as a picture, its own page setup, and the page drawn
// scaled into an area of a printed sheet.

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "canvas/focusABLE.h"
#include "canvas/printUtils.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "editing/uiEditor.h"
#include "foundation/bGContext.h"
#include "foundation/trace.h"
#include "framework/documents/qelInterface.h"
#include "framework/objects/qelList.h"
#include "framework/objects/qelObject.h"
#include "framework/undo/undos.h"
#include "framework/view/bVContext.h"
#include "framework/view/qelView.h"
#include "graphics/bGraphics.h"
#include "platform/Picture.h"
#include "platform/Printer.h"
#include "platform/Strings.h"
#include "platform/ValueKept.h"
#include "store/pPlainString.h"

namespace {
// A whole number of pixels from a world value, dropping the fraction; false for a value no Integer holds
// (a damaged file can put an object anywhere).
bool wholePixels(double v, Integer& out) {
  if (!fitsInteger(v)) return false;
  out = toInteger(v);
  return true;
}
// The editors closed for one drawing, opened again when it ends, even when it throws.
class closedWhileDrawn {
 public:
  explicit closedWhileDrawn(const Ref<uiEvent>& ev) {
    Ref<uiCanvas> canvas = ev ? ev->stage.lock() : nullptr;
    if (!canvas) return;
    // A passing editor (a panel's field) puts the page's editor on hold, still open under it.
    for (const Ref<focusABLE>& focused : {canvas->theEditor, canvas->theEditorOnHold}) {
      Ref<uiEditor> editor = cast<uiEditor>(focused);
      if (!editor || !editor->inEdition) continue;
      editor->inEdition = false;
      closed_.push_back(editor);
    }
  }
  ~closedWhileDrawn() {
    for (const Ref<uiEditor>& editor : closed_) editor->inEdition = true;
  }
  closedWhileDrawn(const closedWhileDrawn&) = delete;
  closedWhileDrawn& operator=(const closedWhileDrawn&) = delete;

 private:
  std::vector<Ref<uiEditor>> closed_;
};

// The selected objects drawn unselected for one drawing, without their halos and handles, selected again
// when it ends, even when it throws. The selection itself does not change.
class unselectedWhileDrawn {
 public:
  explicit unselectedWhileDrawn(const Ref<qelList>& selection) {
    if (!selection) return;
    for (const Ref<uiSprite>& sprite : selection->spList) {
      auto object = cast<qelObject>(sprite);
      if (!object || !object->isSelected) continue;
      object->isSelected = false;
      unselected_.push_back(object);
    }
  }
  ~unselectedWhileDrawn() {
    for (const Ref<qelObject>& object : unselected_) object->isSelected = true;
  }
  unselectedWhileDrawn(const unselectedWhileDrawn&) = delete;
  unselectedWhileDrawn& operator=(const unselectedWhileDrawn&) = delete;

 private:
  std::vector<Ref<qelObject>> unselected_;
};
}  // namespace

void qelView::drawApart(const Ref<uiEvent>& ev, const std::function<void()>& drawing) {
  closedWhileDrawn closed(ev);
  unselectedWhileDrawn unselected(content().selection);
  ValueKept<bool> apart(drawingApart, true);
  drawing();
}

String qelView::nameOfView() {
  return PRIVnameOfView;
}

void qelView::setNameOfView(const String& name) {
  PRIVnameOfView = name;
}

String qelView::exportTitle() {
  return nameOfView();
}

bool qelView::isInGroup(const String& code) {
  return sameText(code, codeOfView());
}

Ref<bVContext> qelView::viewInfo() {
  return make<bVContext>(pID(), currentPage());
}

Ref<Picture> qelView::exportAsPNG(const Ref<uiEvent>& ev) {
  // A page never shown has no size yet, and a page laid out for its window (an index) would be measured
  // for none: it takes the size its window's chrome gives it when shown, its own scroll bars kept.
  if (width <= 0 || height <= 0)
    if (Ref<qelInterface> chrome = qelInterface::of(ev); chrome && chrome->width > 0 && chrome->height > 0)
      chrome->synchronizeScrollers(selfRef(this), true);
  // Measured now: a page never drawn has no bounds of its last drawing, and its objects may be unbuilt.
  recalcBounds();
  const Ref<bRect> page = getBounds();
  const double x = page->x(), y = page->y(), w = page->w(), h = page->h();
  Integer pw = 0, ph = 0, sx = 0, sy = 0;
  if (!wholePixels(w, pw) || !wholePixels(h, ph) || !wholePixels(-x, sx) || !wholePixels(-y, sy)) {
    trace::put("qelView.exportAsPNG: the page's bounds give no picture");
    return nullptr;
  }
  // Nil for a size the platform cannot hold: the export command reports it.
  Ref<Picture> pic = Picture::create(pw, ph, 32);
  if (!pic) return nullptr;
  auto at = make<bGContext>();
  at->z = 1;
  at->sx = sx;
  at->sy = sy;
  auto surface = make<bGraphics>(pic->Graphics(), at);
  surface->forPrinting = false;
  drawApart(ev, [&] {
    drawBackground(ev, surface, nullptr, false);
    drawVisible(ev, surface, nullptr);
  });
  return pic;
}

void qelView::paperSetupInternal(const Ref<uiEvent>& ev) {
  Ref<PrinterSetup> setup = printerSettings;
  if (!setup) {
    setup = make<PrinterSetup>();
    if (!printUtils::LastPrintSettingsText.empty()) setup->setSetupString(printUtils::LastPrintSettingsText);
  }
  if (!printUtils::printerPageSetupDiabox(ev, setup)) return;
  printerSettings = setup;
  printUtils::LastPrintSettingsText = setup->SetupString();
  // Kept in the page's record: a setup other than the stored one is a change the next save writes.
  if (printerSettingsSaved && printerSettingsSaved->text != printUtils::LastPrintSettingsText) {
    printerSettingsSaved->text = printUtils::LastPrintSettingsText;
    undos::doChangedWithoutStep(ev);
  }
}

void qelView::printScaledIntoArea(const Ref<uiEvent>& ev, const Ref<bGraphics>& sheet, const Ref<bRect>& area,
                                  Integer horizontalAlignment, Integer verticalAlignment) {
  if (!sheet || !area) return;
  if (!bounds || bounds->undefined()) recalcBounds();
  if (!bounds || bounds->undefined()) return;
  const double bx = bounds->x(), by = bounds->y(), bw = bounds->w(), bh = bounds->h();
  // A page of no size has no scale that fits: nothing is printed.
  if (!(bw > 0) && !(bh > 0)) return;
  double scale = std::numeric_limits<double>::infinity();
  if (bw > 0) scale = area->w() / bw;
  if (bh > 0) scale = std::min(scale, area->h() / bh);
  if (!std::isfinite(scale) || !(scale > 0)) return;
  auto offset = [scale](Integer alignment, double room, double size) {
    const double left = room - size * scale;
    if (alignment == 1) return 0.0;
    if (alignment == 3) return left;
    return left / 2;
  };
  const double ox = offset(horizontalAlignment, area->w(), bw);
  const double oy = offset(verticalAlignment, area->h(), bh);
  Integer sx = 0, sy = 0;
  if (!wholePixels(ox - bx * scale + area->x(), sx) || !wholePixels(oy - by * scale + area->y(), sy)) return;
  auto at = make<bGContext>();
  at->z = scale;
  at->sx = sx;
  at->sy = sy;
  auto surface = make<bGraphics>(sheet, at);
  surface->forPrinting = sheet->forPrinting;
  surface->forceScaleLowAscii = true;
  drawApart(ev, [&] {
    drawBackground(ev, surface, nullptr, false);
    drawVisible(ev, surface, nullptr);
    drawOverlay(ev, surface, nullptr);
  });
}
