#pragma once
// The character list of a workshop document, and the base of its place and prop lists: record cards of
// one kind over one stack, shown as an index of names and roles or one card at a time. The three kinds
// share one paper and one toolbar per window; each kind keeps one template record for the whole run.
// The page has no index tab of its own: the document gives it the group's tabs.

#include <vector>

#include "foundation/generalUtils.h"
#include "study/records/plixLiDBView.h"

class rollOverDisplayAble;

class plixCharView : public plixLiDBView {
 public:
  // A character page on the record the identifier names, with the arguments the workshop document gives.
  static Ref<plixCharView> create(const Ref<ddID>& id);

  void beforeFirstDraw(const Ref<uiEvent>& ev) override;
  bool createMyButtons(const Ref<uiEvent>& ev) override;
  void initTemplate() override;
  void ConstructorInitButtons() override {}
  void ConstructorInitPaper() override;
  void ConstructorInitNavigators() override {}

 protected:
  // The group's constructor arguments with the page's header key.
  template <class V>
  static Ref<V> createInGroup(const Ref<ddID>& id, const String& headerKey);
  // Makes the page's template the kind's shared list, first building its one record of these field
  // keys when the list is still empty.
  void takeTemplate(std::vector<Ref<qelRecord>>& shared, const std::vector<String>& keys);
  // The random-draw button stands first in the toolbar; until there is one the toolbar shows a space.
  static Ref<uiSprite> newMagicHat(const Ref<rollOverDisplayAble>& display);
};

template <class V>
Ref<V> plixCharView::createInGroup(const Ref<ddID>& id, const String& headerKey) {
  return createLiDB<V>(id, generalUtils::MU("z3newlb"), generalUtils::MU("z3newno"), "zon3",
                       generalUtils::MU(headerKey));
}
