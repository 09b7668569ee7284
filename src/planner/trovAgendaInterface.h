#pragma once
// The chrome of a planner window: a toolbar with the planner's own commands (settings with its big
// "PLANNER" label, project dates, note, subjects menu, new project, select and text tools) and the editing
// buttons, a zone bar with the big "Today's date: " label button and the navigation controls, four side
// bands (the left one hosts the month navigation panel) and two scroll bars. It only builds and lays out:
// its command buttons send their commands to the page shown, the planner page.

#include "framework/documents/qelInterface.h"

class btnAddKBmenu;
class btnToolBigLabel;

class trovAgendaInterface : public qelInterface {
 public:
  Ref<btnTool> btnAddMatWk;
  Ref<btnAddKBmenu> btnAddSchWk;
  Ref<btnToolBigLabel> btnConfigAgenda;
  Ref<btnTool> btnConfigWork;
  Ref<btnToolBigLabel> btnAboutToday;

  void initToolpanel(const Ref<btnGroup>& left, const Ref<btnGroup>& right) override;
  void initZonePanel(const Ref<btnGroup>& left, const Ref<btnGroup>& right) override;
  void initOptionalPanels() override;
  void initInstallAllParts(const Ref<uiList>& list) override;
  void initScrollers() override;
  void createZonebarPanel(Integer height) override;
  void createToolbarPanel() override;
  // Also fits the today label between its icon and the zone bar's right group.
  void synchronizeScrollers(const Ref<qelView>& view, bool keepViewMetrics) override;

  // The space kept between the today label's end and the zone bar's right group.
  static constexpr Integer todayGap = 12;
};
