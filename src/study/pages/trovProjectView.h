#pragma once
// The work-management page of a study document: three sheets (tasks, project, assessment) chosen by
// three tabs, under a header holding the work's type, name and date, which are the document's own texts
// and are written back to it on every edit. Header and sheet stand on one under-paper, centred on the
// origin without its top leaving a short window. A page read from a file, until it is changed, keeps each
// sheet where its fields were read, whatever the window. A new page's records come from a template built
// once per run. The page never shows an index and never adds or removes records.

#include <map>

#include "study/pages/trovLiDBview.h"

class bStringArray;
class btnTool;
class qelFldText;

class trovProjectView : public trovLiDBview {
 public:
  // Identifier of the page's record, the study document, palette name, header text.
  static Ref<trovProjectView> create(const Ref<ddID>& id, const Ref<qelDocument>& document,
                                     const String& paletteName, const String& header);

  // --- Fields
  Ref<qelDecorator> decoTeam[3];
  bool headerIsNowFilled = false;
  Ref<btnTool> myButtonAddField;
  bool unlockEdition = false;
  Ref<qelFldText> fieldNameOfProject;
  Ref<qelFldText> fieldDueDateOfProject;
  Ref<bRect> underPaper;
  Ref<someParams> styBigTitle;
  Ref<someParams> styBigLabel;
  Integer deltaYpaper = 999;
  Integer paperMargin = 22;
  // The page was read from a file and not changed since.
  bool standsAsRead = false;
  // While it stands as read: the header's place each sheet was laid out at, by sheet.
  std::map<Integer, Integer> readPlaces;

  // --- Own operations
  virtual void recalcPaper();
  virtual void recalcDeltaYpaper();
  // The page's identifier when the path names one of its sheets (which it then shows), else 0.
  virtual Integer viewIDfromName(const Ref<bStringArray>& path);

  // --- Replaced operations
  void linkLoadedContent() override;
  void contentPostProcessing(const std::vector<Ref<qelObject>>& objs, bool inserted) override;
  Ref<undoContext> undo(const Ref<uiEvent>& ev, const Ref<undoContext>& record) override;
  void moveManyFld(const Ref<uiEvent>& ev, Integer direction) override;
  void internalChange(const Ref<uiEvent>& ev, const Variant& sender) override;
  void recalcBounds() override;
  Ref<uiEditor> getNextEditor(const Ref<uiEvent>& ev, const Ref<uiEditor>& current) override;
  bool createMyButtons(const Ref<uiEvent>& ev) override;
  void action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) override;
  // A tab whose sheet the stack lacks (a damaged file) changes nothing.
  void actionNavig(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, Integer page) override;
  void showIndex() override {}
  void addNewRecord(const Ref<uiEvent>&, bool) override {}
  void initTemplate() override;
  void ConstructorInitStyles(const String& paletteName) override;
  void ConstructorInitButtons() override {}
  void ConstructorInitPaper() override;
  void ConstructorInitDecorators() override;
  void ConstructorInitNavigators() override;
  void drawHeader(const Ref<uiEvent>&, const Ref<bGraphics>&, const Ref<bGraphics>&) override {}
  void drawPlainCard(const Ref<uiEvent>& ev, const Ref<bGraphics>& view,
                     const Ref<bGraphics>& finder) override;
  void showTheseLayers(const Ref<qelDecorator>& deco, const Ref<uiSprite>& tabs,
                       const Ref<uiSprite>& objects) override;
  void constructVeryFinalInitialisation() override;

  // Whether the add-field button may add on the shown sheet.
  bool addFieldAllowed();

 private:
  // The page's layout as a new page's, the header placed from the heights of header and paper.
  void layOutAnew();
  // The shown sheet's first field the layout places, nil when none.
  Ref<qelField> firstPlacedField();
  // A change of the page: from now on it is laid out as a new page.
  void changed();
};
