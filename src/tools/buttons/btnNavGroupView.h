#pragma once
// The index navigation buttons of a study window: previous page, next page and new page, which work in
// the open index, and new index and up, which go to the top content index. Each hands its click to an
// index page, which tells the buttons apart by their slot in the chrome's list; an inactive one never
// shows its hover look.

#include <vector>

#include "canvas/btnTool.h"

class qelDocument;
class trovGroupView;
class trovNavigationHost;

class btnNavGroupView : public btnTool {
 public:
  using btnTool::btnTool;

  // The slots of the chrome's list; slot 3 stays empty.
  enum Slot : Integer { previousPage = 0, nextPage = 1, newPage = 2, newIndex = 4, upIndex = 5 };
  // The button of a slot with its picture and tip, shown on the toolbar's tip display for the new-index
  // button and on the zone bar's for the others; nil for slot 3 and any other number.
  static Ref<btnNavGroupView> create(Integer slot);

  // The study document whose open index receives the clicks; weak, the document owns the chrome. Nil
  // until the document links: the document of the event's window is asked then.
  WeakRef<qelDocument> myDoc;

  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  // To the responder when there is one, else to the document's open index.
  void action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) override;

  // The inactive flags of the chrome's buttons, by slot: on a page that is no study page all five are
  // inactive; otherwise previous and next while the open index has no current page, new page and up
  // while the open index is the top content index; new index stays active.
  static void updateNavigator(const std::vector<Ref<btnNavGroupView>>& slots, bool notAStudyPage,
                              const Ref<trovNavigationHost>& doc);
};
