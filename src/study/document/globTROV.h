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
class dayViewInfo;
class ddID;
class ddStuff;
class Dictionary;
class menuAnchor;
class monthPresenter;
class optionalInternalPanel;
class pClassID;
class Picture;
class qelBitmapObjectPart;
class qelInterface;
class qelTextObjectPart;
class qelView;
class rollOverDisplayAble;
class someParams;
class styleABLE;
class textMetrics;
class textStyle;
class uiEvent;
class uiList;
class uiSprite;
class optionalPanel;

namespace globTROV {

// Registers the study layer's message keys in English and French.
void initTROVtranslationDict();
// Lends the menus layer the side-panel reach and the layout after a panel change.
void initHooks();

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
// One month presenter per month of the range at indexes 1 on (index 0 nil), their day 1 numbered into one
// running day index from 1; the range goes into dayInfo, in place when it already holds dates. With a
// finder each presenter gets a click catcher reporting its index to it. The day count of the range (the
// difference between the first day of begin's month and the last of end's).
Integer calendarPrepareMany(std::vector<Ref<monthPresenter>>& months, const Ref<bDate>& begin,
                            const Ref<bDate>& end, Integer displayMode, Integer dayWidth, Integer dayHeight,
                            Integer dayFontSize, const Ref<dayViewInfo>& dayInfo,
                            const Ref<bPalette>& palette, const Ref<uiSprite>& finder);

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
// The interface picture "popArrow"; nil, and asked again next time, while the library has none.
Ref<Picture> menuPopArrow();
// The interface picture "sic dontQuestionBig"; nil, and asked again next time, while the library has none.
Ref<Picture> getDontQuestionPicture();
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
// kind registers its kinds from its start-up function.
using TROVviewMaker = std::function<Ref<qelView>(const Ref<ddID>& privID, const Ref<pClassID>& kind,
                                                 const Ref<pClassID>& groupClassID, const String& label)>;
// Codes match without regard to case; a second maker for a code takes the place of the first.
void registerTROVviewKind(const String& code, TROVviewMaker maker);
// The page of the kind, named by the kind's label (the translation of its code); nil, and nothing else
// done, for no kind or a kind that no folder registered. number and name make the title of a study page,
// which the study page base binds.
Ref<qelView> newAnyTROVview(const Ref<ddID>& privID, const Ref<pClassID>& kind,
                            const Ref<pClassID>& groupClassID, Integer number, const String& name);

// --- Shared tool buttons (globTROV_buttons.cpp)
// Makes the entry of one button code, its tip shown by the roll-over display; nil when its tool is not
// registered. The tools and the page kinds register the codes of their buttons at start-up.
using sharedButtonMaker = std::function<Ref<uiSprite>(const Ref<rollOverDisplayAble>& rollOver)>;
void registerSharedButton(const String& code, sharedButtonMaker maker);
// Appends to the list one entry per code of the list cut at single blanks: for "SPACE" and "_" an empty
// entry (a gap in the toolbar), for a registered code what its maker gives (nil too), for any other code
// and the empty one nothing. A nil list is left alone.
void createSharedButton(const Ref<uiList>& list, const String& codes,
                        const Ref<rollOverDisplayAble>& rollOver);

}  // namespace globTROV

// ===== Date-range and planner-settings dialogs (globTROV_dialogs.cpp) =====
// The dialogs live in a layer above this one, which lends the makers and the question at start-up.

class kbCatalog;

namespace globTROV {

// A new date-range dialog, and a new planner-settings dialog; lent by the dialogs layer.
inline std::function<Ref<Object>()> makeDateRangeDialog;
inline std::function<Ref<Object>()> makeAgendaSettingsDialog;
// Asks a dialog made by one of them, under the title (window and big title), over the window of the event
// (centred on the screen when it is nil); answers the bag. Lent by the dialogs layer.
inline std::function<Ref<someParams>(const Ref<Object>& dialog, const Ref<uiEvent>& ev, const String& title,
                                     const Ref<someParams>& bag)>
    askDialog;
// The one dialog of each kind, made on first use and kept for the run.
inline Ref<Object> dateRangeDialog;
inline Ref<Object> agendaSettingsDialog;

// Asks for a start and a due date over the front document window. The dates are the caller's own
// objects, changed in place on OK; a nil bag is replaced by a new one. The answer bag, or nil when the
// pupil cancelled.
Ref<someParams> askUserDialogDateInterval(const Ref<bDate>& begin, const Ref<bDate>& end, const String& title,
                                          const Ref<someParams>& bag);
// The same for the planner's first and last dates, with the names of the catalog's subjects; the answer
// holds the edited names under "changedKB".
Ref<someParams> askUserDialogAgendaSettings(const Ref<bDate>& begin, const Ref<bDate>& end,
                                            const Ref<kbCatalog>& catalog, const String& title,
                                            const Ref<someParams>& bag);

}  // namespace globTROV
