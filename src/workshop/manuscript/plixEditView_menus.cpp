// The manuscript's two menus (elastickers, paragraph styles), its toolbar list and the linking-words
// dialog's opening and closing.

#include <vector>

#include "canvas/theTools.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "canvas/uiList.h"
#include "foundation/generalUtils.h"
#include "foundation/trace.h"
#include "framework/documents/qelInterface.h"
#include "framework/documents/winFactory.h"
#include "framework/undo/undos.h"
#include "menus/menuAnchor.h"
#include "menus/menuPopupSection.h"
#include "menus/menuPopupText.h"
#include "platform/Wait.h"
#include "store/ddDepot.h"
#include "study/document/plixDocument.h"
#include "study/records/globElastikers.h"
#include "tools/qelToolUtils.h"
#include "workshop/draw/btnMagicHat.h"
#include "workshop/draw/globPlan.h"
#include "workshop/draw/rewoDialog.h"
#include "workshop/lists/plixElastiPlan.h"
#include "workshop/lists/plixPlanView.h"
#include "workshop/manuscript/btnMenuElastickers.h"
#include "workshop/manuscript/btnMenuStyles.h"
#include "workshop/manuscript/btnRewo.h"
#include "workshop/manuscript/plixEditView.h"
#include "workshop/manuscript/plixElasticker.h"
#include "workshop/manuscript/plixPage.h"

namespace {
// Height of the gap between the free and the plan elastickers, and the space between two items.
constexpr double plixMenusGapH = 9;
constexpr double plixMenusSpace = 2;
}  // namespace

// The anchor gets the menuList reference itself, so menuList must exist before this runs, and
// prepareElasMenu clears and refills that list in place: a new list put in menuList would leave
// the anchor showing the old one.
void plixEditView::buildMenusAndDialogs() {
  rewoMenu = rewoDialog::create(selfRef(this));
  menuElas = make<menuAnchor>(Ref<menuPopupTriggable>(selfRef(this)));
  menuElas->items = menuList;
  sectionList = make<menuPopupSection>();
}

// The sprite in the event tells which button asked. An event without a sprite, or from any other
// sprite, opens nothing and gives false.
bool plixEditView::popupShow(const Ref<uiEvent>& ev, double x, double y) {
  if (!ev || !ev->sp) return false;
  if (btnMenu && ev->sp == Ref<uiSprite>(btnMenu)) {
    prepareElasMenu(ev);
    return menuElas->popupShow(ev, x, y);
  }
  if (btnStyles && ev->sp == Ref<uiSprite>(btnStyles)) return menuStyles && menuStyles->popupShow(ev, x, y);
  return false;
}

// The plan's elastickers are made again only when prepMenuNeeded is set, but the menu list and its
// layout are redone at each opening, because elastickers may have been placed or removed in
// between.
void plixEditView::prepareElasMenu(const Ref<uiEvent>& ev) {
  if (prepMenuNeeded) preparePlanList(ev);
  prepMenuNeeded = false;
  menuList->spList.clear();
  // Placed elastickers stay in userList wherever they stand; one not placed stays only at index 0
  // or 1. The index does not advance after an erase, as the next entry has moved into its place.
  // With A placed and B, C, D free, A is kept, B goes into the menu, C and D are erased, and the
  // loop below makes one more.
  for (Integer i = 0; i <= userList->uBound();) {
    Ref<uiSprite> e = userList->getBlindly(i);
    if (elasLIST->has(e) >= 0) {
      ++i;
    } else if (i <= 1) {
      menuList->addBlindly(e);
      ++i;
    } else {
      userList->spList.erase(userList->spList.begin() + i);
    }
  }
  // The spare ones get their store record only when chosen, so that the file never keeps elastickers
  // that no page holds.
  while (menuList->uBound() < 1) {
    // uBound is the last index, so the loop runs until the menu holds two free elastickers.
    Ref<plixElasticker> e = plixElasticker::create(selfRef(this));
    // The page must be set before linkStuff, which works out the location from it. No locator is
    // given, since the elasticker is not anchored yet.
    e->prepareNew(thePage, nullptr);
    e->linkStuff();
    userList->addBlindly(e);
    menuList->addBlindly(e);
  }
  menuList->addBlindly(sectionList);
  // planList may date from an earlier opening, so those placed since then are left out here.
  for (const Ref<uiSprite>& e : planList->spList)
    if (elasLIST->has(e) < 0) menuList->addBlindly(e);
  const double w = globElastikers::siderWratio * double(thePage ? thePage->maxWidth : 0);
  const double h = globElastikers::siderH;
  double y = 0;
  // Stacks the items downwards. With h 20 the free ones stand at 0 and 22, the gap starts at 44
  // with its section at 48.5, and the first plan elasticker stands at 55.
  for (const Ref<uiSprite>& sp : menuList->spList) {
    if (Ref<plixElasticker> e = cast<plixElasticker>(sp)) {
      // From here on the elasticker passes its mouse events to this menu.
      e->answersTo(menuElas->menu);
      e->reset(0, 0, w, h);
      // Called for its effect: it copies the size just given by reset into menubounds, whose width
      // and height the next line reads back.
      e->getBounds();
      e->menubounds->becomes(0, y, e->menubounds->w(), e->menubounds->h());
      y += h + plixMenusSpace;
    } else {
      sectionList->y = y + plixMenusGapH / 2;
      y += plixMenusGapH + plixMenusSpace;
    }
  }
}

