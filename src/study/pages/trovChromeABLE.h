#pragma once
// What a study document and its index pages ask of the study window's chrome, which stands above the tools
// whose buttons it carries: the page-navigation buttons by command slot, the zone bar's centre group, the
// move-pages button, the zone-bar tabs of the top pages, and the updates the navigation needs.

#include <vector>

#include "platform/Object.h"

class bGraphics;
class btnGroup;
class btnTool;
class btnViewNavigator;
class qelDocument;
class qelView;
class trovGroupView;
class trovNavigationHost;
class uiEvent;
class uiSprite;

class trovChromeABLE {
 public:
  virtual ~trovChromeABLE() = default;
  // By command slot: 0 previous page, 1 next page, 2 new page, 3 empty, 4 new index, 5 up one index.
  virtual std::vector<Ref<btnTool>>& navButtons() = 0;
  // The zone bar's centre group, which the document fills.
  virtual Ref<btnGroup> viewBar() = 0;
  virtual Ref<btnTool> transferButton() = 0;
  // The zone-bar tab of one top page (0 work management, 1 content pages, 2 self-test) standing for the
  // page in the document.
  virtual Ref<btnViewNavigator> makeNavigatorTab(Integer which, const Ref<qelDocument>& doc,
                                                 const String& word, const String& label,
                                                 const Ref<qelView>& page) = 0;
  // Hands the document to the navigation buttons, the folder panel and the move-pages button.
  virtual void bindToDocument(const Ref<qelDocument>& doc) = 0;
  // Asks the folder navigation panel to scroll to the page shown; ev may be nil.
  virtual void folderPanelScrollToActual(const Ref<uiEvent>& ev) = 0;
  // Sets which page-navigation buttons take clicks for the page the document now shows.
  virtual void updateNavigator(bool notAStudyPage, const Ref<trovNavigationHost>& doc) = 0;
  // Has the index draw its page counter into the view bar's gap.
  virtual void drawPageCounter(const Ref<trovGroupView>& index, const Ref<uiEvent>& ev,
                               const Ref<uiSprite>& space, const Ref<bGraphics>& view,
                               const Ref<bGraphics>& finder) = 0;
};
