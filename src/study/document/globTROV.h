#pragma once
// Shared helpers of the study layer: its translation dictionary and styles, the translated names of
// months and weekdays and the calendar preparation, the side panels, the editor lookup, picture scaling
// and titles, the relation-words menu, the quiz exclusion marks, the page factory and the shared tool
// buttons.

#include <functional>
#include <vector>

#include "platform/Color.h"
#include "platform/Object.h"

class bDate;
class bGraphics;
class bPalette;
class bPoint;
class bRect;
class bShape;
class LiDBcolorPalette;
class qelField;
class ddDepot;
class ddID;
class ddStuff;
class Dictionary;
class menuAnchor;
class optionalInternalPanel;
class pClassID;
class Picture;
class qelBitmapObjectPart;
class qelInterface;
class qelTextObjectPart;
class qelDocument;
class qelView;
class rollOverDisplayAble;
class someParams;
class styleABLE;
class textMetrics;
class textStyle;
class trovGroupView;
class trovView;
class uiEvent;
class uiList;
class uiSprite;
class optionalPanel;
class paintStyle;

namespace globTROV {

// Registers the study layer's message keys in English and French.
void initTROVtranslationDict();
// The study document floor's wiring: lends the record fields their question cards, the page views the
// story values of the export header, the list pages the shared buttons, and the test of the study chrome.
void wire();
// Record fields draw their own decorations from now on, instead of the card decorator drawing behind them;
// a step of initTROVStyles.
void letFieldsStyleThemselves();

// --- Styles (globTROV_styles.cpp), set once at start-up by initTROVStyles, after the language, the
// writing font and the translation tables; nothing changes them afterwards.
// The rows of index pages, in the writing font.
inline Ref<textMetrics> trovStyleIndexList;
// The colours of index pages: 0 and 1 the rows, 2 frames and quick buttons, 3 a selected row, 4 the
// column headers, 5 the sorted column's header.
inline Ref<bPalette> trovStyleIndexColors;
// The big texts of the work-management page's cards.
inline Ref<textStyle> trovWPBigTextDecoStyle;
// Page kind code to its description, translated once in the language of the run.
inline Ref<Dictionary> viewDescription;
// The band under the highlighted entry of the folder panel and of the new-page and new-document dialogs.
inline Color HilitePanelColor{0xFFFF99};
void initTROVStyles();

// Month 1-12: with n below 1 the full name, with n of 1 or more the short name; "" outside 1-12.
String giveMeMonthName(Integer month, Integer n);
// "" outside 1-12.
String giveMeShortMonthName(Integer month);
// Weekday 1 (Sunday) to 7 (Saturday), "" for any other; with n of 1 or more its first n characters
// followed by ".".
String giveMeWeekDayName(Integer day, Integer n);
// A new date set to today.
Ref<bDate> giveMeToday();
// --- Side panels, picture scaling and titles (globTROV_panels.cpp)
// The optional panel 0 top, 1 bottom, 2 left or 3 right of the chrome of the event's canvas; nil without a
// chrome or outside 0-3.
Ref<optionalInternalPanel> getOptionalInternalPanel(const Ref<uiEvent>& ev, Integer index);
// Every optional panel hidden and empty; the window is not laid out again.
void hideAllOptionalInternalPanel(const Ref<uiEvent>& ev);
// The chrome lays its bars and panels out around the canvas's page, keeping the scroll positions.
void synchronizeScrollers(const Ref<uiEvent>& ev);
// The style keys "scaleMode" and "scaleValue" applied to the scaling pair (x the mode, y the value) and
// the picture, within each mode's bounds; a bag equal to the present pair rescales nothing.
void styleApplyImageScalingMode(const Ref<someParams>& style, const Ref<bPoint>& pair,
                                const Ref<qelBitmapObjectPart>& part);
// Binds a page title under "USER-TITLE" of the record: single line, at least 200 wide, unwrapped, a new
// title in the writing font at size and align, and the grey placeholder of the key.
void linkTitleEditor(const Ref<ddStuff>& stuff, const Ref<qelTextObjectPart>& title, Integer x, Integer y,
                     Integer size, Integer align, const String& placeholderKey);

// --- The relation-words menu and quiz exclusion marks (globTROV_marks.cpp)
// The one menu of relation words shared by every diagram link, built at the first call.
Ref<menuAnchor> menuRelationWords();
// That menu once built; nil until then.
inline Ref<menuAnchor> PRIVrelationWordMenu;
// The interface picture "popArrow"; nil, and asked again next time, while the library has none.
Ref<Picture> menuPopArrow();
inline Ref<Picture> PRIVpopArrow;
// The interface picture "sic dontQuestionBig"; nil, and asked again next time, while the library has none.
Ref<Picture> getDontQuestionPicture();
inline Ref<Picture> PRIVdontQuestion;
// Draws the quiz exclusion mark of the object at hand on the top-right corner of its editor frame, when
// the study window's style panel is open and that object is left out of the quiz.
void drawTheDontQuestionMarks(const Ref<uiEvent>& ev, const Ref<qelView>& view, const Ref<bGraphics>& g);
// The kinds the marks ask about belong to layers above this one, which fill these tests at start-up;
// until they do, nothing passes them and no mark is drawn.
inline std::function<bool(const Ref<qelView>&)> isQuizPage;
inline std::function<bool(const Ref<uiSprite>&)> isStudyChrome;
inline std::function<bool(const Ref<optionalPanel>&)> isStylePanel;

// The event's canvas's focused editor when it takes styles; for a temporary editor (a panel field standing
// in for a while) the one on hold counts instead, and none when that one is missing or temporary too.
Ref<styleABLE> getRealEditorInEdition(const Ref<uiEvent>& ev);
// True when getRealEditorInEdition finds one.
bool isRealEditorInEdition(const Ref<uiEvent>& ev);

// --- Page kinds and the page factory (globTROV_factory.cpp)
// Makes the page of one kind with the arguments of its kind: the store identifier of the page's record,
// the kind, the group code of the index that holds the page, and the kind's label. The folder of each page
// kind registers its kinds from its start-up function; the index ("anyv") is the factory's own.
using TROVviewMaker = std::function<Ref<trovView>(const Ref<ddID>& privID, const Ref<pClassID>& kind,
                                                  const Ref<pClassID>& groupClassID, const String& label)>;
// Codes match without regard to case; a second maker for a code takes the place of the first.
void registerTROVviewKind(const String& code, TROVviewMaker maker);
// The page of the kind, named by the kind's label (the translation of its code), with its groupID and
// viewClassID set and its title bound: a number of 1 or more written on at least three digits, else the
// name (empty: the page's untitled form). Nil, and nothing else done, for no kind or an unknown kind.
Ref<trovView> newAnyTROVview(const Ref<ddID>& privID, const Ref<pClassID>& kind,
                             const Ref<pClassID>& groupClassID, Integer number, const String& name);
// Refills the index's accepted kinds from its restriction code.
void initGroupViewRestriction(const Ref<trovGroupView>& index);
// The glyph's picture name of a page kind ("pageTL" for the three scale kinds); "" for any other code.
String viewkind2charcode(const String& kind);
// The one-character glyph of a page kind; "" for a code without one.
String viewkind2ascii(const String& kind);
// True for the six content kinds, and for an index only when indexes are not refused.
bool validateTROVviewKind(const String& kind, bool refuseIndexes);
// Whether the pupil is offered new pages of the kind (blank pages, quick buttons, menus and templates):
// every kind the factory makes but the three scale kinds, which show nothing yet. The factory still makes
// the pages of every kind a file holds.
bool isViewKindOffered(const String& kind);

// What the page lists and lookups need of a study document: its work-management page, its content index
// and its page counters. The study document answers it.
class studyPagesABLE {
 public:
  virtual ~studyPagesABLE() = default;
  virtual Ref<qelView> studyProjectView() = 0;
  virtual Ref<trovGroupView> studyContentIndex() = 0;
  // The counter of the kind, advanced.
  virtual Integer studyNextNumber(const String& kind) = 0;
  // A page that took the number left the document (only the history holds it): the counter goes back
  // below it when no later page took one; true then. Brought back, the page takes its number again.
  virtual bool studyGiveBackNumber(const String&, Integer) { return false; }
  virtual void studyTakeNumberAgain(const String&, Integer) {}
};
// The last index directly in the content index of the event's study document; nil when none.
Ref<trovGroupView> getDestinationIndexForNewPage(const Ref<uiEvent>& ev);
// Appends pages depth first, each before the pages inside it: with no view the whole study document
// (work-management page, then content index), else the tree of the view. The work-management page
// stands three times when projectPerTab is set; indexes only when includeIndexes is.
void fillViewList(const Ref<qelDocument>& document, const Ref<qelView>& view, std::vector<Ref<qelView>>& list,
                  bool includeIndexes, bool projectPerTab);
// The commands of an index's quick new-page buttons, in their order: "folder", the kinds offered among
// "dlDG", "dIRC", "dlSH" (the timeline button, while its menu offers a kind) and "dIQA", then "choose".
std::vector<String> quickNewPageCommands();
// The number of the quick button of the command, which picks its big icon (a timeline kind is the
// timeline button's); -1 for any other command.
Integer quickNewPageNumber(const String& command);
// The big icons of the six quick new-page buttons, looked up once each while the library has them.
inline std::vector<Ref<Picture>> PRIVicobigGroupView = std::vector<Ref<Picture>>(6);
// The icon of quick button number, clamped to 0-5; nil while the library lacks it.
Ref<Picture> getICOBIGforGroupView(Integer number);
inline Ref<menuAnchor> PRIVmenu3timelines;
// The menu of the timeline kinds offered, built at the first call in the language of then.
Ref<menuAnchor> menu3timelines();

// --- The page-template library (globTROV_templates.cpp)
// The catalog of page templates; nil until linked, and for the whole run when the library is missing.
inline Ref<trovGroupView> variousViewLibrary;
// The library's store, kept for the run: the catalog's pages live on its records. Nothing writes it.
inline Ref<ddDepot> PRIVtemplateStore;
// Index pages loaded since the count was last reset.
inline Integer PRIVdecompteInittemplate = 0;
// Reads the library of the language's names from the application folder; a missing folder is created
// when the application folder allows it. No failure reaches the user: they are traced.
void TPLIBinit();
// The catalog, its order recalculated; nil without a library.
Ref<trovGroupView> TPLIBgetCatalog();
void TPLIBlinkDocVariousViews(const Ref<trovGroupView>& catalog);
// The count of loaded indexes starts again (a study document about to link its pages).
void progressInitStartGroupView();
// One more index loaded: the message, or with an empty message "initTpl" and the count in parentheses.
void progressInitAnotherGroupView(const String& message);

// --- Shared tool buttons (globTROV_buttons.cpp)
// Makes the entry of one button code, its tip shown by the roll-over display; nil when its tool is not
// registered. The tools and the page kinds register the codes of their buttons at start-up.
using sharedButtonMaker = std::function<Ref<uiSprite>(const Ref<rollOverDisplayAble>& rollOver)>;
void registerSharedButton(const String& code, sharedButtonMaker maker);
// Appends to the list one entry per code of the list cut at single blanks: for "SPACE" and "_" an empty
// entry (a gap in the toolbar), for "fld+", "fldima+" and "zone+" a button without responder (its click
// goes to the page view), for a registered code what its maker gives (nil too), for any other code and
// the empty one nothing. A nil list is left alone.
void createSharedButton(const Ref<uiList>& list, const String& codes,
                        const Ref<rollOverDisplayAble>& rollOver);
// The authoring mode: the marker file "se.ok" stood beside the program when the last study window's chrome
// was built.
inline bool superEditorMode = false;
// The height of every separator a row's "!" makes; the study window's chrome sets it from its toolbar.
inline Integer globSEPARTOOLheight = 0;
// The code list of a page family ("recordView", "q&aView", "topoView", "scaleView", "segmentView",
// "projView", "index"); any other text is taken as a code list. All but the index end with the select and
// text tools after a separator.
String globBtnReference(const String& family);
// The button row a page keeps: the one it holds already, else the chrome's row of the same code list, else
// a new row made with the top toolbar's tips and kept in the chrome, so that the pages of one family in one
// window share the very same buttons.
Ref<uiList> createSharedButtonsList(const Ref<uiList>& current, const Ref<qelInterface>& chrome,
                                    const String& codes);
}  // namespace globTROV
class uiBitmap;
namespace globTROV {
// A new bitmap of the picture "btn <kind> <state>" at the offset; without such a picture it shows nothing.
Ref<uiBitmap> getToolUnderTabBitmap(const String& state, const Ref<bPoint>& offset, const String& kind);
// The information picture of a tool button, a field or a choice grid; a picture the library lacks, or any
// other target, changes nothing.
void setInfoPic(const Ref<Object>& target, const String& pictureName);

// --- Template-authoring keys (globTROV_authoring.cpp)
// Applies the authoring switch of the key (case-blind) to the front window's page: the field, object or
// editor the author works on, the run-wide unlock or the document's knowledge-base state. True for every
// key of the table, whether or not there was something to act on; false for any other key. Nothing is
// recorded for undo; a switch stored with the document marks it changed.
bool keyDownSpecial(const Ref<uiEvent>& ev, const String& key);

// --- Question cards (globTROV_questionCards.cpp): the question and its answers of a question page are
// fields drawn on rounded cards, each marked with a large letter.
// The one card outline, reshaped for each card just before it is painted.
inline Ref<bShape> cardShape;
// A field without paint gets the palette's card colour as fill and its border colour as line.
void QAsetPaint(const Ref<qelField>& field, const Ref<LiDBcolorPalette>& palette);
// The card rectangle from the field's box (the question's wide margin on the left and top, an answer's
// on the right and bottom), and a copy of it as the selection box.
void QArecalcCard(const Ref<qelField>& field);
// Shapes cardShape to the rectangle, with rounded corners.
void QAdynaShape(const Ref<bRect>& card);
// The card of the field: halo, outline and click area, the frame around the field's box, the letter.
void QAdrawFieldAsCard(const Ref<uiEvent>& ev, const Ref<qelField>& field, const Ref<bGraphics>& view,
                       const Ref<bGraphics>& finder);
// The letter of a question (answer 0) at the card's top left, of an answer at its bottom right.
void QAdrawHeader(const Ref<uiEvent>& ev, const Ref<bGraphics>& g, Integer answer, const String& letter,
                  const Ref<bRect>& card);
// The frame colour of a card of that paint: darker than a light fill, lighter than a dark one.
Color QAframeColor(const Ref<paintStyle>& paint);

}  // namespace globTROV

