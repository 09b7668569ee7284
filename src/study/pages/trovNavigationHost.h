#pragma once
// What the zone-bar tabs, the index navigation buttons and the folder panel of a study window ask of
// their study document. The document answers it beside its document base: the tabs and the panel show a
// page through the base's viewActivate, and reach this side with cast<trovNavigationHost>.

#include "platform/Object.h"

class bGraphics;
class qelView;
class trovGroupView;
class uiEvent;
class uiSprite;

class trovNavigationHost {
 public:
  virtual ~trovNavigationHost() = default;
  // The innermost index of the index path; the top content index when the path is empty.
  virtual Ref<trovGroupView> getCurrentlyDeep() = 0;
  // The first index page held directly by the top content index, in content order; nil when none.
  virtual Ref<trovGroupView> getFirstAvailableGroup() = 0;
  // The document's fields AllGroupView, gameGroupView and spaceToShowPageNumber.
  virtual Ref<trovGroupView> navAllGroupView() = 0;
  virtual Ref<qelView> navGameGroupView() = 0;
  virtual Ref<uiSprite> navSpaceToShowPageNumber() = 0;
  // The quiz page's own sprite in the canvas's dialog slot (its pseudoDialog); nil when none.
  virtual Ref<uiSprite> navQuizPseudoDialog() = 0;
  // Has the index draw its page counter (current page over page count) into the view bar's gap.
  virtual void drawNavigator(const Ref<trovGroupView>& index, const Ref<uiEvent>& ev,
                             const Ref<uiSprite>& space, const Ref<bGraphics>& view,
                             const Ref<bGraphics>& finder) = 0;
};
