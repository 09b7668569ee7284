/*
 * Builds the bars, bands and scroll bars of a study window and then serves the document's calls on
 * them. wire registers a maker under "study", and the building steps fill the members that the
 * later methods read. The toolbar step has to run before the zone bar step, because it empties
 * grpViewNav, which both of them fill. bindToDocument has to follow both, since it reaches the
 * buttons through those members. The makers of the navigation, folder and transfer buttons are
 * virtual, and later methods cast what they find, so a button of another class is passed over.
 */
#include "study/chrome/trovInterface.h"

#include "canvas/btnGroup.h"
#include "canvas/btnPanel.h"
#include "canvas/btnScroller.h"
#include "canvas/btnSeparTool.h"
#include "canvas/btnTool.h"
#include "canvas/theTools.h"
#include "canvas/uiBitmap.h"
#include "canvas/uiList.h"
#include "foundation/generalUtils.h"
#include "framework/documents/btnViewNavigator.h"
#include "framework/documents/qelDocument.h"
#include "framework/documents/winFactory.h"
#include "framework/view/bVContext.h"
#include "menus/btnPanelStyles.h"
#include "menus/btnToolOfPanel.h"
#include "menus/optionalPanel.h"
#include "platform/Strings.h"
#include "study/document/globTROV.h"
#include "study/document/trovDocument.h"
#include "study/pages/trovGroupView.h"
#include "study/pages/trovNavigationHost.h"
#include "study/pages/trovViewNavigator.h"
#include "tools/buttons/btnCutCopyPasteDup.h"
#include "tools/buttons/btnGroupSensible.h"
#include "tools/buttons/btnMenuSpecialEditor.h"
#include "tools/buttons/btnMenuTransfer.h"
#include "tools/buttons/btnNavGroupView.h"
#include "tools/buttons/btnPanelFolders.h"
#include "tools/qelToolUtils.h"
#include "tools/toolCenter.h"
#include "tools/trovFolderNavigPanel.h"

using generalUtils::MU;

namespace {
struct navSlot {
  Integer slot;
  const char* picture;
  const char* tip;
  bool topDisplay;
};
constexpr navSlot navSlots[] = {
    {0, "ico PAGEVIEW Prev", "ro PrevSheet", false}, {1, "ico PAGEVIEW Next", "ro NextSheet", false},
    {2, "ico PAGEVIEW new", "ro NEW!sheet", false},  {4, "ico PAGEVIEW newFolder", "ro NEW!folder", true},
    {5, "ico PAGEVIEW up", "ro up!folder", false},
};

void add(const Ref<btnGroup>& group, const Ref<uiButton>& b) {
  if (b) group->addButton(b, true);
}

// Adds the button to the narrow-hiding row with its optional flag; a button the tools did not make is
// left out, flag and all.
void add(const Ref<btnGroupSensible>& group, const Ref<uiButton>& b, bool optional) {
  // lastIsFacultatif takes no button, so without this return the flag of a nil button would go to
  // the one added before it.
  if (!b) return;
  group->addButton(b, true);
  group->lastIsFacultatif(optional);
}

}  // namespace

void trovInterface::wire() {
  // Each call of the maker returns a new trovInterface with its own groups and panels.
  trovDocument::chromeMakers.add("study", []() -> Ref<qelInterface> { return make<trovInterface>(); });
}

// --- toolbar

void trovInterface::createToolbarPanel() {
  auto toolbox = make<btnGroup>(-1, 0, 1, 3);
  auto tools = make<btnGroupSensible>(-1, 0, 3, 3);
  tools->set(narrowWidth);
  // The rows are filled before the panel is made, because the panel's height is taken from the
  // toolbox: a toolbox 40 high gives a panel of 52. The type of tools selects the btnGroupSensible
  // overload directly.
  initToolpanel(toolbox, tools);
  toolbarPanel = make<btnPanel>(toolbox->height() + 12, true);
  toolbarPanel->add(toolbox);
  toolbarPanel->add(tools);
  toolboxGroup = toolbox;
  toolboxGroup->fixedPartHere();
}

// Reached when the row is known only as a btnGroup. The cast looks at the real type, so a
// btnGroupSensible passed this way still gets the study buttons.
void trovInterface::initToolpanel(const Ref<btnGroup>& toolbox, const Ref<btnGroup>& tools) {
  if (auto sensible = cast<btnGroupSensible>(tools)) {
    initToolpanel(toolbox, sensible);
  } else {
    // Only the study toolbar's own row can hide buttons; a plain row gets the generic buttons.
    qelInterface::initToolpanel(toolbox, tools);
  }
}

