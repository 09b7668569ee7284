#pragma once
// A zone-bar tab of a study window standing for one of the document's three top pages: the
// work-management page, the content pages or the self-test page. The tab of the page on show is drawn
// with its halo and takes no click; while a dialog is up every tab lies flat and takes none. The
// content-pages tab shows the page last worked on rather than the top index, and draws the open index's
// page counter into the view bar at each of its draws.

#include "framework/documents/btnViewNavigator.h"

class qelDocument;
class qelView;
class trovNavigationHost;

class trovViewNavigator : public btnViewNavigator {
 public:
  // The tab on the document's window chrome; word names both the tab's pictures and its shadow.
  trovViewNavigator(const Ref<qelDocument>& doc, const String& word, const String& rollOver,
                    const Ref<qelView>& view);
  trovViewNavigator(const Ref<qelDocument>& doc, const String& word, const String& shadow,
                    const String& rollOver, const Ref<qelView>& view);

  // The page the tab shows; nil when none was given.
  Ref<qelView> myView;
  // Weak: the document owns the chrome that owns the tab.
  WeakRef<qelDocument> myDoc;
  // True until the content-pages tab has once found a sub-index to show.
  bool firstShow = true;

  void checkInactive(const Ref<uiEvent>& ev) override;
  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  // Shows the tab's page in myDoc, else in the document of the event's window.
  void action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) override;
  // Nothing for a nil document.
  virtual void showView(const Ref<qelDocument>& doc);

 private:
  Ref<trovNavigationHost> host() const;
};
