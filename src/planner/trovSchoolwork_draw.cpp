// The drawing of a school work: its bar with the steps and their check boxes, the file icon, the due-date
// lozenge, the subject's colour box and the texts, on the view and, for the click targets, on the finder.

#include <algorithm>
#include <cmath>

#include "canvas/btnFantom.h"
#include "canvas/btnHandOverToTool.h"
#include "canvas/uiButton.h"
#include "foundation/bBitmap.h"
#include "foundation/bGContext.h"
#include "foundation/bRect.h"
#include "foundation/generalUtils.h"
#include "framework/documents/winFactory.h"
#include "framework/objects/qelTextObjectPart.h"
#include "framework/view/qelView.h"
#include "graphics/bGraphics.h"
#include "graphics/bPalette.h"
#include "graphics/paintStyle.h"
#include "graphics/textMetrics.h"
#include "menus/btnPopMenu.h"
#include "planner/agendaServices.h"
#include "planner/globAgenda.h"
#include "planner/trovSchoolwork.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/Strings.h"
#include "scales/globScale.h"

namespace {
// A missing bitmap gives a null picture, which the callers test before drawing.
Ref<Picture> pictureOf(const Ref<bBitmap>& bitmap) {
  return bitmap ? bitmap->pic : nullptr;
}

// Without a palette everything is drawn in black.
Color paletteColour(const Ref<bPalette>& palette, Integer index) {
  return palette ? palette->colour(index) : Color(0x000000);
}

// A diamond centred on (cx, cy), closed back to its top.
std::vector<double> diamond(Integer cx, Integer cy, Integer halfW, Integer halfH) {
  // Points are numbered from 1. For centre (50, 20) and half sizes 10 and 5 they are (50, 15),
  // (60, 20), (50, 25), (40, 20) and (50, 15) again.
  std::vector<double> points;
  generalUtils::fastPolygon(points, 1, cx, cy - halfH);
  generalUtils::fastPolygon(points, 2, cx + halfW, cy);
  generalUtils::fastPolygon(points, 3, cx, cy + halfH);
  generalUtils::fastPolygon(points, 4, cx - halfW, cy);
  generalUtils::fastPolygon(points, 5, cx, cy - halfH);
  return points;
}

// The innermost frame now open. Each frame remembers the one before it and puts it back when
// destroyed, so frames must end in the reverse order of their making.
const trovSchoolwork::pageFrame* currentFrame = nullptr;
}  // namespace

// The page and the services are held by reference and must outlive the frame. With a null surface
// no area is taken; nothing reads it then, because of() refuses a null surface and readyWorks
// returns at once.
trovSchoolwork::pageFrame::pageFrame(const qelView& page, agendaServices& services,
                                     const Ref<bGraphics>& view)
    : page_(page), services_(services), view_(view), before_(currentFrame) {
  if (view_) takeArea();
  currentFrame = this;
}

trovSchoolwork::pageFrame::~pageFrame() {
  currentFrame = before_;
}

// Notes the context, zoom, offsets and size beside the area, so that checkArea can tell later
// whether the area still holds. areaTaken_ counts the takings, which lets passesOver notice one
// that happened after the works were readied. The surface's own context comes before the page's.
void trovSchoolwork::pageFrame::takeArea() const {
  ++areaTaken_;
  const bGContext* at = view_->c ? view_->c.get() : page_.ctx.get();
  context_ = at;
  z_ = at ? at->z : 0;
  sx_ = at ? double(at->sx) : 0;
  sy_ = at ? double(at->sy) : 0;
  width_ = view_->g ? view_->g->Width() : 0;
  height_ = view_->g ? view_->g->Height() : 0;
  const qelWindowArea area = page_.windowArea(view_);
  everything_ = area.everything;
  left_ = area.left;
  top_ = area.top;
  right_ = area.right;
  bottom_ = area.bottom;
}

// Null is an ordinary answer: the draw then finds the services through agenda() and asks the page
// itself about the window. The expired test matters because a new page may be given the address of
// one already destroyed.
const trovSchoolwork::pageFrame* trovSchoolwork::pageFrame::of(const trovSchoolwork& work,
                                                               const Ref<bGraphics>& view) {
  const pageFrame* f = currentFrame;
  // A live page at the address the work was made for is the work's page.
  if (!f || !view || f->view_.get() != view.get() || work.agendaPage_ != &f->page_ || work.myAgenda.expired())
    return nullptr;
  return f;
}