void trovInterface::initToolpanel(const Ref<btnGroup>& toolbox, const Ref<btnGroupSensible>& tools) {
  const Ref<rollOverDisplayAble>& tips = winFactory::ROtoptoolDisplay;
  // Clears all six slots. Buttons that initZonePanel had already stored would be lost here, while
  // slot 4, made next, survives that method's later resize.
  grpViewNav.assign(6, nullptr);
  grpViewNav[4] = makeNavButton(4);
  btnFolderTransfer = makeTransferButton();

  toolbox->setMarges(16, 1);
  btnOfFolderPanel = makeFolderTab();
  add(toolbox, btnOfFolderPanel);
  // Read once the folder tab is in the row, and shared through globTROV so that separators made
  // elsewhere match: a row 40 high gives 36.
  globTROV::globSEPARTOOLheight = toolbox->height() - 4;
  const Integer separ = globTROV::globSEPARTOOLheight;
  toolbox->addSpace(8);
  add(toolbox, grpViewNav[4]);
  add(toolbox, btnFolderTransfer);
  add(toolbox, newSeparator(separ, 0));
  // Done after the other buttons are added, so that none of them is placed in front of the tab
  // afterwards.
  if (btnOfFolderPanel) toolbox->bringToFront(btnOfFolderPanel);

  tools->setMarges(16, 1);
  btnBIU = chromeButtons::button("BIU", nullptr);
  // In this row the last argument tells whether the button may be dropped in a narrow window:
  // false keeps it, true makes it optional.
  add(tools, btnBIU, false);
  add(tools, newSeparator(separ, 0), true);
  // Undo and redo are the buttons a pupil needs most: they stay in a narrow window too.
  add(tools, chromeButtons::button("UNDO", tips), false);
  add(tools, chromeButtons::button("REDO", tips), false);
  add(tools, newSeparator(separ, 0), false);
  for (const char* code : {"CUT", "COPY", "PASTE", "CLEAR"})
    add(tools, chromeButtons::button(code, tips), false);
  add(tools, newSeparator(separ, 0), true);
  // The marker file is looked at for every window, so that an author can drop it in while the program runs.
  globTROV::superEditorMode = btnMenuSpecialEditor::wanted();
  // The mode was refreshed just above, so the button's presence matches the flag that the rest of
  // the program reads.
  if (globTROV::superEditorMode) add(tools, btnMenuSpecialEditor::create(tips), false);
  add(tools, make<btnCutCopyPasteDup>(6, tips), true);
  add(tools, make<btnCutCopyPasteDup>(7, tips), true);
  add(tools, newSeparator(separ, 0), false);

  btnOfStylePanel = btnPanelStyles::create(tips, nullptr);
  btnOfStylePanel->myGroup = Ref<btnGroup>(tools);
  add(tools, btnOfStylePanel, false);
  // An unset hook and a hook that returns nil both lead to the fallback tab below, so
  // btnOfSearchPanel is set on either path.
  btnOfSearchPanel = newSearchTab ? newSearchTab(tips) : nullptr;
  if (!btnOfSearchPanel) {
    btnOfSearchPanel =
        make<btnToolOfPanel>(nullptr, "tool", "ico SEARCH2", true, false, nullptr, tips, MU("ro findText"));
    // The panel is attached before constructorFinish is called on the tab.
    btnOfSearchPanel->stylesPanel = make<optionalPanel>(0, 0, 1, 1);
    btnOfSearchPanel->constructorFinish(225, 3, nullptr, "TOPTOOLTAB");
  }
  btnOfSearchPanel->myGroup = Ref<btnGroup>(tools);
  add(tools, btnOfSearchPanel, false);
  btnOfPrintPanel = chromeButtons::button("PRINT", tips);
  add(tools, btnOfPrintPanel, false);
}

// --- zone bar

void trovInterface::createZonebarPanel(Integer height) {
  zonebarGroup = make<btnGroup>(0, 1, 1, 1);
  viewbarGroup = make<btnGroup>(0, 1, 2, 1);
  funkyGroup = make<btnGroup>(-1, 1, 3, 1);
  // viewbarGroup is not passed on: it joins the panel empty and waits for the document to fill it.
  initZonePanel(zonebarGroup, funkyGroup);
  zonebarPanel = make<btnPanel>(height + 14, false);
  zonebarPanel->add(viewbarGroup);
  zonebarPanel->add(zonebarGroup);
  zonebarPanel->add(funkyGroup);
}

// Only the right group receives buttons here. The navigation buttons are made and stored in
// grpViewNav without joining a group, because the document lays them out.
void trovInterface::initZonePanel(const Ref<btnGroup>& left, const Ref<btnGroup>& right) {
  const Ref<rollOverDisplayAble>& tips = winFactory::RObottoolDisplay;
  left->setMarges(16, 0);
  // Growing keeps what the toolbar step stored in slot 4, and makes the indexing below valid even
  // when the vector is still empty.
  if (grpViewNav.size() < 6) grpViewNav.resize(6);
  for (Integer slot : {0, 1, 2, 5}) grpViewNav[size_t(slot)] = makeNavButton(slot);
  // The gap keeps each position equal to its command slot, so "up" stays at 5.
  grpViewNav[3] = nullptr;
  add(right, chromeButtons::toolButton("mode CENTEROBJ", Ref<uiSprite>(qelToolUtils::theToolCentering), tips,
                                       MU("ro pan2objet")));
  add(right, chromeButtons::toolButton("mode PAN", theTools::theToolPanning, tips, MU("ro nav")));
  add(right, chromeButtons::button("CENTER", tips));
  add(right, chromeButtons::button("ZOOM", tips));
}

