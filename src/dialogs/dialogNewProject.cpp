/*
 * Lets a project start from a template or blank, with a start and an end date. Way 1 shows the
 * templates of choicesOfProject in the result list and way 2 leaves that list empty;
 * currentPrincipalChoice decides which, for the counting, the drawing and the answer alike. The
 * dates and their validation come from the base class, so askUser and answersIntoTransitData do
 * their own part and then call the base. Templates have to be put in the list given by initChoices
 * before askUser, which picks the starting way from it.
 */
#include "dialogs/dialogNewProject.h"

#include <cmath>

#include "canvas/btnGroup.h"
#include "canvas/uiEvent.h"
#include "dialogs/btnBigCHoice.h"
#include "dialogs/choiceRows.h"
#include "dialogs/viewTemplateChoices.h"
#include "editing/uiField.h"
#include "foundation/generalUtils.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/someParams.h"
#include "foundation/textStyle.h"
#include "graphics/bGraphics.h"
#include "graphics/textMetrics.h"
#include "menus/resultListBox.h"
#include "platform/FolderItem.h"
#include "platform/Strings.h"
#include "study/document/globTROV.h"

using generalUtils::MU;

Ref<dialogNewProject> dialogNewProject::create() {
  Ref<dialogNewProject> d = make<dialogNewProject>();
  d->margx = 8;
  d->constructDateRange(MU("dialogNewProject"));
  d->currentPrincipalChoice = 1;
  // askUser, totalItems and other methods use this list without a nil test, so it must exist
  // before the dialog is shown; it may be empty.
  d->choicesOfProject = make<viewTemplateChoices>();
  return d;
}

Ref<viewTemplateChoices> dialogNewProject::initChoices() {
  return choicesOfProject;
}

void dialogNewProject::constructGridlines() {
  dialogDateRange::constructGridlines();
  winWidth = 580;
  margInfoW = 230;
  margHeaderH = 64;
  hLinePrinc = 50;
  centreHeight = 6 * hLinePrinc + 20;
  sizeWindowAroundCentre();
}

void dialogNewProject::constructPanel() {
  addPrincipalGroup();
  addPreciseGroup();
  addOKgroup();
  addCancelGroup();
}

void dialogNewProject::addPrincipalGroup() {
  choiceRows::addBigChoices(
      selfRef(this),
      {{"ico TMPLPROJ", "newproj11", "newproj12"}, {"ico BLANKPROJ", "newproj21", "newproj22"}}, hLinePrinc,
      choicePrincipal);
  auto dates = make<btnGroup>(0, 0, 1, 3);
  dates->setMarges(margBorderW + 24, margBorderH);
  addDateFields(dates, margInfoW, 24);
  add(dates);
}

void dialogNewProject::addPreciseGroup() {
  hLinePreci = 28;
  choicePrecise = choiceRows::addListBesideChoices(selfRef(this), hLinePreci, false);
}

Ref<someParams> dialogNewProject::askUser(const Ref<uiEvent>& ev, const Ref<someParams>& params) {
  if (currentPrincipalChoice != 1 && currentPrincipalChoice != 2) currentPrincipalChoice = 1;
  const bool none = choicesOfProject->empty();
  // Way 1 is inactive without templates, and a dialog left on way 1 then moves to way 2, which
  // needs no list.
  if (choicePrincipal[1]) choicePrincipal[1]->inactif = none;
  if (none && currentPrincipalChoice == 1) currentPrincipalChoice = 2;
  if (const Ref<btnBigCHoice>& current = choicePrincipal[size_t(currentPrincipalChoice)]) {
    current->inactif = false;
    current->state = 1;
  }
  // A negative index means that no template is chosen yet; the first is then taken, so that way 1
  // can be confirmed without a click in the list.
  if (choicesOfProject->chosen() < 0 && !none) choicesOfProject->choose(0);
  return dialogDateRange::askUser(ev, params);
}