// Exact comparison of the doubles is right here, as they are copies of the same fields and not
// results of a calculation. The surface must not be null.
void trovSchoolwork::pageFrame::checkArea() const {
  const bGContext* at = view_->c ? view_->c.get() : page_.ctx.get();
  if (at != context_ || (at && (at->z != z_ || double(at->sx) != sx_ || double(at->sy) != sy_)) ||
      (view_->g ? view_->g->Width() : 0) != width_ || (view_->g ? view_->g->Height() : 0) != height_)
    takeArea();
}

// The comparisons are strict, so a work that just touches the edge counts as inside: with the
// window's right edge at 800, a left of 800 is drawn and 801 is not. An area marked as everything
// leaves nothing outside.
bool trovSchoolwork::pageFrame::outside(double left, double top, double right, double bottom) const {
  checkArea();
  return !everything_ && (right < left_ || left > right_ || bottom < top_ || top > bottom_);
}

// Must run while this frame is the current one, since of() looks at currentFrame. Frame numbers
// start at 1, so the 0 that a new work carries matches no readied frame, and a number left from an
// earlier frame does not match either.
void trovSchoolwork::pageFrame::readyWorks(const std::vector<Ref<uiSprite>>& sprites) {
  static uint64_t frames = 0;
  number_ = ++frames;
  readied_ = false;
  if (!view_) return;
  // The type must be exactly trovSchoolwork: a derived class may draw something else, so it is
  // left to its own draw. The exact match also makes the static cast valid.
  auto workAt = [&](size_t i) -> trovSchoolwork* {
    uiSprite* at = sprites[i].get();
    return at && typeid(*at) == typeid(trovSchoolwork) ? static_cast<trovSchoolwork*>(at) : nullptr;
  };
  const size_t n = sprites.size();
  for (size_t i = 0; i < n; ++i) {
    trovSchoolwork* w = workAt(i);
    if (w && of(*w, view_) && w->readiedOutside(services_, view_, this)) w->passedOverIn_ = number_;
  }
  checkArea();
  // Noted after the pass; if the surface moves later, areaTaken_ goes past this value and the
  // works take the full path through draw again.
  readiedAt_ = areaTaken_;
  readied_ = true;
}

// The cheap tests come first. checkArea has to run before the last comparison, because it is what
// raises areaTaken_ when the surface has changed.
bool trovSchoolwork::pageFrame::passesOver(const trovSchoolwork* work, const Ref<bGraphics>& view) const {
  if (!readied_ || work->passedOverIn_ != number_ || view.get() != view_.get()) return false;
  checkArea();
  return readiedAt_ == areaTaken_;
}

// The re-layout at a new day width comes before the window test, which reads the places it sets.
// This runs even for a work out of sight, so its layout is current when it scrolls in.
bool trovSchoolwork::readiedOutside(agendaServices& services, const Ref<bGraphics>& view,
                                    const pageFrame* frame) {
  const Integer dw = services.calendarDayWidth();
  if (dw != oldDawWidth) moveX(dw);
  // A day width of 30 gives a half width of 10 (10.5 rounded down), and a height of 18 gives a
  // half height of 20 (20.7 rounded down).
  lozW = toInteger(std::floor(0.35 * dw));
  lozH = toInteger(std::floor(1.15 * height));
  // In Doubles: the dates of a damaged file may lie far outside the strip.
  const double xStartDay = (double(dateBeginIndex) - 1) * dw;
  const double left = xStartDay + 2;
  if (outsideView(view, left, left + barWidth(dw), dw, frame)) return true;
  // Made for the works the window shows, which draw them into the finder: a year of works read from a
  // file has most of them out of sight.
  hitAreas();
  return false;
}

// With start index 3, due index 7 and dw 20 the indexes give 80; two more days make 120, while a
// knowledge-base work adds one day and gets 100. A work that starts and ends on one day is a
// single day wide.
double trovSchoolwork::barWidth(Integer dw) const {
  double width = (double(dateEndIndex) - 1) * dw - (double(dateBeginIndex) - 1) * dw;
  if (isKB())
    width += dw;
  else
    width += nbrOfDays == 0 ? dw : 2 * dw;
  return width;
}

