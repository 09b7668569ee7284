#pragma once
// The list-database page of the study layer: a card view that belongs to a study document, shows record
// pages only (no index page) and opens on its first record. The arrow keys move the selected fields of the
// shown record one step up or down among the fields of their kind, each press one undo step; a new field
// has an empty label and value with placeholder texts; the quiz exclusion marks are drawn over the page.

#include "study/records/plixLiDBView.h"

class pPlainString;
class qelDocument;
class qelList;

// What the study pages read and write of their study document: its work texts and its two flags.
class trovDocumentABLE {
 public:
  virtual ~trovDocumentABLE() = default;
  virtual bool isKnowledgeBase() = 0;
  virtual bool isLinkedToAgenda() = 0;
  virtual void setAsKnowledgeBase(bool on) = 0;
  virtual Ref<pPlainString> schoolworkType() = 0;
  virtual Ref<pPlainString> schoolworkName() = 0;
  virtual Ref<pPlainString> schoolworkDueDate() = 0;
};

class trovLiDBview : public plixLiDBView {
 public:
  // Identifier, document, palette name, header text.
  static Ref<trovLiDBview> create(const Ref<ddID>& id, const Ref<qelDocument>& document,
                                  const String& paletteName, const String& header);
  // A subclass built by the hooks, its document set first.
  template <class V>
  static Ref<V> createTrov(const Ref<ddID>& id, const Ref<qelDocument>& document, const String& mainField,
                           const String& autoTag, const String& paletteName, const String& header) {
    auto v = make<V>();
    v->myDocument = document;
    v->Constructor(id, mainField, autoTag, paletteName, header);
    v->constructVeryFinalInitialisation();
    return v;
  }

  // Weak: the document owns its pages.
  WeakRef<qelDocument> myDocument;
  // The study document's side of myDocument; nil when the document is none.
  trovDocumentABLE* studyDocument();

  // --- Replaced operations
  bool keyDown(const Ref<uiEvent>& ev, const String& key) override;
  void drawVisible(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  Ref<undoContext> undo(const Ref<uiEvent>& ev, const Ref<undoContext>& record) override;
  String nameOfView() override;
  void contentPostAbsorbing(const std::vector<Ref<qelObject>>&) override {}
  void loadDefaultContent() override;
  void ConstructorInitDecorators() override;
  void ConstructorShowFirst() override;
  void drawHeader(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  void ConstructorFirstInit() override { headerSpace = 0; }
  Ref<qelFldText> addCreateNewField() override;

  // --- Own operations
  // The position of the field in the list, -1 when the list does not hold it.
  virtual Integer getFieldIndex(const Ref<qelField>& field, const Ref<qelList>& list);
  virtual void constructVeryFinalInitialisation() {}
  // Every selected field one step up (direction below 0) or down, as one undo step; a press that moves
  // nothing records nothing.
  virtual void moveManyFld(const Ref<uiEvent>& ev, Integer direction);
  // One field one step among the fields of its kind in the content, without undo.
  virtual void moveFld(const Ref<qelField>& field, Integer direction);
};