void dialogNewProject::actionSelectPrincipal(const Ref<btnBigCHoice>& button) {
  currentPrincipalChoice = button->code;
  button->state = 1;
  for (Integer code = 1; code < Integer(choicePrincipal.size()); ++code) {
    const Ref<btnBigCHoice>& b = choicePrincipal[size_t(code)];
    if (!b) continue;
    if (code == currentPrincipalChoice) {
      if (choicePrecise) choicePrecise->selected = choicesOfProject->chosen();
    } else {
      b->state = 0;
    }
  }
  // uBound is the last index, so 0 means a single template, which is chosen without a click.
  if (choicesOfProject->uBound() == 0) choicesOfProject->choose(0);
}

void dialogNewProject::actionSpecific(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender,
                                      const String& command) {
  if (sameText(command, "Big")) {
    auto button = cast<btnBigCHoice>(sender);
    if (!button) return;
    actionSelectPrincipal(button);
    if (choicePrecise) choicePrecise->checkScrollAfterDrawDONE = false;
    if (ev) mustRedraw(ev, 0);
  } else if (sameText(command, "MATRIX") && sender && sender == choicePrecise) {
    // The row under the pointer: the list's own selection already went back to the chosen template
    // while it counted its rows.
    choicesOfProject->choose(ev ? choicePrecise->locateMouse(ev) : choicePrecise->selected);
  }
}

Integer dialogNewProject::totalItems(const Ref<menuMatrix>& grid) {
  // -1 means no rows: way 2 shows an empty list, while choicesOfProject keeps its chosen template
  // for a return to way 1.
  if (currentPrincipalChoice != 1) return -1;
  // Counting puts the grid's selection back to the chosen template, so the row highlighted on
  // screen follows choicesOfProject.
  if (grid) grid->prepare(choicesOfProject->chosen());
  return choicesOfProject->uBound();
}

bool dialogNewProject::willUseTheFinder(const Ref<uiSprite>&) {
  return false;
}

void dialogNewProject::drawPrepare(const Ref<menuMatrix>&, Integer, const Ref<uiEvent>&,
                                   const Ref<bGraphics>& view) {
  if (view) dhAscent = choiceRows::prepare(view, hLinePreci);
}

void dialogNewProject::drawItem(const Ref<menuMatrix>& grid, Integer index, Integer, double x, double y,
                                const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>&) {
  if (currentPrincipalChoice != 1 || !view) return;
  if (grid && index == grid->selected) drawHilited(ev, x, y, view);
  view->setForeColor(Color(0));
  view->drawString(choicesOfProject->thisDesc(index), x + margx, y + dhAscent, -999);
}

void dialogNewProject::drawHilited(const Ref<uiEvent>&, double x, double y, const Ref<bGraphics>& view) {
  choiceRows::hilite(view, x, y, hLinePreci);
}

void dialogNewProject::focusToEditor(const Ref<uiEvent>& ev) {
  // Moves on from the start field only if the end field exists and holds text; otherwise the focus
  // is not touched here.
  if (fldEnd && !fldEnd->text().empty()) actionNextFLD(ev, fldStart);
}

void dialogNewProject::adaptWindowResized(const Ref<bRect>& bounds) {
  if (fitCentreToWindow(bounds) && choicePrecise) choicePrecise->resize(centreWidth, centreHeight);
}

void dialogNewProject::answersIntoTransitData() {
  // Without a bag the base is not called either, so the dates are not handed back.
  if (!dlogData) return;
  Variant type;
  String name;
  if (currentPrincipalChoice == 1) {
    type = choicesOfProject->chosenType();
    name = choicesOfProject->chosenDesc();
    dlogData->setValue("templateFile", type);
    // A template that is a file gives the project its file name; otherwise the list's description
    // stays as the name.
    if (Ref<FolderItem> file = type.isObject() ? type.objectAs<FolderItem>() : nullptr) name = file->Name();
  } else {
    type = Integer(2);
    name = MU("defProjName");
    // The key is written in this branch too, so that a bag used before does not keep an earlier
    // template file.
    dlogData->setValue("templateFile", Variant());
  }
  dlogData->setValue("type", type);
  dlogData->setValue("desc", name);
  dlogData->setValue("projectName", name);
  dialogDateRange::answersIntoTransitData();
}