// Paints from back to front on both surfaces: what is drawn later covers what came before, for the
// eye and for the clicks alike.
void trovSchoolwork::draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view,
                          const Ref<bGraphics>& givenFinder) {
  // Readied in its page's frame and found outside the window: nothing to draw.
  if (currentFrame && currentFrame->passesOver(this, view)) return;
  // In its page's frame the page is drawing, so alive: its services need no lock for each work.
  const pageFrame* frame = pageFrame::of(*this, view);
  std::shared_ptr<agendaServices> planner;
  agendaServices* services = frame ? &frame->services_ : nullptr;
  if (!services) {
    planner = agenda();
    services = planner.get();
  }
  if (!services || !view) return;
  if (readiedOutside(*services, view, frame)) return;
  const Integer dw = services->calendarDayWidth();
  const Integer h = height;
  // In Doubles: the dates of a damaged file may lie far outside the strip.
  const double xStartDay = (double(dateBeginIndex) - 1) * dw;
  const double xDue = (double(dateEndIndex) - 1) * dw;
  const double y = std::trunc(loc->y);
  const double left = xStartDay + 2;
  const double width = barWidth(dw);
  const double xRight = left + width;

  // The description is moved only when it is not already at the place the hover calls for, so an
  // ordinary frame moves nothing.
  const Ref<bPoint>& place = descLoc[mouseOverStep < 1 ? 0 : 1];
  if (theDescription->loc && (theDescription->loc->x != place->x || theDescription->loc->y != place->y))
    theDescription->moveTo(place->x, place->y);

  if (givenFinder && !flyAround) {
    // The bar's click area is painted first so that the check boxes painted after it lie on top
    // and get their own clicks.
    givenFinder->setFindColor(funkyHeader);
    givenFinder->fillRect(left, y, width, h, 0, false);
  }
  if (selected()) winFactory::drawSelectionHalo(view, left, y, width, h, 3);
  Ref<bGraphics> partsFinder = flyAround ? nullptr : givenFinder;
  drawColorBox(ev, view, partsFinder);
  drawEditors(ev, view, partsFinder);

  view->setForeColor(paletteColour(palColours, 1));
  view->fillRect(left, y, width, h, 0, false);
  view->setPen(1);
  view->setForeColor(paletteColour(palColours, 0));
  view->drawRect(left, y, width, h, 0, false);
  // A one-day work has no room for steps and shows its bar and lozenge alone; a knowledge-base
  // work still gets its single box.
  if (isKB() || nbrOfDays >= 1)
    drawStep_AllSteps(ev, toInteger(left), toInteger(xRight), dw, view, givenFinder);

  if (Ref<Picture> icon = pictureOf(globAgenda::iconFile.empty() ? nullptr : globAgenda::iconFile[0])) {
    const double iconX = left - icon->Width() - 3;
    const double iconY = y + std::trunc(double(h - icon->Height()) / 2);
    view->drawPicture(icon, iconX, iconY);
    if (givenFinder) {
      givenFinder->setFindColor(btnFileOpener);
      givenFinder->fillRect(iconX, iconY, icon->Width(), icon->Height(), 0, false);
    }
    if (isKB()) {
      // The text is drawn twice, in black and then in green one pixel right and up, so the black
      // shows as a shadow and keeps it readable over the icon.
      view->textSettings(generalUtils::theFontSystem, 11, true, false, false);
      view->setForeColor(Color(0x000000));
      view->drawString(titKB, iconX, iconY + 13, -999);
      view->setForeColor(Color(0x77FF41));
      view->drawString(titKB, iconX + 1, iconY + 12, -999);
    }
  }
  // Centred on the due day: with dw 20 and due index 7 the column starts at 120 and the centre is
  // 130. Drawn last so that it lies over the bar.
  drawLozange(ev, toInteger(xDue + dw / 2.0), toInteger(loc->y + h / 2.0), view, givenFinder);
}

// The margins are generous on purpose: too large a rectangle costs one needless draw, too small a
// one makes a visible work vanish. With neither frame nor page the answer is false, so the work is
// drawn.
bool trovSchoolwork::outsideView(const Ref<bGraphics>& view, double left, double right, Integer dw,
                                 const pageFrame* frame) const {
  // A year of works lies on the page; only those in the window are drawn.
  Ref<qelView> page = frame ? nullptr : myAgenda.lock();
  if (!frame && !page) return false;
  // The file icon and the halo stand left of the bar, the lozenge above and below it, the header above.
  double x0 = left - 48 - dw, x1 = right + dw;
  double y0 = double(yTOP) - 16, y1 = loc->y + height + 1.15 * height + 16;
  // The title and the description may reach beyond the bar; the description moves down while a step is
  // hovered.
  // Read from the parts' places as their bounds give them, without making the bounds: a year of works
  // asks this at every frame.
  for (const uiTextEditor* part : {theTitle.get(), theDescription.get()})
    if (part) {
      x0 = std::min({x0, part->topX, part->topX + part->topW});
      x1 = std::max({x1, part->topX, part->topX + part->topW});
      y0 = std::min({y0, part->topY, part->topY + part->topH});
      // The hover shift is the height less a margin, so adding the whole height covers it.
      y1 = std::max({y1, part->topY + height, part->topY + part->topH + height});
    }
  return frame ? frame->outside(x0, y0, x1, y1) : page->outsideWindow(view, x0, y0, x1, y1);
}