// ===== Asking a dialog of the layers above =====
// The dialogs live in a layer above this one, which lends the question at start-up.

namespace globTROV {

// Asks a dialog (the new-document dialog, the date questions), under the title (window and big title), over
// the window of the event (centred on the screen when it is nil); answers the bag. Lent by the dialogs layer.
inline std::function<Ref<someParams>(const Ref<Object>& dialog, const Ref<uiEvent>& ev, const String& title,
                                     const Ref<someParams>& bag)>
    askDialog;

}  // namespace globTROV

// ===== New-document dialog and project templates (globTROV_projects.cpp) =====
// The project templates are the study documents of the projects folder beside the program; its file
// "cache.u8" gives each template the step description of the school work made with it. The dialog and
// the description dictionary live in the dialogs layer, which lends these hooks at start-up.

#include <utility>

#include "platform/Variant.h"

class FolderItem;

namespace globTROV {

// A new new-document dialog.
inline std::function<Ref<Object>()> makeNewProjectDialog;
// Empties the dialog's template list, then adds each file with its label, in order.
inline std::function<void(const Ref<Object>& dialog,
                          const std::vector<std::pair<Ref<FolderItem>, String>>& templates)>
    fillProjectChoices;
// A description dictionary read from the whole text of a cache file.
inline std::function<Ref<Object>(const String& text)> readDescriptionCache;
// The description of the dictionary's first key equal to the text, else containing it; "" when none.
inline std::function<String(const Ref<Object>& dictionary, const String& text)> findDescription;
// The one dialog, made on first use and kept for the run; the descriptions, nil until read.
inline Ref<Object> newProjectDialog;
inline Ref<Object> projectDescDictionary;

// Asks how to make a new document (the dialog is built and filled on first use). Nil when cancelled;
// otherwise the caller's bag holding the answers, or, without a bag, the answer's "type".
Variant TPLIBdialogNewProjectShow(const Ref<someParams>& bag);
// Fills the dialog's template list from the projects folder and reads the descriptions.
void TPLIBdialogNewProjectInit();
// Reads "cache.u8" of the folder once for the run; a missing file beeps.
void TPLIBloadCacheDescProject(const Ref<FolderItem>& folder);
// The step description for a template of that name (its first three characters are the key).
String getProjectDescription(const String& name);
// Whether the file (never a folder) is of the type of the document kind (0 study document, 1 planner):
// by its registered type, else by the kind's extension.
bool isFileOfDocumentKind(const Ref<FolderItem>& file, Integer kind);
// The kind of document a file holds, told from its store whatever its name: 0 a study document, 1 a
// planner, -1 neither (no plain file, not a store file, or a store of another kind), -2 when the store
// does not tell (its names cut short, or the pages of both kinds), -3 a store of another version of the
// format, which this program does not read.
Integer documentKindHeld(const Ref<FolderItem>& file);
// "KB.vyx" (French "BdeC.vyx") of the application folder, nil when it is not there.
Ref<FolderItem> getKnowledgeBaseTemplateFile();
// The file name without its extension and without an ordering prefix ending in "-" within its first
// four characters.
String cleanUpName(const String& name);

}  // namespace globTROV