// --- bands and bars

void trovInterface::initOptionalPanels() {
  // The first number is 0 for the top and bottom bands and 1 for the left and right ones; the
  // second picks the side within the pair. The array index must stay 0 top, 1 bottom, 2 left, 3
  // right, as getOptionalInternalPanel counts them.
  optionalPanels[0] = make<optionalInternalPanel>(0, 0, 0, String());
  optionalPanels[1] = make<optionalInternalPanel>(0, 1, 0, String());
  optionalPanels[2] = make<optionalInternalPanel>(1, 0, 0, "fond panelLined v");
  optionalPanels[3] = make<optionalInternalPanel>(1, 1, 0, "fond panelLined v");
}

void trovInterface::initInstallAllParts(const Ref<uiList>& list) {
  // The bands enter the list as bottom, top, left, right, which differs from their index order.
  for (size_t i : {1, 0, 2, 3}) list->addBlindly(optionalPanels[i]);
}

void trovInterface::initScrollers() {
  auto h = make<btnScroller>(nullptr, 110, 110, 0, "v");
  viewScroller[0] = h;
  // Without the bar's picture the thickness stays at its default.
  if (h->picFond && h->picFond->pic) scrollerDim = h->picFond->pic->Height();
  viewScroller[1] = make<btnScroller>(nullptr, 90, 90, 1, "v");
}

// --- parts made by neighbours

Ref<btnTool> trovInterface::makeNavButton(Integer slot) {
  return btnNavGroupView::create(slot);
}

// The first argument is ignored: every top page gets the same class of tab, told apart by word,
// label and page.
Ref<btnViewNavigator> trovInterface::makeNavigatorTab(Integer, const Ref<qelDocument>& doc,
                                                      const String& word, const String& label,
                                                      const Ref<qelView>& page) {
  return make<trovViewNavigator>(doc, word, label, page);
}

Ref<btnTool> trovInterface::makeFolderTab() {
  return btnPanelFolders::create(winFactory::ROtoptoolDisplay);
}

Ref<btnTool> trovInterface::makeTransferButton() {
  return make<btnMenuTransfer>(winFactory::ROtoptoolDisplay);
}

// Gives the document only to parts that exist at the time of the call, so a button made afterwards
// has to be bound by another call. The empty slot 3 fails the cast and is skipped.
void trovInterface::bindToDocument(const Ref<qelDocument>& doc) {
  for (const Ref<btnTool>& b : grpViewNav)
    if (auto nav = cast<btnNavGroupView>(b)) nav->myDoc = doc;
  if (auto tab = cast<btnPanelFolders>(btnOfFolderPanel))
    if (Ref<trovFolderNavigPanel> panel = tab->folderPanel()) panel->myDoc = doc;
  if (auto move = cast<btnMenuTransfer>(btnFolderTransfer)) move->myDoc = doc;
}

// Does nothing when the tab is missing, is of another class or has no panel yet.
void trovInterface::folderPanelScrollToActual(const Ref<uiEvent>& ev) {
  if (auto tab = cast<btnPanelFolders>(btnOfFolderPanel))
    if (Ref<trovFolderNavigPanel> panel = tab->folderPanel()) panel->scrollToActual(ev);
}

void trovInterface::drawPageCounter(const Ref<trovGroupView>& index, const Ref<uiEvent>& ev,
                                    const Ref<uiSprite>& space, const Ref<bGraphics>& view,
                                    const Ref<bGraphics>& finder) {
  // The gap must be a btnSeparTool, the class newSeparator makes, because its keepCtxX is handed
  // to the index. With any other sprite nothing is drawn.
  auto gap = cast<btnSeparTool>(space);
  if (index && gap) index->drawNavigator(ev, gap, gap->keepCtxX, view, finder);
}

void trovInterface::updateNavigator(bool notAStudyPage, const Ref<trovNavigationHost>& doc) {
  std::vector<Ref<btnNavGroupView>> slots;
  // Failed casts are pushed as nil rather than skipped, so positions still equal slots: index 3 is
  // nil and "up" remains at 5.
  for (const Ref<btnTool>& b : grpViewNav) slots.push_back(cast<btnNavGroupView>(b));
  btnNavGroupView::updateNavigator(slots, notAStudyPage, doc);
}

// Defined here because the header only declares btnPanelStyles, and converting it to
// btnToolOfPanel needs the full class.
Ref<btnToolOfPanel> trovInterface::stylePanelTab() {
  return btnOfStylePanel;
}

Ref<btnTool> trovInterface::newSeparator(Integer height, Integer width) {
  return make<btnSeparTool>(height, width);
}
