// The booklet page on the canvas: the row of sheets, pages or cover sheets at the view's zoom, the
// no-printer message, the printable-area warning and, last, the strip of controls.

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "foundation/bRect.h"
#include "foundation/generalUtils.h"
#include "graphics/bGraphics.h"
#include "platform/Printer.h"
#include "platform/Wait.h"
#include "workshop/booklet/layoutPage.h"
#include "workshop/booklet/layoutSheet.h"
#include "workshop/booklet/plixLayoutView.h"

using generalUtils::MU;

namespace {

// Space between neighbouring pages or sheets. drawCoverSheets adds the same 30 as a literal, so
// both must change together for the row to stay even.
constexpr double layDrawGap = 30;
const Color layDrawWarning(0x993300);

void layDrawWarningLines(const Ref<bGraphics>& view, const Ref<paperInfo>& paper, double x, double y,
                         const String& secondKey) {
  if (!paper || !(paper->alertOutsideH || paper->alertOutsideV)) return;
  view->drawString(MU("LAYoups4.0"), x, y - 64, -999);
  view->drawString(MU(secondKey), x, y - 32, -999);
}

}  // namespace

// Chooses between three pictures: the message without printer settings, the bare background until
// a layout has finished, and the normal drawing. The strip follows in each case, so it lies on
// top.
void plixLayoutView::draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  // Nothing takes clicks while a layout runs.
  const Ref<bGraphics> f = phase == 1 ? finder : Ref<bGraphics>();
  Ref<uiCanvas> canvas = ev ? ev->stage.lock() : nullptr;
  yTop = interfaceTopHeight + hTop;
  // With a canvas 800 high, a bottom interface of 20 and hBot 81, yBot is 800 - 20 - 81 + 1 = 700.
  // The view's height serves when the event has no canvas.
  yBot = (canvas ? canvas->Height() : (view ? view->height() : 0)) - interfaceBotHeight - hBot + 1;
  if (!printerSettings) {
    drawBackgroundSpecial(ev, view, nullptr);
    if (view) {
      view->setForeColor(layDrawWarning);
      view->setTextFont(generalUtils::theFontSystem);
      view->setTextSize(18);
      view->setBold(true);
      view->setItalic(false);
      view->setUnderline(false);
      view->drawString(MU("LAYoups1"), 100, 250, -999);
      if (phase == 1) {
        view->drawString(MU("LAYoups2"), 100, 272, -999);
        view->drawString(MU("LAYoups3"), 100, 294, -999);
      } else {
        view->drawString(MU("LAYoups2") + ".", 100, 272, -999);
      }
    }
    finishedLoading = true;
  } else if (!finishedLoading) {
    drawBackgroundSpecial(ev, view, nullptr);
  } else {
    plixView::draw(ev, view, f);
  }
  drawPanels(ev, view, f);
  // nextFrame waits in phase 0 until this count leaves zero, which is how the page gets on screen
  // before the setup is asked.
  ++frame;
}

void plixLayoutView::drawBackgroundSpecial(const Ref<uiEvent>& ev, const Ref<bGraphics>& view,
                                           const Ref<bGraphics>& finder) {
  if (!view) return;
  drawBackground(ev, view, finder, true);
  // plixView::draw is not run in the states that come here, so the size is taken from the view at
  // this point.
  adjustResized(ev);
  width = view->width();
  height = view->height();
}

void plixLayoutView::drawVisible(const Ref<uiEvent>& ev, const Ref<bGraphics>& view,
                                 const Ref<bGraphics>& finder) {
  if (!bounds) bounds = make<bRect>();
  // A small valid rectangle stands in case of an early return, with no view or with no pages on
  // screen 1.
  bounds->becomes(0, 0, 1, 1);
  if (!view) return;
  const double dh = double(hBot - hTop);
  // Text and locator are withheld outside the idle phase, because the flow steps are changing
  // both; the pages are then drawn without them.
  const Ref<textPresenter> text = phase == 1 ? textFormated : Ref<textPresenter>();
  const Ref<textLocator> pointer = phase == 1 ? textPointer : Ref<textLocator>();
  view->setForeColor(layDrawWarning);
  view->textSettings(generalUtils::theFontSystem, 32, true, false, false);
  const Integer last = pagesCount();
  double w = 0, h = 0, x0 = 0, y = 0, xEnd = 0, extra = 0;
  if (workScreen == 1) {
    if (last < 0) return;
    w = infoLayout->paperPageWidth;
    h = infoLayout->paperPageHeight;
    // The first page is centred on x = 0 and the row is raised by the strip's height.
    x0 = -w / 2;
    y = -h / 2 - dh;
    layDrawWarningLines(view, infoPaper, x0, y, "LAYoups4.3");
    for (Integer k = 0; k <= last; ++k) {
      pages(k)->drawPage(ev, view, finder, text, pointer, Integer(x0 + double(k) * (w + layDrawGap)),
                         Integer(y), k, true);
      Wait::backgroundYield();
    }
    // Gaps lie only between pages: three pages 400 wide from -200 stand at -200, 230 and 660, and
    // xEnd is -200 + 1200 + 60 = 1060.
    const double n = double(last + 1);
    xEnd = x0 + n * w + (n - 1) * layDrawGap;
  } else {
    w = infoPaper->realWidth;
    h = infoPaper->realHeight;
    x0 = -w / 2;
    y = -h / 2 - dh;
    if (workScreen == 2) {
      layDrawWarningLines(view, infoPaper, x0, y, "LAYoups4.3");
      // The booklet's sheets start where the cover sheets end.
      const Integer start = Integer(x0);
      // The width the cover sheets take, last gap included, or 0 without covers. It moves the
      // booklet's sheets to the right and is taken off again in bounds, so that the covers stay
      // inside.
      extra = double(drawCoverSheets(ev, view, finder, start, Integer(y)) - start);
      x0 += extra;
    } else {
      layDrawWarningLines(view, infoPaper, x0, y, "LAYoups4.1");
    }
    for (size_t k = 0; k < sheets.size(); ++k) {
      const Ref<layoutSheet>& sheet = sheets[k];
      const double xs = x0 + double(k) * (w + layDrawGap);
      sheet->drawSheet(ev, view, Integer(xs), Integer(y), infoPaper);
      const Integer a = sheet->page[0], b = sheet->page[1];
      // An index outside 0 to last means an empty half: the blank sheet shows and no page is
      // fetched.
      if (a >= 0 && a <= last)
        pages(a)->drawPage(ev, view, finder, text, pointer, Integer(xs), Integer(y), a, false);
      if (b >= 0 && b <= last)
        pages(b)->drawPage(ev, view, finder, text, pointer, Integer(xs + w / 2), Integer(y), b, false);
      Wait::backgroundYield();
    }
    const double n = double(sheets.size());
    xEnd = sheets.empty() ? x0 : x0 + n * w + (n - 1) * layDrawGap;
  }
  // Leaves a quarter of a sheet around the row. With w = 400, no covers and a row from -200 to
  // 1060, bounds starts at -300 and is 1460 wide, ending at 1160.
  bounds->becomes(x0 - w / 4 - extra, y - h / 4, (xEnd - x0) + w / 2 + extra, h + h / 2);
}