void trovSchoolwork::drawStep_AllSteps(const Ref<uiEvent>& ev, Integer xStart, Integer xEnd, Integer dw,
                                       const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  Ref<Picture> tick = pictureOf(globAgenda::iconCheck);
  // The tick's height is needed to place it, so without the picture no step is drawn.
  if (!tick) return;
  // Set before the baseline is worked out, as the text height and ascent are read from the surface
  // below.
  if (globAgenda::helperStepTxt) globAgenda::helperStepTxt->applyTo(view);
  const Integer h = height;
  const Integer y = toInteger(loc->y);
  const Integer yTop = y - 4;
  const Integer side = h + 8;
  const Integer yTick = y + h + 3 - tick->Height();
  const Integer baseline = toInteger(y + (h - view->textHeight()) / 2 + view->textAscent());
  if (isKB() || isEMPTY) {
    drawStep_OneStep(ev, 1, xStart, baseline, y, yTop, yTick, side, tick, view, finder);
    return;
  }
  // Slot 0 names no step, so the count is one less than the size. The last two steps have fixed
  // days, and at least one step must come before them; the size tests keep the indexing below in
  // range.
  const Integer n = Integer(projectStepName.size()) - 1;
  if (n < 3 || Integer(projectStepSTARTx.size()) <= n || Integer(projectStepDayPCent.size()) <= n) return;
  double x = xStart;
  // Each step is as wide as its share of days: with dw 20 and a share of 1.5, a step at 42 is
  // followed by one at 72, with the divider at 71. The last of these steps gets no divider. The
  // starts are stored for locateStep.
  for (Integer i = 1; i <= n - 2; ++i) {
    const double wi = std::round(projectStepDayPCent[size_t(i)] * dw);
    drawStep_OneStep(ev, i, toInteger(x), baseline, y, yTop, yTick, side, tick, view, finder);
    projectStepSTARTx[size_t(i)] = toInteger(x);
    x += wi;
    if (i < n - 2) view->drawLine(x - 1, y, x - 1, y + h - 1, true);
  }
  // Steps n and n - 1 are placed from the right end. With xEnd 162 and dw 20, step n starts at
  // 145, on the day after the due day, and step n - 1 at 125, on the due day itself. The lozenge
  // covers that day, so the -999 asks for the name only.
  const Integer xA = xEnd - dw + 3;
  drawStep_OneStep(ev, n, xA, baseline, y, yTop, yTick, side, tick, view, finder);
  projectStepSTARTx[size_t(n)] = xA;
  drawStep_OneStep(ev, n - 1, xA - dw, baseline, -999, yTop, yTick, side, tick, view, finder);
  projectStepSTARTx[size_t(n - 1)] = xA - dw;
}

void trovSchoolwork::drawStep_OneStep(const Ref<uiEvent>&, Integer step, Integer x, Integer baseline,
                                      Integer y, Integer yTop, Integer yTick, Integer side,
                                      const Ref<Picture>& tick, const Ref<bGraphics>& view,
                                      const Ref<bGraphics>& finder) {
  // A work of at most one day is tight, so its marks shift left: at x 42 the number goes to 43
  // instead of 45.
  const Integer d = nbrOfDays <= 1 ? 1 : 0;
  const bool hovered = mouseOverStep == step && !flyAround;
  // The name goes one bar height below the number's baseline, under the bar, and only for the
  // hovered step.
  auto name = [&]() {
    if (!hovered || step < 0 || size_t(step) >= projectStepName.size()) return;
    view->setForeColor(Color(0x000000));
    view->drawString(projectStepName[size_t(step)], double(x) + 3 - 4 * d, baseline + 1 + height, -999);
  };
  if (y == -999) {
    name();
    return;
  }
  // The slots stop at 9, so a tenth step is drawn with its number but has no click area.
  if (finder && !flyAround && step >= 1 && size_t(step) < funkyCheck.size()) {
    finder->setFindColor(funkyCheck[size_t(step)]);
    finder->fillRect(x, yTop, side, side, 0, false);
  }
  // A file may hold fewer ticks than steps: a step without its tick is unticked.
  const bool ticked = step >= 0 && size_t(step) < userCheckedStep.size() && userCheckedStep[size_t(step)];
  // The single box of these works shows a tick or nothing, with no number and no name.
  if (isKB() || isEMPTY) {
    if (ticked) view->drawPicture(tick, double(x) - 4 * d, yTick - 4);
    return;
  }
  if (ticked) {
    view->drawPicture(tick, double(x) - 4 * d, yTick - 4);
  } else {
    view->setForeColor(Color(0x000000));
    view->drawString(Str(step), double(x) + 3 - 2 * d, baseline + 1, -999);
  }
  name();
}

