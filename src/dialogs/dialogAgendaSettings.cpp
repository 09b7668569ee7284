/*
 * Adds a column of subject-name fields to the date-range dialog and carries the names from a
 * catalog to the fields and back. askUser loads the fields, then hands over to the inherited modal
 * run; once the pupil confirms, answersIntoTransitData collects the texts and lets the inherited
 * version give the dates. thisNames links the two: its length, set at opening, says how many
 * fields count as answers.
 */
#include "dialogs/dialogAgendaSettings.h"

#include <algorithm>
#include <cmath>

#include "canvas/btnGroup.h"
#include "dialogs/subjectNamesABLE.h"
#include "editing/uiField.h"
#include "foundation/generalUtils.h"
#include "foundation/someParams.h"
#include "foundation/textStyle.h"
#include "graphics/textMetrics.h"
#include "platform/Picture.h"

Ref<dialogAgendaSettings> dialogAgendaSettings::create() {
  Ref<dialogAgendaSettings> d = make<dialogAgendaSettings>();
  d->constructDateRange(generalUtils::MU("AgendaSettings"));
  return d;
}

void dialogAgendaSettings::constructGridlines() {
  dialogDateRange::constructGridlines();
  winWidth = 600;
  margInfoW = 190;
  margHeaderH = 64;
  centreHeight = 296;
  // Comes last because it computes from the values above: the centre is 600 - 60 - 190 = 350 wide,
  // the window 296 + 10 + 20 + 64 = 390 high.
  sizeWindowAroundCentre();
}

void dialogAgendaSettings::constructPanel() {
  dialogDateRange::constructPanel();
  addCentralGroup();
}

void dialogAgendaSettings::addCentralGroup() {
  // Widened only after the date fields were built 190 - 6 = 184 wide, so they keep that width
  // while this group starts at 20 + 215 + 10 = 245.
  margInfoW += 25;
  auto group = make<btnGroup>(0, 4, 1, 1);
  group->setMarges(margBorderW + margInfoW + margBorderW / 2, margBorderTop + margHeaderH);
  addMatterFields(group, 260, 0);
  add(group);
}

void dialogAgendaSettings::addMatterFields(const Ref<btnGroup>& group, Integer width, Integer topSpace) {
  const Integer textSize = subjectTextSize;
  Ref<textStyle> label = labelStyle(Integer(std::ceil(0.75 * textSize)));
  auto style = make<someParams>(
      std::initializer_list<Variant>{"font", generalUtils::theFontWriting, "size", textSize});
  const Integer w = width - 6 - 2 * topSpace, h = textSize + 8;
  group->newLine(textSize);
  for (size_t i = 0; i < matterName.size(); ++i) {
    Ref<textMetrics> caption = i == 0 ? make<textMetrics>(generalUtils::MU("MatterNames"), label) : nullptr;
    matterName[i] = addOneField(group, style, w, h, caption, false);
  }
}

Ref<someParams> dialogAgendaSettings::askUser(const Ref<uiEvent>& ev, const Ref<someParams>& params) {
  thisCatalog = params ? params->Lookup("kbCatalog", Variant()).objectAs<Object>() : nullptr;
  auto* c = dynamic_cast<subjectNamesABLE*>(thisCatalog.get());
  // Without a usable catalog n is -1: every field is then emptied and inactive, also those filled
  // by an earlier opening.
  const Integer n = c ? c->uBound() : -1;
  thisNames.clear();
  for (Integer i = 0; i < Integer(matterName.size()); ++i) {
    const Ref<uiField>& f = matterName[size_t(i)];
    const bool shown = i <= n;
    const String name = shown ? c->nameAT(i) : String();
    if (shown) thisNames.push_back(name);
    setFieldText(f, name);
    f->infopic = shown ? c->picture(i, 21) : nullptr;
    f->inactif = !shown;
  }
  // Wide enough that every name shows whole ("Moral and Religious Education"), the fields still ending
  // before the buttons' column: a window of the width first given cuts the longer names.
  Integer widest = subjectFieldWidth;
  for (const String& name : thisNames) {
    textMetrics measure;
    measure.set(name, generalUtils::theFontWriting, subjectTextSize, false, false);
    measure.recalc();
    widest = std::max(widest, measure.width + 8);
  }
  widest = std::min(widest, widestSubjectField);
  // Mirrors fitCentreToWindow: the centre then comes out at least widest + 8 wide, and
  // adaptWindowResized takes the 8 off again.
  winWidth = std::max(winWidth, 3 * margBorderW + margInfoW + margActionW + widest + 8);
  return dialogDateRange::askUser(ev, params);
}

void dialogAgendaSettings::answersIntoTransitData() {
  for (size_t i = 0; i < thisNames.size() && i < matterName.size(); ++i) {
    const String typed = matterName[i]->text();
    if (!typed.empty()) thisNames[i] = typed;
  }
  if (auto* c = dynamic_cast<subjectNamesABLE*>(thisCatalog.get()); c && dlogData)
    dlogData->setValue("changedKB", c->withNamesOnly(thisNames));
  dialogDateRange::answersIntoTransitData();
}

void dialogAgendaSettings::focusToEditor(const Ref<uiEvent>& ev) {
  // Without a sender actionNextFLD returns at once; a later Tab comes with the dialog as sender
  // and starts at index 0.
  actionNextFLD(ev, nullptr);
}

// Only the subject fields follow the window; the inherited version is not called, since it would
// set the date fields to the centre's width.
void dialogAgendaSettings::adaptWindowResized(const Ref<bRect>& bounds) {
  if (!fitCentreToWindow(bounds)) return;
  for (const Ref<uiField>& f : matterName) {
    f->fieldMaximumWidth = std::max(0, centreWidth - 8);
    f->recalcIntern();
  }
}
