#pragma once
// The chrome of a study document's window: the toolbar with the folder tab, the new-index and move-pages
// buttons at the left and, at the right, the text-style, undo, edit, style-copy, panel and print buttons
// (the optional ones dropped while the window is narrower than 1000 pixels); the zone bar with the page
// tabs at the left (the document puts them there), the page-navigation buttons in the centre (the
// document lays them out) and the centring, pan and zoom controls at the right; four side bands and two
// scroll bars. The page-navigation buttons are kept by command slot in grpViewNav: 0 previous page,
// 1 next page, 2 new page, 3 empty, 4 new index, 5 up one index.

#include <functional>
#include <vector>

#include "framework/documents/panelTabsABLE.h"
#include "framework/documents/qelInterface.h"
#include "study/pages/trovChromeABLE.h"

class btnGroupSensible;
class btnPanelStyles;
class btnToolOfPanel;
class btnViewNavigator;
class trovGroupView;
class trovNavigationHost;
class qelDocument;

class trovInterface : public qelInterface, public panelTabsABLE, public trovChromeABLE {
 public:
  // The study chrome's wiring: lends the study document its chrome's maker.
  static void wire();

  // The minimum canvas width at which the toolbar shows its optional buttons.
  static constexpr Integer narrowWidth = 1000;

  // By command slot, resized to 0-5 by the toolbar step; slot 3 stays empty.
  std::vector<Ref<btnTool>> grpViewNav;
  // The zone bar's centre group; the document fills it.
  Ref<btnGroup> viewbarGroup;
  Ref<btnTool> btnOfFolderPanel;
  Ref<btnToolOfPanel> btnOfSearchPanel;
  Ref<uiButton> btnOfPrintPanel;
  Ref<btnPanelStyles> btnOfStylePanel;
  Ref<btnTool> btnFolderTransfer;

  // The toolbar's search and style panel tabs, for the Find and Show Style Panel commands.
  Ref<btnToolOfPanel> searchPanelTab() override { return btnOfSearchPanel; }
  Ref<btnToolOfPanel> stylePanelTab() override;

  std::vector<Ref<btnTool>>& navButtons() override { return grpViewNav; }
  Ref<btnGroup> viewBar() override { return viewbarGroup; }
  Ref<btnTool> transferButton() override { return btnFolderTransfer; }

  // --- Building steps
  void createToolbarPanel() override;
  // The study toolbar uses the second form only.
  void initToolpanel(const Ref<btnGroup>& toolbox, const Ref<btnGroup>& tools) override;
  virtual void initToolpanel(const Ref<btnGroup>& toolbox, const Ref<btnGroupSensible>& tools);
  void createZonebarPanel(Integer height) override;
  void initZonePanel(const Ref<btnGroup>& left, const Ref<btnGroup>& right) override;
  void initOptionalPanels() override;
  void initInstallAllParts(const Ref<uiList>& list) override;
  void initScrollers() override;

  // --- Parts made by neighbours
  // The page-navigation button of a slot (0, 1, 2, 4 or 5), with its picture and tip.
  virtual Ref<btnTool> makeNavButton(Integer slot);
  // The zone-bar tab of one top page (0 work management, 1 content pages, 2 self-test) standing for the
  // page in the document.
  Ref<btnViewNavigator> makeNavigatorTab(Integer which, const Ref<qelDocument>& doc, const String& word,
                                         const String& label, const Ref<qelView>& page) override;
  // The toolbar tab of the folder navigation panel.
  virtual Ref<btnTool> makeFolderTab();
  // The move-pages button.
  virtual Ref<btnTool> makeTransferButton();
  // Hands the document to the navigation buttons, the folder panel and the move-pages button.
  void bindToDocument(const Ref<qelDocument>& doc) override;
  // Asks the folder navigation panel to scroll to the page shown; ev may be nil.
  void folderPanelScrollToActual(const Ref<uiEvent>& ev) override;
  // Sets which page-navigation buttons take clicks for the page the document now shows.
  void updateNavigator(bool notAStudyPage, const Ref<trovNavigationHost>& doc) override;
  // Has the index draw its page counter into the view bar's gap.
  void drawPageCounter(const Ref<trovGroupView>& index, const Ref<uiEvent>& ev, const Ref<uiSprite>& space,
                       const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  // A separator of the bars: below 1 wide the 12-pixel handle, else a blank space of that width.
  static Ref<btnTool> newSeparator(Integer height, Integer width);

  // The search tab and its panel: the panels layer above this one lends the maker at start-up; without
  // one the tab opens an empty band.
  static inline std::function<Ref<btnToolOfPanel>(const Ref<rollOverDisplayAble>& tips)> newSearchTab;
};
