/*
 * Fills the toolbar and the zone bar, each from a left and a right group of buttons, and makes the
 * side bands and scroll bars. The create methods make the groups, have the matching init method
 * fill them, then put them in a panel. Buttons that the document or the page needs later stay in
 * fields. Once the zone bar exists, synchronizeScrollers measures its two groups again to fit the
 * today label between them.
 */
#include "planner/trovAgendaInterface.h"

#include <algorithm>

#include "canvas/btnGroup.h"
#include "canvas/btnPanel.h"
#include "canvas/btnScroller.h"
#include "canvas/btnSeparTool.h"
#include "canvas/theTools.h"
#include "canvas/uiList.h"
#include "foundation/generalUtils.h"
#include "foundation/mathAndGraphics.h"
#include "framework/documents/winFactory.h"
#include "planner/btnAddKBmenu.h"
#include "planner/btnToolBigLabel.h"
#include "tools/qelToolUtils.h"
#include "tools/toolCenter.h"

using generalUtils::MU;
using mathAndGraphics::HSB;

namespace {
// A nil button is skipped, so a button that could not be made leaves no empty entry in the group.
void addTo(const Ref<btnGroup>& group, const Ref<uiButton>& b) {
  if (b) group->addButton(b, true);
}

Ref<btnTool> commandButton(const String& picture, const String& tip) {
  return make<btnTool>(nullptr, "tool", picture, false, false, nullptr, winFactory::ROtoptoolDisplay,
                       MU(tip));
}
}  // namespace

void trovAgendaInterface::createToolbarPanel() {
  auto left = make<btnGroup>(-1, 0, 1, 3);
  auto right = make<btnGroup>(-1, 0, 3, 3);
  initToolpanel(left, right);
  // The panel's height comes from the left group, so initToolpanel has to fill the groups first.
  toolbarPanel = make<btnPanel>(left->height() + 12, true);
  toolbarPanel->add(left);
  toolbarPanel->add(right);
  toolboxGroup = left;
  toolboxGroup->fixedPartHere();
}

void trovAgendaInterface::initToolpanel(const Ref<btnGroup>& left, const Ref<btnGroup>& right) {
  const Ref<rollOverDisplayAble>& tips = winFactory::ROtoptoolDisplay;
  // This field holds the subjects menu button, which the document passes to the page as btnKB; the
  // new-project command is btnAddMatWk. It is made here, but its place in the bar is set by the
  // addTo further down.
  btnAddSchWk =
      make<btnAddKBmenu>(nullptr, "tool", "ico ADDMATWK", false, false, nullptr, tips, MU("ro addTROV"));
  left->setMarges(16, 1);
  btnConfigAgenda = make<btnToolBigLabel>(nullptr, "tool", "ico CONFIGAGENDA", false, false, nullptr, tips,
                                          MU("ro configAgenda2"));
  btnConfigAgenda->makeItBig(MU("tw agenda"), 3, 32, true, HSB(105, 22, 100), HSB(120, 59, 24));
  addTo(left, btnConfigAgenda);
  btnConfigWork = commandButton("ico CONFIGWORK", "ro configWork");
  addTo(left, btnConfigWork);
  // Measured once the two settings buttons are in, and 4 less than the group's height then. The
  // right group's separators use the same value, so both halves of the bar match.
  const Integer s = left->height() - 4;
  addTo(left, make<btnSeparTool>(s, 0));
  addTo(left,
        chromeButtons::toolButton("ico ADDNOTEdrab", qelToolUtils::theToolNotetaking, tips, MU("ro note")));
  addTo(left, make<btnSeparTool>(s, 0));
  addTo(left, btnAddSchWk);
  btnAddMatWk = commandButton("ico ADDSCHWK", "ro addschwk");
  addTo(left, btnAddMatWk);
  addTo(left, make<btnSeparTool>(s, 0));
  addTo(left, chromeButtons::toolButton("mode SELECT", theTools::theToolSelecting, tips, MU("ro select")));
  addTo(left, chromeButtons::toolButton("mode TEXT", theTools::theToolEditing, tips, MU("ro text")));

  right->setMarges(16, 1);
  btnBIU = chromeButtons::button("BIU", nullptr);
  addTo(right, btnBIU);
  addTo(right, make<btnSeparTool>(s, 0));
  addTo(right, chromeButtons::button("UNDO", tips));
  addTo(right, chromeButtons::button("REDO", tips));
  addTo(right, make<btnSeparTool>(s, 0));
  for (const char* code : {"CUT", "COPY", "PASTE", "CLEAR"}) addTo(right, chromeButtons::button(code, tips));
}

