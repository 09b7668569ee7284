/*
 * Builds a school work, binds it to its stored record and keeps its dates, day indexes and pixel
 * layout in step. linkStuff takes the position, texts and dates from the record, while
 * placeOnCalendar sets a work up from given values. Both call synchroDates, which turns the two
 * dates into day indexes through the page's planner services, and both end in recalcIntern, which
 * lays out the header and description from loc. The horizontal place is derived from the day
 * indexes, so callers choose only y. prepareSerialize goes the other way and writes live values
 * back into the stored texts.
 */
#include "planner/trovSchoolwork.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "canvas/btnFantom.h"
#include "canvas/btnHandOverToTool.h"
#include "canvas/theTools.h"
#include "canvas/uiButton.h"
#include "editing/uiJumperEditor.h"
#include "foundation/bDate.h"
#include "foundation/bRect.h"
#include "foundation/generalUtils.h"
#include "foundation/someParams.h"
#include "foundation/trace.h"
#include "framework/objects/qelTextObjectPart.h"
#include "framework/view/qelView.h"
#include "graphics/bPalette.h"
#include "graphics/paintStyle.h"
#include "graphics/textMetrics.h"
#include "menus/btnPopMenu.h"
#include "planner/agendaServices.h"
#include "planner/globAgenda.h"
#include "platform/FolderItem.h"
#include "platform/Strings.h"
#include "scales/globScale.h"
#include "store/pPlainString.h"
#include "store/pPoint.h"
#include "text/textPresenter.h"

trovSchoolwork::trovSchoolwork(const Ref<qelView>& view) {
  category = 2;
  myView = view;
  myAgenda = view;
  agendaPage_ = view.get();
  loc = make<bPoint>(0, 0);
  height = 18;
  projectName =
      globAgenda::helperBigTxt ? make<textMetrics>(String(), globAgenda::helperBigTxt) : make<textMetrics>();
  theTitle = make<qelTextObjectPart>();
  theTitle->singleLineOnly = true;
  theDescription = make<qelTextObjectPart>();
  theDescription->singleLineOnly = false;
  theDescription->iHaveShyExpliqText = true;
  colorBox = make<bRect>();
  dateBegin = make<bDate>();
  dateBegin->setAsToday();
  // Four days later, held to the month's last day.
  dateEnd = make<bDate>(dateBegin->Day() + 4, dateBegin->Month(), Integer(dateBegin->Year()));
  userDataSaved = make<pPlainString>();
  templateData = make<pPlainString>();
  templateFilePathSaved = make<pPlainString>();
  projectFilePathSaved = make<pPlainString>();
  lozangeSettings = make<paintStyle>();
  stateTotal = 4;
  descLoc[0] = make<bPoint>(0, 0);
  descLoc[1] = make<bPoint>(0, 0);
  palColours = globAgenda::scowoPalette;
  hMAX = 84;
}

// The cast result is kept under the page's address and its type, so another kind of page at a
// reused address is cast again. A failed cast is kept too, as null. The pointer returned shares
// the page's ownership while pointing at its services, so the page stays alive as long as the
// caller holds it.
std::shared_ptr<agendaServices> trovSchoolwork::agenda() const {
  Ref<qelView> view = myAgenda.lock();
  if (!view) return nullptr;
  const qelView& page = *view;
  if (agendaFrom_ != &page || agendaKind_ != &typeid(page)) {
    agendaFrom_ = &page;
    agendaKind_ = &typeid(page);
    agendaFound_ = dynamic_cast<agendaServices*>(view.get());
  }
  if (!agendaFound_) return nullptr;
  return std::shared_ptr<agendaServices>(view.shared(), agendaFound_);
}

// funkyHeader doubles as the "already made" mark, so a second call costs one test. Slot 0 of
// funkyCheck stays null so that a step number indexes its own box directly.
void trovSchoolwork::hitAreas() {
  if (funkyHeader) return;
  Ref<trovSchoolwork> me = selfRef(this);
  funkyCheck.assign(10, nullptr);
  for (Integer i = 1; i <= 9; ++i) funkyCheck[size_t(i)] = make<btnFantom>(me, i);
  btnFileOpener = make<uiButton>();
  btnFileOpener->resp = Ref<ActionnABLE>(me);
  funkyHeader = make<btnHandOverToTool>(me, theTools::theToolSelecting);
  jumper = make<uiJumperEditor>(Ref<ActionnABLE>(me));
  auto planner = agenda();
  menuBtn = make<btnPopMenu>(me, planner ? planner->kbMenu() : nullptr);
  menuBtn->patchBecauseBadDesign = true;
}

