/*
 * Lets the pupil edit a start and an end date as text, and confirm only while both are valid.
 * askUser copies the bag's dates into dateStart and dateEnd and shows them; each change of a field
 * parses both again through internalChange, and refreshValidation passes the result on to the
 * fields and the OK button. Only a confirmation carries the working dates back, through giveDate.
 * constructDateRange must have run before the first request, as it makes the two dates that the
 * other methods use without a check.
 */
#include "dialogs/dialogDateRange.h"

#include <algorithm>
#include <cmath>

#include "canvas/btnGroup.h"
#include "canvas/uiButton.h"
#include "editing/uiField.h"
#include "foundation/generalUtils.h"
#include "foundation/someParams.h"
#include "foundation/textStyle.h"
#include "graphics/textMetrics.h"
#include "platform/Date.h"
#include "platform/Strings.h"

Ref<dialogDateRange> dialogDateRange::create() {
  return create("DATES");
}

Ref<dialogDateRange> dialogDateRange::create(const String& title) {
  Ref<dialogDateRange> d = make<dialogDateRange>();
  d->constructDateRange(title);
  return d;
}

// Derived dialogs call this instead of constructDialog. The dates do not exist yet while the
// construction steps run, so an override of a step must not touch them.
void dialogDateRange::constructDateRange(const String& title) {
  constructDialog(title);
  dateStart = make<bDate>(make<Date>());
  dateEnd = make<bDate>(make<Date>());
}

void dialogDateRange::constructGridlines() {
  dialogControler::constructGridlines();
  winWidth = 440;
  margInfoW = 0;
  margHeaderH = 64;
  centreHeight = 120;
  // With no info column the centre is 440 - 60 = 380 wide and the window 120 + 10 + 20 + 64 = 214
  // high.
  sizeWindowAroundCentre();
}

void dialogDateRange::constructPanel() {
  addPrincipalGroup();
  // Before the Cancel group, which takes its least width from the OK group.
  addOKgroup();
  addCancelGroup();
}

void dialogDateRange::addPrincipalGroup() {
  auto group = make<btnGroup>(0, 0, 1, 1);
  group->setMarges(margBorderW, margBorderTop + margHeaderH);
  // A margInfoW of 0 builds the fields with no width; adaptWindowResized gives them the centre's
  // width at the first drawing.
  addDateFields(group, margInfoW, 0);
  add(group);
}

Ref<textStyle> dialogDateRange::labelStyle(Integer size) const {
  auto style = make<textStyle>();
  // The title exists by now, since constructBigTitle runs before constructPanel, so the labels
  // share its colour.
  style->set(generalUtils::theFontSystem, size, true, false, false, infoTitle ? infoTitle->tColor : Color(0));
  return style;
}

void dialogDateRange::addDateFields(const Ref<btnGroup>& group, Integer width, Integer topSpace) {
  const Integer textSize = 21;
  Ref<textStyle> label = labelStyle(Integer(std::ceil(0.75 * textSize)));
  auto style = make<someParams>(
      std::initializer_list<Variant>{"font", generalUtils::theFontWriting, "size", textSize});
  const Integer w = width - 6 - 2 * topSpace, h = textSize + 8;
  group->newLine(topSpace);
  group->newLine(textSize);
  fldStart = addOneField(group, style, w, h, make<textMetrics>(generalUtils::MU("StartDate"), label), false);
  group->newLine(margBorderTop + textSize);
  fldEnd = addOneField(group, style, w, h, make<textMetrics>(generalUtils::MU("DueDate"), label), false);
  group->newLine(topSpace);
}

void dialogDateRange::setFieldText(const Ref<uiField>& field, const String& text) {
  if (!field) return;
  field->changeSrcData(text);
}

