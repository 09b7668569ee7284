#pragma once
// The question-and-answer page (kind "dIQA"): a card page without paper whose text fields are
// free-standing cards, 400 wide, that the pupil drags and edits. The card labelled "Q" is the question
// (the quiz never asks it, and its text titles the page); every other field is an answer. The cards stay
// out of the clipboard: cut, copy, duplicate, clear and paste are refused with a beep while a card takes
// part; notes on the page go through.

#include "study/cards/trovRecordView.h"

class trovQAview : public trovRecordView {
 public:
  trovQAview(const String& kind, const String& label);

  static Ref<trovQAview> create(const Ref<ddID>& id, const String& kind, const String& label);

  // A new card with the label tag, not yet in the content.
  virtual Ref<qelFldText> addCreateNewFieldQA(const String& tag);
  // Places one card: at its own place, or at the first or the other default place.
  virtual void moveAndResizeQA(const Ref<qelField>& field, bool isFirst, bool resetPlace);
  virtual void extraCareToConvertFieldsIntoCards(bool resetPlace);
  // True (after the beep) when a field takes part: from the selection, or from the clipboard's objects.
  virtual bool clipFILTERING(bool onSelection, const Ref<bClipboard>& clip = nullptr);

  void internalChange(const Ref<uiEvent>& ev, const Variant& value) override;
  void recalcBounds() override;
  bool clipCut(const Ref<uiEvent>& ev, const Ref<bClipboard>& clip) override;
  bool clipPaste(const Ref<uiEvent>& ev, const Ref<bClipboard>& clip) override;
  bool clipCopy(const Ref<uiEvent>& ev, const Ref<bClipboard>& clip) override;
  bool clipDuplicate(const Ref<uiEvent>& ev) override;
  bool clipClear(const Ref<uiEvent>& ev) override;
  void contentPostProcessing(const std::vector<Ref<qelObject>>& objects, bool inserted) override;
  bool clipPasteSpecial(const Ref<uiEvent>&, const Ref<bClipboard>&) override { return false; }
  void contentCloneUpdate() override;
  bool createMyButtons(const Ref<uiEvent>& ev) override;
  void loadDefaultContent() override;
  void linkLoadedContent() override;
  String myInsideTitle() override;
  void drawPlainCard(const Ref<uiEvent>&, const Ref<bGraphics>&, const Ref<bGraphics>&) override {}
  void ConstructorInitPaper() override;
  void Constructor(const Ref<ddID>& id, const String& kind, const String& label) override;
};