// ===== New-page dialog contents (globTROV_chooser.cpp) =====
// The new-page dialog lives in the dialogs layer, which lends its maker at start-up; the study layer fills
// its five lists and reads the answer here.

class trovViewObject;

namespace globTROV {

// The type of the entry confirmed in the last new-page dialog: a kind code, a page object, or nil.
inline Variant chosenViewKind;

// The new-page dialog as the study layer sees it: five lists of (type, description) entries named
// "RecentPages", "RecentTemplates", "PrivilegedTemplates", "AllTemplates" and "EmptyTemplates".
class newPageDialogABLE {
 public:
  using entries = std::vector<std::pair<Variant, String>>;
  virtual ~newPageDialogABLE() = default;
  virtual entries choiceEntries(const String& list) = 0;
  virtual void setChoiceEntries(const String& list, const entries& choices) = 0;
  // Runs the dialog over the event's window; OK sets chosenViewKind.
  virtual void askNewPage(const Ref<uiEvent>& ev) = 0;
};
// A new new-page dialog; lent by the dialogs layer.
inline std::function<Ref<Object>()> makeNewPageDialog;
// The study document keeps its one new-page dialog while it is open.
class newPageDialogHolderABLE {
 public:
  virtual ~newPageDialogHolderABLE() = default;
  virtual Ref<Object> studyNewPageDialog() = 0;
  virtual void setStudyNewPageDialog(const Ref<Object>& dialog) = 0;
};

// The move-pages button asks a study document for the index open now (the innermost of its index path).
class studyCurrentIndexABLE {
 public:
  virtual ~studyCurrentIndexABLE() = default;
  virtual Ref<trovGroupView> studyCurrentlyDeep() = 0;
};

// Fills and shows the new-page dialog of the event's study document for the index; the answer: a kind
// code, a page object to copy, or nil (cancelled, nothing chosen, or no dialog to show).
Variant TPLIBdialogChooserShow(const Ref<uiEvent>& ev, const Ref<trovGroupView>& index);
// Recent pages always; the template, blank-page and project lists only while they are empty.
void TPLIBdialogChooserInit(const Ref<qelDocument>& doc, newPageDialogABLE& dialog,
                            const Ref<trovGroupView>& index);
// The ten latest pages of the sub-indexes of the content index: later date first, then the one made later.
newPageDialogABLE::entries TPLIBdialogChooserInitTenLastViews(const Ref<qelDocument>& doc);
// Every page of each category (an index directly in the catalog) that is not an index itself.
newPageDialogABLE::entries TPLIBdialogChooserInitAllTemplates();
// The items of the work-management page's "PRESELECTION" field: templates by coded title, then kinds.
newPageDialogABLE::entries TPLIBdialogChooserInitProjTemplates(const Ref<qelDocument>& doc,
                                                               const newPageDialogABLE::entries& all,
                                                               const newPageDialogABLE::entries& blank);
// A kind's glyph followed by its description.
String kindChoiceDescription(const String& kind);

}  // namespace globTROV