// Before hitAreas has run the list is empty and every sprite gives 0; afterwards the box in slot 3
// gives 3.
Integer trovSchoolwork::checkBoxStep(const Ref<uiSprite>& sprite) const {
  if (!sprite) return 0;
  for (size_t i = 1; i < funkyCheck.size(); ++i)
    if (funkyCheck[i] && sprite == Ref<uiSprite>(funkyCheck[i])) return Integer(i);
  return 0;
}

void trovSchoolwork::adoptParts() {
  Ref<uiSprite> me = selfRef(this);
  if (theTitle) theTitle->resp = me;
  if (theDescription) theDescription->resp = me;
}

Ref<pClassID> trovSchoolwork::myKind() {
  if (!kind) kind = make<pClassID>("APrj");
  return kind;
}

// A missing date gives an empty text, which readDateText ignores when it is read back.
String trovSchoolwork::dateText(const Ref<bDate>& date) {
  return date ? date->compactDate("/") : String();
}

void trovSchoolwork::readDateText(const Ref<bDate>& date, const String& text) {
  if (!date || text.empty()) return;
  // A fresh date parses a text the same way whenever it is asked, and a planner's works share their
  // dates among the few hundred days of a school year: the dates parsed last are kept by their text.
  // Parsed apart, so that a text the parser refuses leaves the date as it was.
  static std::unordered_map<String, Ref<bDate>> parsedDates;
  auto found = parsedDates.find(text);
  if (found == parsedDates.end()) {
    auto parsed = make<bDate>();
    parsed->parseDate(text);
    // Emptied before the insertion, never after it, so that the entry found points at stays valid
    // for the test below.
    if (parsedDates.size() >= 4096) parsedDates.clear();
    found = parsedDates.emplace(text, parsed).first;
  }
  // A refused text is kept in the map as well: asked for again, it fails this test without another
  // parse.
  if (found->second->validDate()) date->becomes(found->second);
}

// Does nothing until the work has a record. The order matters: the stored dates are read before
// synchroDates computes indexes from them, the texts are bound before they are decoded, and
// recalcIntern comes last because it lays everything out from the final loc.
void trovSchoolwork::linkStuff() {
  if (!stuff) return;
  adoptParts();
  // Each key is looked up once: its identifier serves the read and the write.
  Ref<pPoint> current = make<pPoint>(loc ? loc->x : 0, loc ? loc->y : 0);
  const Ref<ddID> position = stuff->propertyID("POSITION");
  if (Ref<pPoint> stored = stuff->at(position).objectAs<pPoint>()) {
    // loc becomes the record's own point, so later moves change the stored position directly.
    loc = stored;
  } else {
    stuff->setAt(position, Variant(current));
    loc = current;
  }
  qelObject::linkStuff();
  linkStuffForMyEditors();
  synchroDates();

  Ref<ddSerialNoticable> me = selfRef(this);
  // Each stored text replaces the work's own; something else under a key is replaced by the work's.
  auto bindText = [&](std::string_view key, Ref<pPlainString>& text, bool owned) {
    const Ref<ddID> property = stuff->propertyID(key);
    if (Ref<pPlainString> found = stuff->at(property).objectAs<pPlainString>()) {
      text = found;
    } else {
      stuff->setAt(property, Variant(text));
    }
    // The three owned texts each have a branch in prepareSerialize that refreshes them from live
    // values; templateData has none, as its text is itself the live value.
    if (owned) text->oups = me;
  };
  bindText("USERdata", userDataSaved, true);
  bindText("PROJdescription", templateData, false);
  bindText("TEMPLATEfilepath", templateFilePathSaved, true);
  bindText("PROJfilepath", projectFilePathSaved, true);

  decortiqueSpec();
  decortiqueUser();
  synchKB();
  moveItem(loc->x, loc->y);
  recalcSteps();
  recalcIntern();
}

