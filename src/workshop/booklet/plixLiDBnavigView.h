#pragma once
// A tab of a group of list pages that switches the window to another page of the group, on its index.
// Every page of a group holds the same tabs, its own included. The tab of the page shown is raised and
// takes no click while that page shows its index; on one of its records it leads back to the index.

#include <vector>

#include "study/records/plixLiDBnavigator.h"

class bVContext;
class plixLiDBView;

class plixLiDBnavigView : public plixLiDBnavigator {
 public:
  // A tab labelled with the text, opening the target page's index.
  static Ref<plixLiDBnavigView> create(const Ref<plixLiDBView>& target, const String& label);

  // The target page's identifier and the index page.
  Ref<bVContext> swapView;

  using plixLiDBnavigator::Constructor;
  virtual void Constructor(const Ref<plixLiDBView>& target, const String& label);
  void checkInactive(const Ref<uiEvent>& ev) override;
  void mouseUp(const Ref<uiEvent>& press, const Ref<uiEvent>& release) override;

  // Gives every page of the group one tab per page, in group order, each labelled with the text of the
  // key of the same position.
  static void addGroupTabs(const std::vector<Ref<plixLiDBView>>& pages, const std::vector<String>& labelKeys);
};