// The old list is emptied before the plan is looked up, so a document without a plan offers no
// plan elastickers.
void plixEditView::preparePlanList(const Ref<uiEvent>& ev) {
  planList->spList.clear();
  Ref<plixDocument> doc = cast<plixDocument>(undos::getDocument(ev));
  Ref<plixPlanView> plan = doc ? cast<plixPlanView>(doc->planView) : nullptr;
  if (!plan || !plan->content().objects()) return;
  // Runs parallel to elasLIST, so an index found here is also an index there. Zero stands for an
  // elasticker tied to nothing, which is why an item number of 0 is never matched.
  std::vector<Integer> tiedTo;
  tiedTo.reserve(size_t(elasLIST->uBound() + 1));
  for (const Ref<uiSprite>& sp : elasLIST->spList) {
    Ref<plixElasticker> e = cast<plixElasticker>(sp);
    tiedTo.push_back(e && e->elastiPlanID ? e->elastiPlanID->no : 0);
  }
  // Sorting comes first, because the count and elasticK below both rely on the sorted index.
  plan->sortElastiPlan();
  const Integer n = Integer(plan->elasINDEX.size());
  for (Integer i = 0; i < n; ++i) {
    Ref<plixElastiPlan> item = cast<plixElastiPlan>(plan->content().objects()->getBlindly(plan->elasticK(i)));
    if (!item) continue;
    const Integer no = item->privID ? item->privID->no : 0;
    Integer k = -1;
    for (Integer j = 0; j < Integer(tiedTo.size()) && k < 0; ++j)
      if (no != 0 && tiedTo[size_t(j)] == no) k = j;
    Ref<plixElasticker> e;
    if (k < 0) {
      e = plixElasticker::create(selfRef(this), item->privID);
      e->prepareNew(thePage, nullptr);
      e->linkStuff();
      planList->addBlindly(e);
    } else {
      // The item already has its elasticker on the page: it is not offered again, only fetched to
      // take the item's colour.
      e = cast<plixElasticker>(elasLIST->getBlindly(k));
    }
    // Done after linkStuff, which may replace the colour object by a stored one and makes the veil
    // from it. A zone outside the colour table leaves the colour as it is.
    if (e && item->zone >= 0 && item->zone < Integer(globPlan::sectionColor.size()))
      e->setMyColor(globPlan::sectionColor[size_t(item->zone)]);
    Wait::backgroundYield();
  }
}