void trovSchoolwork::linkStuffForMyEditors() {
  auto origin = make<bPoint>(0, 0);
  // The parts are bound to the work's own record directly: they answer to the work (adoptParts).
  theTitle->linkStuff(stuff, "theTitle", String(), origin);
  if (auto text = cast<textPresenter>(theTitle->src)) text->setWrapAndWidth(0, false);
  theTitle->minDim = make<bPoint>(200, theTitle->minDim ? theTitle->minDim->y : 0);

  theDescription->linkStuff(stuff, "theDescription", String(), origin);
  // The description wraps at the header's width, which recalcIntern gives it once the label and the title
  // are placed: a text read back at the width it was saved with is then not laid out again.
  theDescription->minDim = make<bPoint>(theDescription->minDim ? theDescription->minDim->x : 0, 32);
  theDescription->iHaveShyExpliqText = true;

  // The default style goes only to a description created by this call; one read from the record
  // keeps its own.
  if (theDescription->createdAtLinkStuff && globScale::itmSty) {
    if (auto text = cast<textObj>(theDescription->src)) {
      auto bag = make<someParams>();
      globScale::itmSty->intoSomeParams(bag);
      text->becomesStyle(bag);
      text->pasteStyle(1, text->length(), bag);
    }
  }
  if (theTitle->createdAtLinkStuff) {
    if (auto text = cast<textObj>(theTitle->src); text && globAgenda::projectStyleParams) {
      text->becomesStyle(globAgenda::projectStyleParams);
      text->pasteStyle(1, text->length(), globAgenda::projectStyleParams);
    }
    const Integer size = globAgenda::projectStyleMetrics ? globAgenda::projectStyleMetrics->tSize : 18;
    theTitle->changeExplicText(generalUtils::MU("xptx_detail"), size, 1);
  }
  theTitle->recalcIntern();
  theDescription->recalcIntern();

  Ref<ddSerialNoticable> me = selfRef(this);
  // A stored text is read into the existing date object, and a refused one leaves that date as it
  // was. Without a stored text an empty one is put in the record, to be filled by
  // prepareSerialize.
  auto bindDate = [&](std::string_view key, Ref<pPlainString>& saved, const Ref<bDate>& date) {
    const Ref<ddID> property = stuff->propertyID(key);
    if (Ref<pPlainString> found = stuff->at(property).objectAs<pPlainString>()) {
      saved = found;
      readDateText(date, found->text);
    } else {
      saved = make<pPlainString>();
      stuff->setAt(property, Variant(saved));
    }
    saved->oups = me;
  };
  bindDate("BEGINDATE", dateBeginSaved, dateBegin);
  bindDate("ENDDATE", dateEndSaved, dateEnd);
}

// Recognises the text by address, not by content, so two texts that read the same are never
// confused. The cast to the base class makes both sides of the comparison the same kind of
// pointer.
void trovSchoolwork::prepareSerialize(const Ref<ddSerializable>& value) {
  auto is = [&](const Ref<pPlainString>& t) {
    return t && value && value.get() == static_cast<ddSerializable*>(t.get());
  };
  if (is(userDataSaved)) {
    encortiqueUser();
  } else if (is(dateBeginSaved)) {
    dateBeginSaved->text = dateText(dateBegin);
  } else if (is(dateEndSaved)) {
    dateEndSaved->text = dateText(dateEnd);
  } else if (is(projectFilePathSaved)) {
    // With no file in hand the path read from the record is left alone rather than blanked.
    if (projectFile) projectFilePathSaved->text = projectFile->AbsolutePath();
  } else if (is(templateFilePathSaved)) {
    if (templateFile) templateFilePathSaved->text = templateFile->AbsolutePath();
  } else {
    qelObject::prepareSerialize(value);
  }
}

Ref<qelObject> trovSchoolwork::clone() {
  Ref<qelView> view = myView.lock();
  if (!view) trace::put("<trovSchoolwork> cloned without a page view");
  auto copy = make<trovSchoolwork>(myAgenda.lock());
  copy->becomes(Ref<trovSchoolwork>(selfRef(this)));
  return copy;
}

// The coordinates are copied into this work's own point, so moving one work does not move the
// other. The text parts are cloned, then made to answer this work. decortiqueSpec runs last, once
// templateData holds the other work's text.
void trovSchoolwork::becomes(const Ref<trovSchoolwork>& other) {
  if (!other) return;
  qelObject::becomes(Ref<qelObject>(other));
  if (other->loc) loc->becomes(other->loc->x, other->loc->y);
  dateBegin->becomes(other->dateBegin);
  dateEnd->becomes(other->dateEnd);
  Ref<uiSprite> me = selfRef(this);
  if (other->theTitle) {
    if (auto part = cast<qelTextObjectPart>(other->theTitle->clone())) theTitle = part;
    theTitle->resp = me;
  }
  if (other->theDescription) {
    if (auto part = cast<qelTextObjectPart>(other->theDescription->clone())) theDescription = part;
    theDescription->resp = me;
  }
  synchroDates();
  templateData->text = other->templateData->text;
  templateFile = other->templateFile;
  decortiqueSpec();
}

