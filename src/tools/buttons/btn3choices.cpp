/*
 * Draws a button of three parts and turns a release into one of them. Each draw on a page hands
 * the current style to updateChecks, which the two subclasses use to fill checked and decide
 * whether the button is active; an active draw also records where the parts lie. mouseUp relies on
 * that position to find the part, then calls action, where the subclass flips the part's check and
 * passes the choice on. An active draw must therefore come before a release is located.
 */
#include "tools/buttons/btn3choices.h"

#include <algorithm>

#include "canvas/uiCanvas.h"
#include "foundation/bGContext.h"
#include "foundation/generalUtils.h"
#include "foundation/someParams.h"
#include "foundation/trace.h"
#include "framework/objects/globQEL.h"
#include "framework/view/qelView.h"
#include "graphics/bGraphics.h"

namespace {
// Used both to place the marks and to find the part under a release, so the two stay aligned.
constexpr Integer kPartWidth = 13;

Ref<qelView> pageView(const Ref<uiEvent>& ev) {
  Ref<uiCanvas> canvas = ev ? ev->stage.lock() : nullptr;
  return canvas ? cast<qelView>(canvas->theWorld) : nullptr;
}
}  // namespace

btn3choices::btn3choices(const String& pictureName, const String& tipText,
                         const Ref<rollOverDisplayAble>& display)
    : btnTool(PictureButtonOnly{}, nullptr, "tool", true, nullptr, 0) {
  // Only the icons are this button's pictures: the faces the picture base looked up are dropped.
  for (auto& row : btn)
    for (auto& b : row) b = nullptr;
  kind = pictureName;
  tempLoc = make<bPoint>(0, 0);
  icon[0] = make<uiBitmap>(pictureName, nullptr, 0);
  // Made from the first icon and shown while the button is inactive.
  icon[1] = make<uiBitmap>(icon[0], nullptr, 0, 179);
  checkMark = make<uiBitmap>("cur ZOOMSCALE", nullptr, 0);
  // Has to follow the making of icon[0], whose picture gives the size.
  sizeFromIcon();
  normalyHidden = true;
  rollOverText = tipText;
  rollover = display;
}

void btn3choices::sizeFromIcon() {
  // Without a picture the former width and height stay.
  if (!icon[0] || !icon[0]->pic) return;
  width = icon[0]->pic->Width();
  height = icon[0]->pic->Height();
}

void btn3choices::calcWH() {
  sizeFromIcon();
}

// The icons keep positions of their own, and draw places them by these, so they must move together
// with loc.
void btn3choices::moveTo(Integer x, Integer y) {
  if (loc) loc->becomes(double(x), double(y));
  for (auto& i : icon)
    if (i) i->moveTo(x, y);
}

void btn3choices::draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  Ref<uiCanvas> canvas = ev ? ev->stage.lock() : nullptr;
  Ref<qelView> page = pageView(ev);
  // A dialog on the canvas, or a canvas without a page view, turns the button off before any style
  // is read.
  if (!canvas || canvas->theDialog || !page)
    inactif = true;
  else
    inactif = !updateChecks(page->omniCurrentStyle(ev));
  Ref<uiBitmap> shown = inactif && icon[1] ? icon[1] : icon[0];
  if (!shown) return;
  // An inactive button passes no finder, so it leaves no trace there.
  shown->draw(ev, view, inactif ? nullptr : finder, inactif ? nullptr : selfRef(this));
  Ref<bGContext> ctx = view ? view->Context() : nullptr;
  const Integer sx = ctx ? ctx->sx : 0, sy = ctx ? ctx->sy : 0;
  rollOverX = sx + shown->loc()->xi();
  if (inactif || !checkMark || !checkMark->pic || !view) return;
  // loc->x counts as the middle of the icon, and the parts start 3 pixels inside its left edge.
  // With loc->x 100, sx 10 and width 40, x0 is 93 and the marks fall at 93, 106 and 119.
  x0 = Integer(loc->x + sx - width / 2.0 + 3);
  by = loc->yi() + sy + 9;
  for (Integer i = 0; i < 3; ++i)
    if (checked[size_t(i)])
      view->drawBitmap(checkMark, x0 + kPartWidth * i, by, checkMark->pic->Width(), checkMark->pic->Height(),
                       0, 0, checkMark->pic->Width(), checkMark->pic->Height());
}

