#pragma once
// The planner's part of the study layer's module: the calendars' month preparation, the date questions
// and the study documents of the school works. The names stay in namespace globTROV.
//
// A school work of the planner is done in a study document of its own; a subject item stands for the
// knowledge base of one of the planner's subjects. These bring that document up from the planner,
// finding its file again when the planner has moved; a path read from a planner file is only ever used
// as the path of a study document to open.

#include <functional>
#include <vector>

#include "platform/Object.h"
#include "platform/Strings.h"

class bDate;
class bPalette;
class dayViewInfo;
class FolderItem;
class kbCatalog;
class monthPresenter;
class qelDocWindow;
class qelDocument;
class qelView;
class someParams;
class trovSchoolwork;
class uiEvent;
class uiSprite;
class Window;

namespace globTROV {

// --- The calendars' months (globTROV_calendar.cpp)
// Whether the month grids start their weeks on Monday: as the edition's language has it (Monday in French,
// Sunday in English).
bool weekStartsOnMonday();
// Whether the calendars lay the date's year out month by month: the years 1600 to 29999.
bool calendarYearLaidOut(const Ref<bDate>& d);
// One month presenter per month of the range at indexes 1 on (index 0 nil), their day 1 numbered into one
// running day index from 1; the range goes into dayInfo, in place when it already holds dates. With a
// finder each presenter gets a click catcher reporting its index to it. The day count of the range (the
// difference between the first day of begin's month and the last of end's). A date of a year not laid out
// gives no month and no day.
Integer calendarPrepareMany(std::vector<Ref<monthPresenter>>& months, const Ref<bDate>& begin,
                            const Ref<bDate>& end, Integer displayMode, Integer dayWidth, Integer dayHeight,
                            Integer dayFontSize, const Ref<dayViewInfo>& dayInfo,
                            const Ref<bPalette>& palette, const Ref<uiSprite>& finder);

// --- Date questions (globTROV_dialogs.cpp)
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

// --- School-work study documents (globTROV_schoolwork.cpp)

// A page that holds school works and a subject catalog without being the planner page (the planner page's
// own catalog is read directly).
class knowledgeBasesABLE {
 public:
  virtual ~knowledgeBasesABLE() = default;
  virtual Ref<kbCatalog> knowledgeBases() = 0;
};

// The untitled blank study document of the number, due date and name, registered; lent by the shell at
// start-up.
inline std::function<Ref<qelDocument>(Integer, const Ref<bDate>&, const String&)> newEmptyStudyDocument;

// The work's window to the front when its document is open, else its file opened, found again or made:
// the project file, its saved path, a copy of the template, the template's saved path, a new document.
// A subject item: the catalog's file, its saved path, a copy of the knowledge-base template, else the
// beep and the missing-template message.
void swShowProjectFile(const Ref<uiEvent>& ev, const Ref<trovSchoolwork>& work);
// The open window of the work's document: its known window, or the window of the registered document
// of its file (paths equal byte for byte), the one furthest back when several match. Stored in the work
// (or the catalog) and answered; nil when none. A window found by its file is linked to the work.
Ref<Window> swFindWindow(const Ref<trovSchoolwork>& work);
// The planner closes: each open study document of one of its works remembers which work of which
// planner file it was, so that the planner opened again finds it. Nothing for a planner never saved.
void swRememberWorkDocuments(const Ref<qelDocument>& planner, const Ref<qelView>& page);
// Without a file a new untitled document; with one the study document of that file (a copy detached from
// it when asCopy), registered, linked to the work and, when not a copy, added to the recent files.
// A file that is not a plain study document, or that cannot be read, opens nothing.
void swOpenProjectFile(const Ref<trovSchoolwork>& work, const Ref<FolderItem>& file,
                       const Ref<bDate>& dueDate, bool asCopy);
// The study document of a saved path: the path itself while its folder exists, else (only then) its
// last component in "Projects" beside the planner of the event's window, or in "KB" when there is no
// "Projects". Nil unless that is an existing plain study document.
Ref<FolderItem> swLocateFileAdaptively(const Ref<uiEvent>& ev, const String& savedPath);
// The frontmost planner window; nil when none is open.
Ref<qelDocWindow> swFindAgendaWindow();
// Before quitting: the windows of the changed study documents registered after the first planner come
// to the front in turn; nothing without a planner.
void bringOtherWindowToFront();

}  // namespace globTROV