void trovSchoolwork::drawLozange(const Ref<uiEvent>&, Integer cx, Integer cy, const Ref<bGraphics>& view,
                                 const Ref<bGraphics>& finder) {
  // Three dots stand in for the diamond, each 6 wide and 9 apart: for cx 130 they start at 118,
  // 127 and 136. The click area keeps the size the diamond would have.
  if (isKB()) {
    view->setForeColor(Color(0x000000));
    for (Integer dx : {-9, 0, 9}) view->fillOval(cx + dx - 3, cy - 3, 6, 6);
    if (finder) {
      finder->setFindColor(funkyHeader);
      finder->fillRect(cx - lozW, cy - lozH, 2 * lozW, 2 * lozH, 0, false);
    }
    return;
  }
  lozangeSettings->set(paletteColour(palColours, 0), paletteColour(palColours, stateTotal), 1, false, false);
  view->paintSettings(lozangeSettings);
  lozange = diamond(cx, cy, lozW, lozH);
  if (finder) finder->setFindColor(funkyHeader);
  view->paintPolygon(lozange, finder, 5);

  lozangeSettings->set(paletteColour(palColours, 0), paletteColour(palColours, 1), 1, false, false);
  view->paintSettings(lozangeSettings);
  // The inner diamond has half the size in whole pixels, 10 by 20 giving 5 by 10. It needs no
  // finder, as the outer one already covers its area.
  view->paintPolygon(diamond(cx, cy, lozW / 2, lozH / 2), nullptr, 0);
}

void trovSchoolwork::drawColorBox(const Ref<uiEvent>&, const Ref<bGraphics>& view,
                                  const Ref<bGraphics>& finder) {
  // With no subject list there is neither a box nor a click area for the menu.
  if (userMatterAssociated.empty()) return;
  auto planner = agenda();
  const Color c = planner ? planner->kbColor(userMatterAssociated[0]) : Color(0x000000);
  const Ref<bRect>& r = colorBox;
  if (finder) {
    finder->setFindColor(menuBtn);
    finder->fillRect(r, 0, false);
  }
  // Fills shrink inwards: a black edge, a grey one inside it, then the subject's colour inset by
  // 2, so a box 12 wide shows 8 of colour.
  view->setForeColor(Color(0xFFFFFF));
  view->fillRect(r, 0, false);
  view->setForeColor(Color(0x000000));
  view->drawRect(r, 0, false);
  view->setForeColor(Color(0xAFAFAF));
  view->drawRect(r->x() + 1, r->y() + 1, r->w() - 2, r->h() - 2, 0, false);
  view->setForeColor(c);
  view->fillRect(r->x() + 2, r->y() + 2, r->w() - 4, r->h() - 4, 0, false);
}

void trovSchoolwork::drawEditors(const Ref<uiEvent>& ev, const Ref<bGraphics>& view,
                                 const Ref<bGraphics>& finder) {
  const double mx = globScale::margX;
  const double my = globScale::margY;
  // The white ground and its frame are drawn before the title's text, which they would otherwise
  // hide.
  if (theTitle->inEdition) {
    view->setForeColor(Color(0xFFFFFF));
    view->fillRect(theTitle->topX - mx, theTitle->topY - my, theTitle->topW + 2 * mx, theTitle->topH + 2 * my,
                   0, false);
    view->setForeColor(Color(0x222222));
    view->drawRect(theTitle->topX - mx, theTitle->topY - my, theTitle->topW + 2 * mx, theTitle->topH + 2 * my,
                   0, false);
  }
  projectName->draw(view);
  winFactory::drawTextEditorCompletly(ev, view, finder, theTitle, false, 0, 3, Color(0xFFFFFF));
  winFactory::drawTextEditorCompletly(ev, view, finder, theDescription, false, 0, 3, Color(0xFFFFFF));
  // The outline shows where the description lies while the work is selected, and is left out while
  // it is flying around.
  if (selected() && !flyAround) {
    view->setPen(1);
    view->setForeColor(Color(0xAAAAAA));
    view->drawRect(theDescription->topX - mx, theDescription->topY - my, theDescription->topW + 2 * mx,
                   theDescription->topH + 2 * my, 0, false);
  }
}
