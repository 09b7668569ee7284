/*
 * Offers five ways to obtain a page, each backed by its own list of candidates, and lets one entry
 * be chosen. setChoiceEntries fills the lists, askNewPage opens the dialog through askUser, which
 * settles on a way that has entries, and actionSpecific handles clicks on the buttons and the
 * rows. The rows on screen come from totalItems, drawPrepare and drawItem, which work on the list
 * of currentPrincipalChoice. Each list keeps its own chosen row, and answersIntoTransitData
 * publishes the one of the selected way.
 */
#include "dialogs/dialogNewPage.h"

#include <cmath>

#include "canvas/btnGroup.h"
#include "canvas/uiEvent.h"
#include "dialogs/btnBigCHoice.h"
#include "dialogs/choiceRows.h"
#include "dialogs/viewTemplateChoices.h"
#include "foundation/bRect.h"
#include "foundation/generalUtils.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/someParams.h"
#include "foundation/textStyle.h"
#include "graphics/bGraphics.h"
#include "graphics/textMetrics.h"
#include "menus/resultListBox.h"
#include "platform/Strings.h"

using generalUtils::MU;

namespace {
// The place in the table below gives a way its number, entry 0 being way 1, and that number
// indexes choices and choicePrincipal. Some methods also test for ways 1, 3 and 4 by number, so
// the entries cannot be reordered alone.
struct newPageWay {
  const char* list;
  const char* picture;
  const char* line1;
  const char* line2;
};
// Ways 1 to 5, in button order.
constexpr newPageWay newPageWays[5] = {
    {"RecentPages", "ico Dup", "DupPage1", "DupPage2"},
    {"RecentTemplates", "ico Copy", "CopyTemplate1", "CopyTemplate2"},
    {"PrivilegedTemplates", "ico PAGEVIEW index", "TemplatesProjet1", "TempatesProjet2"},
    {"AllTemplates", "ico showclip", "TemplatesAll1", "TemplatesAll2"},
    {"EmptyTemplates", "ico PAGEVIEW new", "ChoisirVide1", "ChoisirVide2"},
};

Integer wayOfList(const String& name) {
  for (Integer k = 1; k <= 5; ++k)
    if (sameText(name, newPageWays[k - 1].list)) return k;
  // 0 is no way, so initChoices can take it as "not found".
  return 0;
}
}  // namespace

Ref<dialogNewPage> dialogNewPage::create() {
  Ref<dialogNewPage> d = make<dialogNewPage>();
  d->margx = 8;
  d->constructDialog(MU("dialogAddPage"));
  d->currentPrincipalChoice = 1;
  // Ways 1 to 5 all need a list, since askUser and actionSelectPrincipal use them without a nil
  // test; index 0 stays nil.
  for (Integer k = 1; k <= 5; ++k) d->choices[size_t(k)] = make<viewTemplateChoices>();
  d->choices[1]->myLimit = 10;
  d->choices[2]->myLimit = 10;
  return d;
}

Ref<viewTemplateChoices> dialogNewPage::initChoices(const String& name) {
  const Integer k = wayOfList(name);
  return k ? choices[size_t(k)] : nullptr;
}

Ref<viewTemplateChoices> dialogNewPage::currentList() const {
  if (currentPrincipalChoice < 1 || currentPrincipalChoice > 5) return nullptr;
  return choices[size_t(currentPrincipalChoice)];
}

void dialogNewPage::constructGridlines() {
  dialogControler::constructGridlines();
  winWidth = 656;
  margInfoW = 230;
  margHeaderH = 64;
  hLinePrinc = 50;
  centreHeight = 6 * hLinePrinc;
  sizeWindowAroundCentre();
}

void dialogNewPage::constructPanel() {
  addPrincipalGroup();
  addPreciseGroup();
  addOKgroup();
  addCancelGroup();
}

void dialogNewPage::addPrincipalGroup() {
  std::vector<choiceRows::bigChoice> ways;
  for (const newPageWay& way : newPageWays) ways.push_back({way.picture, way.line1, way.line2});
  choiceRows::addBigChoices(selfRef(this), ways, hLinePrinc, choicePrincipal);
}

void dialogNewPage::addPreciseGroup() {
  // The rows are prepared and highlighted with this same height, so it is set before the list is
  // built with it.
  hLinePreci = 28;
  choicePrecise = choiceRows::addListBesideChoices(selfRef(this), hLinePreci, true);
}

void dialogNewPage::adaptWindowResized(const Ref<bRect>& bounds) {
  if (fitCentreToWindow(bounds) && choicePrecise) choicePrecise->resize(centreWidth, centreHeight);
}

Ref<someParams> dialogNewPage::askUser(const Ref<uiEvent>& ev, const Ref<someParams>& data) {
  Integer first = 0;
  // Counting down leaves the lowest filled way in first: with lists 2 and 4 filled it ends at 2.
  // Way 3 then takes precedence if it has entries, and 0 remains when all five are empty.
  for (Integer k = 5; k >= 1; --k) {
    const bool empty = choices[size_t(k)]->empty();
    if (choicePrincipal[size_t(k)]) choicePrincipal[size_t(k)]->inactif = empty;
    if (!empty) first = k;
  }
  if (!choices[3]->empty()) first = 3;
  // The way kept from the previous showing wins as long as its list has entries.
  if (currentPrincipalChoice < 1 || currentPrincipalChoice > 5 ||
      choices[size_t(currentPrincipalChoice)]->empty())
    currentPrincipalChoice = first;
  for (Integer k = 1; k <= 5; ++k) {
    const Ref<btnBigCHoice>& b = choicePrincipal[size_t(k)];
    if (!b) continue;
    if (k == currentPrincipalChoice) {
      b->inactif = false;
      b->state = 1;
    } else {
      b->state = 0;
    }
  }
  return dialogControler::askUser(ev, data);
}