void trovAgendaInterface::createZonebarPanel(Integer height) {
  zonebarGroup = make<btnGroup>(0, 1, 1, 1);
  auto right = make<btnGroup>(-1, 1, 3, 1);
  // Kept because synchronizeScrollers needs this group's margin and width to know where the today
  // label must end.
  funkyGroup = right;
  initZonePanel(zonebarGroup, right);
  zonebarPanel = make<btnPanel>(height + 14, false);
  zonebarPanel->add(zonebarGroup);
  zonebarPanel->add(right);
}

void trovAgendaInterface::initZonePanel(const Ref<btnGroup>& left, const Ref<btnGroup>& right) {
  const Ref<rollOverDisplayAble>& tips = winFactory::RObottoolDisplay;
  // The today label shows no tip.
  btnAboutToday = make<btnToolBigLabel>(nullptr, "tool", "mode CENTER", false, false, nullptr);
  btnAboutToday->makeItBig(MU("today is"), 1, 32, false, HSB(45, 5, 100), HSB(120, 29, 44));
  addTo(left, btnAboutToday);
  addTo(right, chromeButtons::toolButton("mode CENTEROBJ", Ref<uiSprite>(qelToolUtils::theToolCentering),
                                         tips, MU("ro pan2objet")));
  addTo(right, chromeButtons::toolButton("mode PAN", theTools::theToolPanning, tips, MU("ro nav")));
  addTo(right, chromeButtons::button("CENTER", tips));
  addTo(right, chromeButtons::button("ZOOM", tips));
  right->setMarges(54, 1);
}

// The document takes the month panel's band by its index, 2, so the order of the slots matters.
// That band starts at 216 and the other three at 0.
void trovAgendaInterface::initOptionalPanels() {
  optionalPanels[0] = make<optionalInternalPanel>(0, 0, 0, String());
  optionalPanels[1] = make<optionalInternalPanel>(0, 1, 0, String());
  optionalPanels[2] = make<optionalInternalPanel>(1, 0, 216, "fond panelPlain v");
  optionalPanels[3] = make<optionalInternalPanel>(1, 1, 0, "fond panelLined v");
}

void trovAgendaInterface::initInstallAllParts(const Ref<uiList>& list) {
  // The bands enter the list with 1 ahead of 0, not in index order. initOptionalPanels must have
  // filled the four slots by then.
  for (size_t i : {1, 0, 2, 3}) list->addBlindly(optionalPanels[i]);
}

void trovAgendaInterface::initScrollers() {
  viewScroller[0] = make<btnScroller>(nullptr, 90, 90, 0, "v");
  viewScroller[1] = make<btnScroller>(nullptr, 90, 90, 1, "v");
}

void trovAgendaInterface::synchronizeScrollers(const Ref<qelView>& view, bool keepViewMetrics) {
  qelInterface::synchronizeScrollers(view, keepViewMetrics);
  // Any of the three may still be nil before the zone bar is built, and there is no label to fit
  // then.
  if (!btnAboutToday || !zonebarGroup || !funkyGroup) return;
  // Both groups stand on the zone bar, as wide as the window: the left one from its margin, the right
  // one up to its own.
  const Integer labelStart = zonebarGroup->outMargeX + btnAboutToday->labelLeft();
  const Integer rightStart = width - funkyGroup->outMargeX - funkyGroup->width();
  // For example, with a window 1000 wide, a right group 200 wide with a margin of 54, a label
  // starting at 60 and bigMargX at 10, rightStart is 746 and the room is 746 - 12 - 60 + 10 + 5 =
  // 689.
  const Integer room = rightStart - todayGap - labelStart + btnAboutToday->bigMargX + 5;
  // In a narrow window the right group can begin before the label does, which makes the room zero
  // or negative; the label then gets 1.
  btnAboutToday->setLabelRoom(std::max<Integer>(1, room));
}