void dialogDateRange::takeDate(const Ref<someParams>& params, const char* key, size_t index,
                               const Ref<bDate>& date, const Ref<uiField>& field) {
  // A missing key and a value of another type both give nil, and the field then starts from today.
  Ref<bDate> given = params && params->HasKey(key) ? params->Value(key).objectAs<bDate>() : nullptr;
  // Set at every request, also to nil, so that giveDate cannot write into a date from an earlier
  // one.
  userDates[index] = given;
  if (given)
    date->becomes(given);
  else
    date->setAsToday();
  setFieldText(field, date->compactDate("/"));
}

Ref<someParams> dialogDateRange::askUser(const Ref<uiEvent>& ev, const Ref<someParams>& params) {
  // Chosen at each opening, because the same dialog serves requests with and without
  // "forTheAgenda"; the label is measured again for its new text.
  if (fldEnd && fldEnd->label) {
    const bool agenda = params && params->HasKey("forTheAgenda");
    fldEnd->label->tData = generalUtils::MU(agenda ? "endDate" : "dueDate");
    fldEnd->label->recalc();
  }
  takeDate(params, "DATEBEGIN", 0, dateStart, fldStart);
  takeDate(params, "DATEEND", 1, dateEnd, fldEnd);
  // Clears error marks and an inactive OK button left by an earlier request.
  refreshValidation();
  return dialogControler::askUser(ev, params);
}

void dialogDateRange::readDate(const Ref<uiField>& field, const Ref<bDate>& date) {
  date->setDate(field->text());
  // The date parse takes years of any size; the calendar of the program reaches only the platform
  // date's years, so a year outside them is refused like a date outside the limits.
  if (date->validDate() && !date->usingPlatformDate)
    date->parsingEvaluation = date->Year() < 1600 ? -10 : -11;
}

void dialogDateRange::internalChange(const Ref<uiEvent>&, const Variant& sender) {
  if (!sender.isObject()) return;
  Object* o = sender.objectValue().get();
  if (!o || (o != fldStart.get() && o != fldEnd.get())) return;
  // Both are parsed again whichever field changed, because the order check below marks the start
  // date. With start 10 May and end 5 May the start is refused; correcting the end to 12 May must
  // lift that mark too.
  readDate(fldStart, dateStart);
  readDate(fldEnd, dateEnd);
  if (dateStart->validDate() && dateEnd->validDate() && dateStart->isAfter(dateEnd))
    dateStart->parsingEvaluation = -11;
  refreshValidation();
}

void dialogDateRange::refreshValidation() {
  if (fldStart) fldStart->withErrors = !dateStart->validDate();
  if (fldEnd) fldEnd->withErrors = !dateEnd->validDate();
  if (defaultOKbtn) defaultOKbtn->inactif = !(dateStart->validDate() && dateEnd->validDate());
}

void dialogDateRange::giveDate(const char* key, size_t index, const Ref<bDate>& date) {
  // A date that came in the bag is changed in place, so whoever holds that object sees the new
  // value; otherwise the bag receives a fresh copy, independent of the dialog's working date.
  if (userDates[index])
    userDates[index]->becomes(date);
  else if (dlogData)
    dlogData->setValue(key, Variant(Ref<Object>(make<bDate>(date))));
}

void dialogDateRange::answersIntoTransitData() {
  giveDate("DATEBEGIN", 0, dateStart);
  giveDate("DATEEND", 1, dateEnd);
}

void dialogDateRange::focusToEditor(const Ref<uiEvent>& ev) {
  // The search begins after the given field: fldStart is at index 0, so the first step reaches the
  // end date at index 1.
  actionNextFLD(ev, fldStart);
}

void dialogDateRange::adaptWindowResized(const Ref<bRect>& bounds) {
  if (!fitCentreToWindow(bounds)) return;
  for (const Ref<uiField>& f : {fldStart, fldEnd}) {
    if (!f) continue;
    // The limit is set before recalcIntern, which has to work with the new width.
    f->fieldMaximumWidth = std::max(0, centreWidth);
    f->recalcIntern();
  }
}