// An elasticker becomes the floating one and switches to its tool, a text item runs a style
// command, and anything else, null included, goes back to the editing tool and releases both
// buttons.
void plixEditView::popupSelect(const Ref<uiEvent>& ev, const Ref<menuPopup>&,
                               const Ref<menuPopupable>& item) {
  if (Ref<plixElasticker> e = cast<plixElasticker>(item)) {
    setFloatSticker(e);
    // One that already has an identifier keeps it, so choosing it again makes no second record.
    if (!e->privID) newIDforObject(e);
    toolForce(ev, qelToolUtils::theToolElasticker);
    return;
  }
  if (Ref<menuPopupText> choice = cast<menuPopupText>(item)) {
    const String& key = choice->myKey;
    if (thePage) {
      // Keys and style numbers run in opposite directions: "1" applies 2, "2" applies 1 and "3"
      // applies 0.
      if (key == "1") thePage->styleApplySpecial(ev, 2);
      if (key == "2") thePage->styleApplySpecial(ev, 1);
      if (key == "3") thePage->styleApplySpecial(ev, 0);
      if (key == "4") thePage->styleApplyPageBreak(ev);
    }
    if (key == "5") modifyStylesShow(ev);
    if (btnStyles) btnStyles->state = 0;
    toolForce(ev, theTools::theToolEditing);
    return;
  }
  toolForce(ev, theTools::theToolEditing);
  if (btnStyles) btnStyles->state = 0;
  if (btnMenu) btnMenu->state = 0;
}

// The button list is shared through the window's interface under one name: the first view to ask
// builds and registers it, and later ones take their buttons out of it. Without an interface the
// view builds a list of its own.
bool plixEditView::createMyButtons(const Ref<uiEvent>& ev) {
  Ref<uiCanvas> stage = ev ? ev->stage.lock() : nullptr;
  Ref<qelInterface> chrome = stage ? cast<qelInterface>(stage->theInterface) : nullptr;
  myButtons = chrome ? chrome->getCustomButtonsList("manuscrit") : nullptr;
  if (!myButtons) {
    Ref<plixEditView> self = selfRef(this);
    // The button keeps the callback and the view keeps the button, so a strong reference in the
    // callback would close a cycle and neither would be freed.
    WeakRef<plixEditView> weak = self;
    const Ref<rollOverDisplayAble> display = winFactory::ROtoptoolDisplay;
    btnMenu = make<btnMenuElastickers>(self, display);
    btnStyles = make<btnMenuStyles>(
        thePage,
        [weak](const Ref<uiEvent>& e, double x, double y) {
          Ref<plixEditView> v = weak.lock();
          return v && v->popupShow(e, x, y);
        },
        display);
    rewoBtn = make<btnRewo>(self, display);
    myButtons = make<uiList>();
    myButtons->addBlindly(make<btnMagicHat>(display));
    myButtons->addBlindly(rewoBtn);
    // The empty entries count as places. The order is hat, linking words, empty, note,
    // elastickers, empty, styles, and the reuse branch below fetches its buttons by the indexes 1,
    // 4 and 6; any change here must be made there too.
    myButtons->addBlindly(nullptr);
    myButtons->addBlindly(qelToolUtils::newBtnForTool("ico NEWNOTE", qelToolUtils::theToolNotetaking, display,
                                                      generalUtils::MU("ro note")));
    myButtons->addBlindly(btnMenu);
    myButtons->addBlindly(nullptr);
    myButtons->addBlindly(btnStyles);
    if (chrome) chrome->setCustomButtonsList("manuscrit", myButtons);
  } else {
    trace::put("plixEditView : getting a common myButton list!!");
    rewoBtn = cast<btnRewo>(myButtons->getBlindly(1));
    btnMenu = cast<btnMenuElastickers>(myButtons->getBlindly(4));
    btnStyles = cast<btnMenuStyles>(myButtons->getBlindly(6));
  }
  return true;
}

void plixEditView::marqRelaShow(const Ref<uiEvent>& ev) {
  Ref<uiCanvas> canvas = ev ? ev->stage.lock() : nullptr;
  if (!canvas || !rewoMenu) return;
  canvas->showDialog(rewoMenu);
  rewoMenu->open(ev);
  mustRedraw(ev, 0);
}

// Showing a null dialog takes the current one down. The button is released and a redraw asked for
// even when the event has no canvas.
void plixEditView::marqRelaSelect(const Ref<uiEvent>& ev) {
  if (Ref<uiCanvas> canvas = ev ? ev->stage.lock() : nullptr) canvas->showDialog(nullptr);
  if (rewoBtn) rewoBtn->state = 0;
  mustRedraw(ev, 0);
}