void dialogNewPage::actionSelectPrincipal(const Ref<btnBigCHoice>& button) {
  currentPrincipalChoice = button->code;
  button->state = 1;
  for (Integer k = 1; k <= 5; ++k) {
    const Ref<btnBigCHoice>& b = choicePrincipal[size_t(k)];
    if (b && b->code == currentPrincipalChoice) {
      if (choicePrecise) choicePrecise->selected = choices[size_t(k)]->chosen();
    } else if (b) {
      b->state = 0;
    }
    // A list with a single entry has that entry chosen at once. The grid's selected row was copied
    // before this, but totalItems passes the new choice to the grid at the next count.
    if (choices[size_t(k)]->uBound() == 0) choices[size_t(k)]->choose(0);
  }
}

void dialogNewPage::actionSpecific(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender,
                                   const String& command) {
  if (sameText(command, "Big")) {
    auto button = cast<btnBigCHoice>(sender);
    if (!button) return;
    actionSelectPrincipal(button);
    if (choicePrecise) choicePrecise->checkScrollAfterDrawDONE = false;
    if (ev) mustRedraw(ev, 0);
  } else if (sameText(command, "MATRIX") && sender && sender == choicePrecise) {
    // The row under the pointer; a click below the last row chooses nothing new.
    if (Ref<viewTemplateChoices> list = currentList())
      list->choose(ev ? choicePrecise->locateMouse(ev) : choicePrecise->selected);
  }
}

// Gives the index of the last row, not the count: 0 for one entry, -1 when no way is selected. A
// call also puts the grid's selection back to the list's chosen row, which is why actionSpecific
// reads a click from the pointer's position.
Integer dialogNewPage::totalItems(const Ref<menuMatrix>& grid) {
  Ref<viewTemplateChoices> list = currentList();
  if (!list) return -1;
  if (grid) grid->prepare(list->chosen());
  return list->uBound();
}

bool dialogNewPage::willUseTheFinder(const Ref<uiSprite>&) {
  return false;
}

void dialogNewPage::drawPrepare(const Ref<menuMatrix>&, Integer, const Ref<uiEvent>&,
                                const Ref<bGraphics>& view) {
  // drawItem places its text with this ascent, so it must be known before the rows are drawn.
  if (view) dhAscent = choiceRows::prepare(view, hLinePreci);
}

void dialogNewPage::drawItem(const Ref<menuMatrix>& grid, Integer index, Integer, double x, double y,
                             const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>&) {
  Ref<viewTemplateChoices> list = currentList();
  if (!list || !view) return;
  // The highlight goes first so that the text lies on top of it, and the text colour is set after
  // it.
  if (grid && index == grid->selected) drawHilited(ev, x, y, view);
  view->setForeColor(Color(0));
  // A text longer than the row ends with an ellipsis a margin before the row's end.
  const Integer room = grid ? Integer(grid->cellPort->x) - 2 * margx : 0;
  // With a cell 300 wide and margx at 8, room is 284; without a grid or with no room left, the
  // text is drawn uncropped.
  const String text = list->thisDesc(index);
  view->drawString(room > 0 ? view->cropStringWithEllipsis(text, room) : text, x + margx, y + dhAscent, -999);
}

void dialogNewPage::drawHilited(const Ref<uiEvent>&, double x, double y, const Ref<bGraphics>& view) {
  choiceRows::hilite(view, x, y, hLinePreci);
}

void dialogNewPage::answersIntoTransitData() {
  Ref<viewTemplateChoices> list = currentList();
  const Variant type = list ? list->chosenType() : Variant();
  const String desc = list ? list->chosenDesc() : String();
  // A template taken from the project's list or the full one also goes into the recently used
  // ones; ways 1, 2 and 5 add nothing there.
  if (currentPrincipalChoice == 3 || currentPrincipalChoice == 4) choices[2]->addFirst(type, desc);
  globTROV::chosenViewKind = type;
  if (dlogData) {
    dlogData->setValue("type", type);
    dlogData->setValue("desc", desc);
  }
  dialogControler::answersIntoTransitData();
}

dialogNewPage::entries dialogNewPage::choiceEntries(const String& name) {
  entries out;
  if (Ref<viewTemplateChoices> list = initChoices(name))
    for (Integer i = 0; i <= list->uBound(); ++i) out.emplace_back(list->thisType(i), list->thisDesc(i));
  return out;
}

void dialogNewPage::setChoiceEntries(const String& name, const entries& entries) {
  Ref<viewTemplateChoices> list = initChoices(name);
  if (!list) return;
  // A list filled while empty keeps its chosen index (the first entry for a new list); a refill of the
  // recent pages chooses nothing.
  if (wayOfList(name) == 1 || !list->empty()) list->clearItems();
  for (const auto& [type, desc] : entries) list->addItem(type, desc);
}

void dialogNewPage::askNewPage(const Ref<uiEvent>& ev) {
  // The returned bag is not kept: the answer is left in globTROV::chosenViewKind.
  askUser(ev, make<someParams>());
}
