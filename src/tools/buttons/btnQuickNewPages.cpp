#include "tools/buttons/btnQuickNewPages.h"

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "canvas/uiLayer.h"
#include "canvas/uiList.h"
#include "foundation/bGContext.h"
#include "foundation/generalUtils.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/trace.h"
#include "framework/documents/winFactory.h"
#include "graphics/bGraphics.h"
#include "graphics/textMetrics.h"
#include "menus/btnPopMenu.h"
#include "menus/menuAnchor.h"
#include "menus/menuPopupText.h"
#include "platform/Picture.h"
#include "platform/Strings.h"
#include "study/document/globTROV.h"
#include "tools/rollOverDisplay.h"

namespace {
// Between a quick button and its tip.
constexpr Integer tipGap = 6;

// The tips of the quick buttons, shown beside the button rather than at an edge of the page: the buttons
// stand in a column, so a tip above or below one would lie over its neighbour's picture.
Ref<rollOverDisplay> tipDisplay() {
  static Ref<rollOverDisplay> display;
  // In the style of the toolbars' tips, made again when that style is.
  if (!winFactory::ROtoptoolMetrics) return nullptr;
  if (!display || display->metrics != winFactory::ROtoptoolMetrics)
    display = make<rollOverDisplay>(winFactory::ROtoptoolMetrics, 0, 1, 0, 0);
  return display;
}
}  // namespace

Ref<btnQuickNewPages> btnQuickNewPages::create(const String& command) {
  auto b = make<btnQuickNewPages>();
  b->bgCol = mathAndGraphics::HSB(0, 12, 100);
  b->loc = make<bPoint>(0, 0);
  b->width = 68;
  b->height = 68;
  b->doThisPlease = command;
  // A menu without a kind to offer is not attached: the button would open an empty menu.
  Ref<menuAnchor> timelines = sameText(command, "dlSH") ? globTROV::menu3timelines() : nullptr;
  if (timelines && timelines->items && !timelines->items->spList.empty()) {
    b->menuBtn = make<btnPopMenu>(b, timelines);
    b->menuBtn->patchBecauseBadDesign = true;
    // The menu's button takes the presses over the whole button: it carries the button's command.
    b->menuBtn->doThisPlease = command;
  }
  return b;
}

void btnQuickNewPages::place(Integer n, Color colour, Integer x, Integer y) {
  if (!loc) loc = make<bPoint>();
  loc->x = x;
  loc->y = y;
  bgCol = colour;
  number = n;
}

void btnQuickNewPages::draw(const Ref<uiEvent>&, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  const Integer x = loc ? loc->xi() : 0, y = loc ? loc->yi() : 0;
  if (view) {
    if (Ref<Picture> picture = globTROV::getICOBIGforGroupView(number)) {
      view->drawPicture(picture, x, y);
    } else {
      view->setForeColor(bgCol);
      view->setPen(1);
      view->drawRect(x, y, width, height, 0, false);
    }
  }
  if (finder) {
    if (menuBtn)
      finder->setFindColor(menuBtn);
    else
      finder->setFindColor(selfRef(this));
    finder->fillRect(x, y, width, height, 0, false);
  }
}

String btnQuickNewPages::tip() const {
  if (sameText(doThisPlease, "folder")) return generalUtils::MU("ro NEW!folder");
  if (sameText(doThisPlease, "choose")) return generalUtils::MU("ro NEW!sheet");
  return generalUtils::MU(doThisPlease);
}

void btnQuickNewPages::mouseEnter(const Ref<uiEvent>& ev) {
  uiButton::mouseEnter(ev);
  Ref<rollOverDisplay> display = tipDisplay();
  if (!display || !ev || !loc) return;
  // Right of the button, level with its middle, in canvas pixels. Where the page's area ends too soon on
  // the right, the display moves the tip left, over the button's own picture rather than a neighbour's.
  double right = loc->x + width, middle = loc->y + height / 2.0;
  Ref<uiCanvas> stage = ev->stage.lock();
  if (Ref<bGContext> ctx = stage && stage->theWorld ? stage->theWorld->ctx : nullptr) {
    right = mathAndGraphics::world2pixValue(right, ctx->sx, ctx->z);
    middle = mathAndGraphics::world2pixValue(middle, ctx->sy, ctx->z);
  }
  // The display sets its baseline the text's descent above the point given: the text's middle then
  // stands at the button's.
  const Integer half = display->metrics ? display->metrics->height / 2 : 0;
  tipShown = display->enterSprite(ev, tip(), Integer(right) + tipGap, Integer(middle) + half, tipShown);
}

void btnQuickNewPages::mouseLeave(const Ref<uiEvent>& ev) {
  uiButton::mouseLeave(ev);
  if (Ref<rollOverDisplay> display = tipDisplay(); display && ev) display->leaveSprite(ev, false);
}

bool btnQuickNewPages::mouseDown(const Ref<uiEvent>& ev) {
  if (Ref<rollOverDisplay> display = tipDisplay(); display && ev) display->leaveSprite(ev, true);
  return uiButton::mouseDown(ev);
}

bool btnQuickNewPages::popupShow(const Ref<uiEvent>& ev, double, double) {
  if (!menuBtn || !menuBtn->menu) return false;
  double cx = Integer(loc->x + width / 2);
  double cy = Integer(loc->y + height / 2);
  Ref<uiCanvas> stage = ev ? ev->stage.lock() : nullptr;
  Ref<bGContext> ctx = stage && stage->theWorld ? stage->theWorld->ctx : nullptr;
  if (ctx) {
    cx = Integer(mathAndGraphics::world2pixValue(cx, ctx->sx, ctx->z));
    cy = Integer(mathAndGraphics::world2pixValue(cy, ctx->sy, ctx->z));
  }
  menuBtn->menu->myResp = Ref<menuPopupTriggable>(selfRef(this));
  return menuBtn->menu->popupShow(ev, cx, cy);
}

void btnQuickNewPages::popupSelect(const Ref<uiEvent>& ev, const Ref<menuPopup>&,
                                   const Ref<menuPopupable>& item) {
  auto text = cast<menuPopupText>(item);
  if (!text) {
    trace::put("menuPopupText ... outside??");
    return;
  }
  trace::put("menuPopupText selected = [KEY: " + text->myKey + ", NAME: " + text->myText + "]");
  doThisPlease = text->myKey;
  action(ev, selfRef(this), text->myKey);
}
