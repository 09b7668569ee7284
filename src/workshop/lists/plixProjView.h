#pragma once
// The story project card of a workshop document: four records, one a tab (the story, its author, the
// objectives, four free texts), shown one at a time on a card. The rest of the workshop finds the card's
// fields by their label keys ("tplTit" the title, "tplNom" the author, "tplMire" the target, ...), so
// those keys are also the labels. The page has no index page and adds no records; each time it is
// entered it tells its document which field is the story's target.

#include "study/records/plixLiDBView.h"

class plixProjView : public plixLiDBView {
 public:
  // A page on the record the identifier names, with the palette and header of the project card.
  static Ref<plixProjView> create(const Ref<ddID>& id);

  // --- Replaced operations of the list page
  void viewEntering(const Ref<uiEvent>& ev) override;
  bool createMyButtons(const Ref<uiEvent>& ev) override;
  // The page has no index page: a request for it leaves the record shown.
  void showIndex() override;
  void initTemplate() override;
  void loadDefaultContent() override;
  void ConstructorInitButtons() override {}
  void ConstructorInitDecorators() override;
  void ConstructorInitNavigators() override;
  void ConstructorShowFirst() override;

  // --- Own operations
  using plixLiDBView::addNewRecord;
  // The card's four records are all it ever holds.
  virtual void addNewRecord(const Ref<uiEvent>&) {}
  // The document of the event's window takes the first field labelled "tplMire" as its target field.
  virtual void findSourceOfTarget(const Ref<uiEvent>& ev);
};
