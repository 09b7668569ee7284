#pragma once
// The card page (kind "dIRC"): a sheet of paper on which labelled text and picture fields are stacked by
// the card decorator, the first text field being the card's title. The paper's size is the very point
// stored under "whSAVED", so whatever sizes the paper sizes what is saved. Any change only marks the
// layout as due; the next bounds computation, made before every drawing, runs the decorator once.
//
// Stored entries that the page cannot rebuild (an unknown class code) stay listed in its record.

#include <optional>
#include <vector>

#include "framework/view/propABLE.h"
#include "study/pages/trovDecoratorPlain.h"
#include "study/pages/trovView.h"

class LiDBcolorPalette;
class bColor;
class pPoint;
class qelField;
class qelFldImage;
class qelFldText;

class trovRecordView : public trovView, public propABLE, public trovCardABLE {
 public:
  trovRecordView(const String& kind, const String& label);

  // Built in two phases, so that a subclass's construction steps run.
  static Ref<trovRecordView> create(const Ref<ddID>& id, const String& kind, const String& label);

  // --- Fields
  // The paper in world units; its size point is whSaved itself.
  Ref<bRect> paperZone;
  bool needDecoration = false;
  Ref<trovDecoratorPlain> decorator;
  String recordKind;
  String headerText;
  Integer headerSpace = 0;
  Integer decoCorrY = 0;
  Integer decoCorrX = 0;
  // Selecting a field never reorders the content: its order is the card's order.
  bool dontBringToFront = false;
  Ref<pPoint> whSaved;
  String myAlternateTitle;
  // The label of the first field, read only when a title that is a number asks for it: an index that
  // orders many pages by title reads their values, rarely their labels.
  WeakRef<qelFldText> alternateTitleField;
  String alternateTitle();

  // --- Hooks of the view core and the study pages
  bool keyDown(const Ref<uiEvent>& ev, const String& key) override;
  // A page read from a file builds its objects when first used.
  bool defersContent() const override { return true; }
  void internalChange(const Ref<uiEvent>& ev, const Variant& value) override;
  void action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) override;
  void recalcBounds() override;
  Ref<undoContext> undo(const Ref<uiEvent>& ev, const Ref<undoContext>& record) override;
  void selectionToFront(const Ref<qelList>& list) override;
  void contentPostProcessing(const std::vector<Ref<qelObject>>& objects, bool inserted) override;
  bool clipPasteSpecial(const Ref<uiEvent>& ev, const Ref<bClipboard>& clip) override;
  // One line per text field: label, TAB, value; further lines of a value start with a TAB. The text stays
  // UTF-8: the text-file writer converts it to the export encoding, once.
  String exportAsTXT(const Ref<uiEvent>& ev) override;
  void translateContent(Integer fromLanguage, Integer toLanguage) override;
  Ref<qelObject> newAnyObject(const Ref<pClassID>& code) override;
  bool createMyButtons(const Ref<uiEvent>& ev) override;
  void loadDefaultContent() override;
  void linkLoadedContent() override;
  String myInsideTitle() override;
  void linkOtherViewParameters() override;
  String myTitle() override;
  String myBetterTitle() override;

  // --- What the decorator reads
  Ref<qelList> cardContent() override { return content().objects(); }
  Integer cardHeaderSpace() override { return headerSpace; }
  Integer cardDecoCorrY() override { return decoCorrY; }

  // --- Own operations
  Ref<LiDBcolorPalette> palette() override;
  // The fields that titles come from, read from the store while the objects are not built (an index
  // ordered by title asks every page for its title, and a card's title is a field's text): the first text
  // field, and the first field labelled "Q" with its text when it is a text field. Nothing when the stored
  // content is not as the program writes it or lists no text field (the page then gets its default
  // fields): only the built page can tell. Read once: the stored content changes only once built.
  struct storedTitleFields {
    String firstLabel;
    String firstValue;
    bool hasQ = false;
    std::optional<String> qValue;
  };
  const std::optional<storedTitleFields>& storedTitles();
  virtual Ref<qelField> findField(const String& label);
  virtual String findFieldValue(const String& label);
  void drawPlainCard(const Ref<uiEvent>& ev, const Ref<bGraphics>& g, const Ref<bGraphics>& finder) override;
  virtual void drawHeader(const Ref<uiEvent>&, const Ref<bGraphics>&, const Ref<bGraphics>&) {}
  virtual void ConstructorInitPaper();
  // The construction steps in order; create runs them once the object exists.
  virtual void Constructor(const Ref<ddID>& id, const String& kind, const String& label);
  virtual void ConstructorInitStyles(const String& kind);
  virtual void ConstructorFirstInit() {}
  virtual void addNewField(const Ref<uiEvent>& ev);
  virtual Ref<qelFldText> addCreateNewField();
  Ref<someParams> propExtract(const Ref<uiEvent>& ev, const Ref<someParams>& params) override;
  void propApply(const Ref<uiEvent>& ev, const Ref<someParams>& params) override;
  virtual Integer getFieldIndex(const Ref<qelField>& field, const Ref<qelList>& list);
  virtual void addNewImgField(const Ref<uiEvent>& ev);
  virtual Ref<qelFldImage> addCreateNewImgField();
  virtual void moveFld(const Ref<qelField>& field, Integer direction);
  virtual void recalcBoundsAroundPaper();
  virtual void redecorateNow();
  virtual void drawSomeRect(const Ref<bGraphics>& g, Integer x, Integer y, Integer w, Integer h,
                            const Ref<bColor>& fill, const Ref<bColor>& line, Integer radius);
  virtual Ref<qelFldText> findFirstField();
  virtual void moveManyFld(const Ref<uiEvent>& ev, Integer direction);

 private:
  // Sets the shared label style's colour from this page's palette.
  void colourSharedLabel();
  std::optional<storedTitleFields> storedTitles_;
  bool storedTitlesRead_ = false;
};
