#pragma once
// The writing-hint list of a workshop document: the vocabulary page's list with hint cards (the hint, an
// explanation, an example, a comment), filled when empty from the heads list that is the text of
// "theStrategieHeads", entries "stem.explanation.example.comment" with a line count each.

#include "workshop/lists/plixVocaView.h"

class plixHintView : public plixVocaView {
 public:
  static Ref<plixHintView> create(const Ref<ddID>& id);

  // Labels of the explanation and example fields.
  String colTertiaire;
  String colQuatro;

  void initTemplate() override;
  void loadDefaultContent() override;
  void ConstructorInitPaper() override;

  using plixVocaView::loadDefaultRecord;
  // Appends a hint card of these texts to the stack, without undo.
  virtual void loadDefaultRecord(const String& title, const String& explanation, const String& example,
                                 const String& comment);
};