void trovSchoolwork::synchroDates() {
  // A damaged file's dates may lie millions of years apart: the day count and the strip's days are
  // bounded, so that every pixel of the work's drawing stays an Integer at the widest day.
  if (dateEnd->isBefore(dateBegin)) std::swap(dateBegin, dateEnd);
  nbrOfDays = std::clamp(toInteger(dateBegin->getNbrDaysDifference(dateEnd)), 0, kDaysBound);
  if (auto planner = agenda()) {
    // Holds the previous index, so the planner is told only when the due day really moved on the
    // strip.
    const Integer due = dateEndIndex;
    dateEndIndex = std::clamp(planner->daysFromBegin(dateEnd), -kDaysBound, kDaysBound);
    dateBeginIndex = std::clamp(planner->daysFromBegin(dateBegin), -kDaysBound, kDaysBound);
    if (dateEndIndex != due) planner->dueDayChanged();
  }
}

// Index 1 is the column at x 0. With start index 3, due index 7 and w 20, x is 40 and the width is
// (7 - 3 + 2) * 20 = 120, or 100 for a knowledge-base work. oldDawWidth records the width used,
// which the drawing compares with the planner's to notice a zoom.
void trovSchoolwork::placeForDayWidth(Integer w) {
  oldDawWidth = w;
  loc->x = (double(dateBeginIndex) - 1) * w;
  // In Doubles: the dates of a damaged file may lie centuries apart.
  currentWidth = toInteger((double(dateEndIndex) - dateBeginIndex + (isKB() ? 1 : 2)) * w);
}

// The x argument is ignored, since the start day decides it. y is held to at least 100, so a
// request for 0 gives 100. Without planner services loc stays as it is.
void trovSchoolwork::moveItem(double, double y) {
  auto planner = agenda();
  if (!planner) return;
  placeForDayWidth(planner->calendarDayWidth());
  loc->y = std::max(100.0, y);
}

void trovSchoolwork::moveX(Integer dayWidth) {
  placeForDayWidth(dayWidth);
  recalcIntern();
}

// Works from left to right, as each item starts where the previous one ends. With loc (40, 100),
// both margins 2 and topA 14, m and n are 4 and b is 92; the colour box is 12 wide at (44, 80),
// its bottom on b, and the label starts at x 60. A label 50 wide puts the title at 118.
void trovSchoolwork::recalcIntern() {
  const double m = 2 * globScale::margX;
  const double n = 2 * globScale::margY;
  const double a = theTitle->topA;
  const double x0 = loc->x + m;
  const double b = loc->y - 2 * n;
  yTOP = toInteger(loc->y - 2 * n - a);
  const double s = a - 2;
  colorBox->becomes(x0, b - s, s, s);
  const double x1 = x0 + s + m;
  // Measured again only when the label changed: a zoom re-lays every work of the planner.
  if (!labelMeasured || measuredLabel != projectName->tData) {
    projectName->recalc();
    measuredLabel = projectName->tData;
    labelMeasured = true;
  }
  projectName->xy(toInteger(x1), toInteger(b));
  theTitle->moveTo(x1 + projectName->width + 2 * m, b);
  // Adds up the row from the colour box's left edge to the title's right edge; the description
  // wraps at this width.
  Integer header = toInteger(s + m);
  header = toInteger(header + projectName->width + 2 * m);
  header = toInteger(header + theTitle->topW);

  const double x = loc->x + 2 * m;
  const double y0 = loc->y + height + 2 * n + theDescription->topA;
  // The second place is lower by height - n, which leaves room under the bar for a hovered step's
  // name. The draw moves the description between the two places.
  const double y1 = y0 + height - n;
  if (theDescription->src) theDescription->src->setWrapAndWidth(header, true);
  descLoc[0]->becomes(x, y0);
  descLoc[1]->becomes(x, y1);
  theDescription->moveTo(x, y1);
  recalcBounds();
}

void trovSchoolwork::moveTo(double x, double y) {
  moveItem(x, y);
  recalcIntern();
}

void trovSchoolwork::placeOnCalendar(const Ref<bDate>& start, const Ref<bDate>& due,
                                     const Ref<FolderItem>& tmpl, const String& description,
                                     Integer subject) {
  hitAreas();
  // A null date keeps the work's present one. Cloning keeps later changes to the caller's dates
  // out of this work.
  if (start) dateBegin = start->clone();
  if (due) dateEnd = due->clone();
  templateData->text = description;
  templateFile = tmpl;
  synchroDates();
  decortiqueSpec();
  if (userMatterAssociated.empty()) userMatterAssociated.push_back(0);
  userMatterAssociated[0] = subject;
  synchKB();
  recalcSteps();
  // A first placing at the minimum y gives the work its x, width and layout before it is handed to
  // nextAvailableYpos; the second call then changes only the height on the page.
  moveTo(0, 0);
  if (auto planner = agenda())
    moveTo(0, double(toInteger(planner->nextAvailableYpos(Ref<trovSchoolwork>(selfRef(this))))));
}
