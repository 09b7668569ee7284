#pragma once
// The base of every list-database page: a page view holding one stack of records, shown either as its
// index page (every record, laid out by an index decorator) or as one record page (that record's fields on
// a card, laid out by the plain decorator), with navigator tabs above the card. Its content is always the
// very list of the stack or of the shown record, never a copy. It makes records from template records and
// fields on demand, each as one undo step, and exports a page as text.
//
// Two-phase: the C++ constructor sets fields only; create (or a subclass's create through build) runs the
// construction hooks in order, so that a subclass's hooks are the ones that run.

#include <functional>
#include <vector>

#include "foundation/makerTable.h"
#include "framework/view/plixView.h"
#include "study/records/plixLiDBViewABLE.h"

class btnTool;
class plixDecoratorPlain;
class qelDecorator;
class qelField;
class qelFldText;
class qelRecord;
class qelStack;
class rollOverDisplayAble;
class uiList;

class plixLiDBView : public plixView, public plixLiDBViewABLE {
 public:
  // Identifier, main field name, name prefix of new records, palette name, header text.
  static Ref<plixLiDBView> create(const Ref<ddID>& id, const String& mainField, const String& autoTag,
                                  const String& paletteName, const String& header);
  // The same with no main field and no name prefix.
  static Ref<plixLiDBView> create(const Ref<ddID>& id, const String& paletteName, const String& header);
  // A subclass made with its own C++ constructor arguments, then built by the hooks.
  template <class V, class... Args>
  static Ref<V> createLiDB(const Ref<ddID>& id, const String& mainField, const String& autoTag,
                           const String& paletteName, const String& header, Args&&... args) {
    auto v = make<V>(std::forward<Args>(args)...);
    v->Constructor(id, mainField, autoTag, paletteName, header);
    return v;
  }

  // The index decorator is the writing workshop's; it lends its maker at start-up under this code.
  using indexDecoratorMaker = std::function<Ref<plixDecoratorPlain>(
      const Ref<plixLiDBView>& view, const Ref<bRect>& room, const std::vector<String>& heads,
      const std::vector<Integer>& cols, Integer n, const String& text)>;
  static makerTable<indexDecoratorMaker>& indexDecorators();
  static constexpr const char* indexDecoratorCode = "plixDecoratorIndex";
  // Appends the shared buttons of the codes to a button list; the study document's button registry lends it,
  // and the list pages take their note button from there.
  static inline std::function<void(const Ref<uiList>& list, const String& codes,
                                   const Ref<rollOverDisplayAble>& rollOver)>
      addSharedButtons;

  // --- Fields (declaration order of the data model)
  Ref<bRect> paperZone;
  std::vector<Ref<qelRecord>> templates;  // "template" is a C++ keyword
  Ref<someParams> styLabel;
  Ref<someParams> styOthers;
  Ref<someParams> styLocked;
  Ref<qelStack> stack;
  Ref<qelDecorator> recDecorator;
  Ref<qelDecorator> stkDecorator;
  Ref<qelDecorator> decorator;
  bool needDecoration = false;
  Ref<someParams> styLabelLocked;
  String colPrincipale;
  String colAutoTag0;
  Ref<qelRecord> currentRecord;
  Ref<someParams> styTitle;
  Integer currentTemplate = 0;
  Ref<qelList> navigators;
  // The current page (-1 the index); named apart from the interface's currentRecIndex(), which reads it.
  Integer currentRecIndexLiDB = -1;
  bool withTraces = false;
  Integer headerSpace = 0;
  Integer decoCorrY = 0;
  String headerText;
  Integer decoCorrX = 0;
  Ref<qelRecord> lastRecordAdded;
  std::vector<Integer> cols;
  std::vector<String> heads;
  String colSecondaire;
  Ref<btnTool> btnAddField;
  Integer totRecNonRestricted = 0;

  // --- Replaced operations of the view base
  void internalChange(const Ref<uiEvent>& ev, const Variant& value) override;
  void action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) override;
  void adjustResized(const Ref<uiEvent>& ev) override;
  void recalcBounds() override;
  void viewEntering(const Ref<uiEvent>& ev) override;
  // Only the selection ids are refilled: the content shown is the stack's or a record's, stored by them.
  void prepareSerialize(const Ref<ddSerializable>& value) override;
  // Selecting never reorders records or fields.
  void selectionToFront(const Ref<qelList>&) override {}
  void loadContent() override;
  void contentPostProcessing(const std::vector<Ref<qelObject>>& objs, bool inserted) override;
  String exportAsTXT(const Ref<uiEvent>& ev) override;
  void importStuff(const Ref<ddStuff>& bag) override;
  void translateContent(Integer fromLanguage, Integer toLanguage) override;
  Integer currentPage() const override;
  bool hasInnerPages() const override { return true; }
  void setCurrentPage(Integer page) override;
  String nameOfView() override;
  Ref<qelObject> newAnyObject(const Ref<pClassID>& code) override;
  bool createMyButtons(const Ref<uiEvent>& ev) override;
  // A new record is inserted into the stack whatever page is shown: its undo and redo work on the stack.
  Ref<undoInsert> undoINS(const Ref<uiEvent>& ev, const Ref<undoInsert>& record) override;

  // --- The interface the tabs and the record opener use
  Ref<LiDBcolorPalette> palette() override;
  Integer currentRecIndex() override { return currentRecIndexLiDB; }
  void actionNavig(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, Integer page) override;
  void showRecord(const Ref<qelRecord>& record) override;

  // --- Own operations
  virtual void Constructor(const Ref<ddID>& id, const String& mainField, const String& autoTag,
                           const String& paletteName, const String& header);
  virtual void redecorateNow();
  virtual void showIndex();
  virtual Ref<qelRecord> recordNew(const Ref<qelRecord>& model, bool asTemplate);
  virtual void initTemplate() {}
  virtual void addNewField(const Ref<uiEvent>& ev);
  virtual void addNewRecord(const Ref<uiEvent>& ev, bool autoName);
  virtual void loadDefaultContent();
  // Appends to the stack a stored empty copy of each template record, in template order.
  void loadTemplateCopies();
  virtual String findFieldValue(const String& name);
  virtual void ConstructorInitStyles(const String& paletteName);
  virtual void ConstructorInitButtons() {}
  virtual void ConstructorInitPaper();
  virtual void ConstructorInitDecorators();
  virtual void ConstructorInitNavigators();
  virtual void ConstructorShowFirst() { showIndex(); }
  virtual void showRecord(Integer index);
  virtual void linkLoadedContent() {}
  virtual void drawHeader(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder);
  virtual void drawIndexCard(const Ref<uiEvent>& ev, const Ref<bGraphics>& view,
                             const Ref<bGraphics>& finder);
  virtual void drawPlainCard(const Ref<uiEvent>& ev, const Ref<bGraphics>& view,
                             const Ref<bGraphics>& finder);
  virtual void ConstructorFirstInit() {}
  virtual Ref<qelField> findField(const String& label);
  virtual Ref<qelRecord> findRecord(const Ref<qelField>& field);
  virtual Integer findRecordIndex(const Ref<qelField>& field);
  virtual void showTheseLayers(const Ref<qelDecorator>& deco, const Ref<uiSprite>& tabs,
                               const Ref<uiSprite>& objects);
  virtual void recalcBoundsAroundPaper();
  virtual Ref<qelFldText> addCreateNewField();

 private:
  void paintCard(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder);
  // The stored stack the view record names, or nil (traced) when it names none, the view or not a stack.
  Ref<qelStack> openStoredStack();
  void setAddFieldInactive(bool inactive);
};