void btn3choices::locate(const Ref<uiEvent>& ev) {
  // With x0 at 93, a release at 110 gives 17 / 13, part 1. A release left of the button is held at
  // part 0, and one far to the right at part 2.
  const Integer d = Integer(ev->mousex) - x0;
  rendu = std::clamp<Integer>(d / kPartWidth, 0, 2);
}

bool btn3choices::updateChecks(const Ref<someParams>&) {
  return false;
}

bool btn3choices::mouseDown(const Ref<uiEvent>& ev) {
  if (rollover) rollover->leaveSprite(ev, true);
  return true;
}

// Nothing follows the pointer during a drag; the part is settled at the release.
void btn3choices::mouseDrag(const Ref<uiEvent>&, const Ref<uiEvent>&) {}

void btn3choices::mouseUp(const Ref<uiEvent>&, const Ref<uiEvent>& evNow) {
  // Wherever the release is, the nearest part acts.
  locate(evNow);
  mustRedraw(evNow, 0);
  action(evNow, selfRef(this), Variant());
}

void btn3choices::nextFrame(const Ref<uiEvent>&) {}

// Reached only by a button that does not override action.
void btn3choices::action(const Ref<uiEvent>&, const Ref<uiSprite>&, const Variant&) {
  trace::put("btn3choices action without a meaning");
}

// --- bold, italic and underline

btnBoldItalicUnderline::btnBoldItalicUnderline(const Ref<rollOverDisplayAble>& display)
    : btn3choices(generalUtils::MU("BOITUN"), generalUtils::MU("ro textstyle"), display) {}

bool btnBoldItalicUnderline::updateChecks(const Ref<someParams>& style) {
  if (!style) return false;
  // All three checks are filled, but only the presence of "bold" in the style decides whether the
  // button is active.
  checked = {style->thisAsBoolean("bold"), style->thisAsBoolean("italic"), style->thisAsBoolean("underline")};
  return style->itHas("bold");
}

void btnBoldItalicUnderline::action(const Ref<uiEvent>& ev, const Ref<uiSprite>&, const Variant&) {
  Ref<qelView> page = pageView(ev);
  if (!page) return;
  Ref<someParams> bag = globQEL::styleQuery();
  // Emptied first so that the page receives just the toggled property: with bold on and part 0
  // released, the bag holds "bold" false and nothing about italic or underline.
  bag->Clear();
  static const char* const keys[] = {"bold", "italic", "underline"};
  // locate keeps rendu within 0 .. 2, which both arrays here depend on.
  const size_t part = size_t(rendu);
  checked[part] = !checked[part];
  bag->setValue(keys[part], checked[part]);
  page->styleApply(ev, bag);
  mustRedraw(ev, 2);
}

// --- alignment

btnLeftCenterRight::btnLeftCenterRight(const Ref<ActionnABLE>& responder)
    : btn3choices("ico ALIGNMENTS", generalUtils::MU("ro paragstyle"), nullptr) {
  resp = responder;
}

bool btnLeftCenterRight::updateChecks(const Ref<someParams>& style) {
  // Alignments 1, 2 and 3 stand for parts 0, 1 and 2, so 2 marks the middle one. A missing style
  // or key counts as 0 and makes the button inactive.
  const Integer a = style && style->itHas("align") ? style->Value("align").integerValue() : 0;
  checked = {a == 1, a == 2, a == 3};
  return a > 0;
}

void btnLeftCenterRight::action(const Ref<uiEvent>& ev, const Ref<uiSprite>&, const Variant&) {
  doThisPlease = "align";
  checked[size_t(rendu)] = !checked[size_t(rendu)];
  // The command names only the property; the chosen part has to be read from the sender, in rendu.
  if (Ref<ActionnABLE> r = resp.lock()) r->action(ev, selfRef(this), Variant(String("align")));
}
