#pragma once
// The planner's one page: the school year as one strip of day columns (the calendar strip) with the school
// works laid on it, and beside it, in the window's left panel, the month navigation panel kept in step with
// the days the strip shows. Day indexes count from 1 at the 1st of the month of the planner's first day and
// are a signed difference, so a date before that month has an index of 0 or less. Zoom changes the day
// width in five steps, never the graphic zoom.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/view/propABLE.h"
#include "menus/menuPopupTriggable.h"
#include "planner/agendaQuestions.h"
#include "planner/agendaServices.h"
#include "planner/dayPresentable.h"
#include "study/document/trovDocument.h"
#include "study/pages/trovView.h"

class bDate;
class btnAddKBmenu;
class btnToolBigLabel;
class dayViewInfo;
class KeptDrawing;
class kbCatalog;
class menuAnchor;
class monthPresenter;
class pPlainString;
class trovCalendar;
class trovMonthNavigPanel;

class trovAgendaView : public trovView,
                       public agendaServices,
                       public dayPresentable,
                       public propABLE,
                       public menuPopupTriggable,
                       public agendaTrackABLE {
 public:
  trovAgendaView() = default;
  // Built on the record; the caller checks BADCALENDAR.
  static Ref<trovAgendaView> create(const Ref<ddID>& id, const Ref<kbCatalog>& catalog,
                                    const Ref<menuAnchor>& kbMenu);

  // What the page asks beyond itself (today, its dialogs, a work's state): the answers given when it is made.
  std::shared_ptr<agendaQuestions> questions = agendaQuestions::given();

  Integer curZoomLogique = 2;
  Ref<trovMonthNavigPanel> theNavigCalendar;
  Ref<bDate> dateBegin;
  Ref<pPlainString> dateBeginSaved;
  Ref<bDate> dateEnd;
  Ref<pPlainString> dateEndSaved;
  Ref<trovCalendar> theBigCalendar;
  Ref<dayViewInfo> dayCursor;
  Ref<bDate> monthBegin;
  std::vector<Integer> possibleWidths{20, 25, 50, 100, 120};
  bool updateOnce = false;
  std::vector<Integer> possibleSizes{12, 15, 18, 21, 24};
  Ref<btnToolBigLabel> btnTODAY;
  Ref<bDate> aujourdhui;
  // Day index to the colour codes of the works due that day (in pix).
  Ref<Dictionary> dayWithDueDates;
  Ref<kbCatalog> knowledgeBases;
  Ref<menuAnchor> menuKB;
  Ref<btnAddKBmenu> btnKB;
  Ref<bDate> dateMinimum;
  Ref<bDate> dateMaximum;
  Ref<someParams> menuItemStyle;
  bool BADCALENDAR = false;
  // The most years a planner read from a file may span.
  static constexpr double maxYearsApart = 10;
  // The planner document, marked changed when a subject's file moves.
  WeakRef<qelDocument> agendaDocument;

  // --- View core
  bool keyDown(const Ref<uiEvent>& ev, const String& key) override;
  void action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) override;
  Ref<bRect> getBounds() override;
  void scrollTo(const Ref<uiEvent>& ev, Integer sx, Integer sy, bool flag) override;
  void drawVisible(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  void drawBackground(const Ref<uiEvent>&, const Ref<bGraphics>&, const Ref<bGraphics>&, bool) override {}
  // The calendar strip, drawn first, fills the whole view around and under its day columns.
  bool paintsTheWholeView() const override { return true; }
  // The view core's extent of the works, taken at every frame, without a reference and a cast to each.
  void recalcBounds() override;
  void viewEntering(const Ref<uiEvent>& ev) override;
  void prepareSerialize(const Ref<ddSerializable>& value) override;
  void loadContent() override;
  void adjustCentered(const Ref<uiEvent>& ev, bool force, bool second) override;
  void zoomDirectSet(const Ref<uiEvent>& ev, Integer step) override;
  Integer zoomDirectGet(bool) override { return curZoomLogique; }
  void scrollCentered(const Ref<uiEvent>& ev) override { scrollToAujourdhui(ev); }
  void placeNewObject(const Ref<uiEvent>& ev, const Ref<qelObject>& obj) override;
  Ref<qelObject> newAnyObject(const Ref<pClassID>& kind) override;
  bool createMyButtons(const Ref<uiEvent>& ev) override;

  // --- Dates, scrolling and keys
  virtual void scrollToDateIndex(const Ref<uiEvent>& ev, Integer dayIndex, bool toTop);
  // The default school year into the two dates; both calendars prepared with them.
  virtual void loadNewCalendar(const Ref<bDate>& begin, const Ref<bDate>& end);
  virtual void scrollToMonthAndDay(const Ref<uiEvent>& ev, const Ref<monthPresenter>& month, Integer day);
  virtual void scrollToAujourdhui(const Ref<uiEvent>& ev);
  Integer daysFromBegin(const Ref<bDate>& d) override;
  virtual bool keyDownAction(const Ref<uiEvent>& ev, Integer code, const String& key);

  // --- Settings
  Ref<someParams> propExtract(const Ref<uiEvent>& ev, const Ref<someParams>& bag) override;
  void propApply(const Ref<uiEvent>& ev, const Ref<someParams>& bag) override;
  virtual void changePrepareCalendarParseLimits();
  virtual void changeCalendarSettings(const Ref<uiEvent>& ev);
  virtual void adjustMyKBmenu(const Ref<kbCatalog>& catalog);
  // Nil when cancelled.
  virtual Ref<someParams> askForCalendarSettings();

  // --- School works
  // From today: a week when it asks the new-project dialog (empty name), a day or a week under the given
  // name through the date dialog. Cancelling makes nothing.
  virtual void insertNewSchoolwork(const Ref<uiEvent>& ev, const String& name, const String& description,
                                   const Ref<FolderItem>& templateFile, Integer subject, bool oneDay);
  // The new-project dialog for the given dates, which it edits in place.
  virtual void insertNewSchoolwork(const Ref<uiEvent>& ev, const Ref<bDate>& start, const Ref<bDate>& due,
                                   Integer subject);
  virtual void placeNewProject(const Ref<uiEvent>& ev, const Ref<bDate>& start, const Ref<bDate>& due,
                               const Ref<FolderItem>& templateFile, const String& description,
                               Integer subject);
  // Nil work: the last school work of the selection.
  void changeSchoolworkRange(const Ref<uiEvent>& ev, const Ref<qelObject>& work) override;
  // The dialog edits copies, so the work's own dates change only when the answer is applied.
  virtual Ref<someParams> createDateRange2someParams(const Ref<bDate>& start, const Ref<bDate>& due,
                                                     const String& title);
  // A school work is always selected alone; Select All is refused.
  void selectAdd(const Ref<qelObject>& obj) override;
  void selectAll(const Ref<uiEvent>& ev) override;
  bool toolDoubleClicEdit(const Ref<uiEvent>& ev) override;
  // School works never go to the clipboard: true (with a beep) when one is selected.
  virtual bool clipFILTERING();
  bool clipCut(const Ref<uiEvent>& ev, const Ref<bClipboard>& clip) override;
  bool clipCopy(const Ref<uiEvent>& ev, const Ref<bClipboard>& clip) override;
  bool clipDuplicate(const Ref<uiEvent>& ev) override;
  virtual void synchroAllDates();

  // --- Due-date marks
  void drawSpecialDay(const Ref<uiEvent>& ev, const Ref<bGraphics>& g, Integer x, Integer y, Integer w,
                      Integer h, Integer dayIndex) override;
  virtual void drawPrepareSpecialDays();
  // The marks as the last drawing prepared them: each day with the codes of its marks.
  void describeDueDates(std::vector<int64_t>& out) const;
  // A work's due day changed: the works are listed by their due days again before the next marks.
  void dueDayChanged() override { worksByDueDayStale_ = true; }

  // --- Subjects and the study documents it opened
  void popupSelect(const Ref<uiEvent>& ev, const Ref<menuPopup>& menu,
                   const Ref<menuPopupable>& item) override;
  bool popupShow(const Ref<uiEvent>& ev, double x, double y) override;
  Color kbColor(Integer i) override;
  Ref<menuAnchor> kbMenu() override { return menuKB; }
  String kbName(Integer i) override;
  void trackKBfile(const Ref<qelDocWindow>& window, const Ref<FolderItem>& file) override;
  void trackSWfile(const Ref<Object>& schoolwork, const Ref<FolderItem>& file) override;

  // --- What the works ask
  Integer calendarDayWidth() override;
  double nextAvailableYpos(const Ref<trovSchoolwork>& work) override;

  Integer totalOfDays() const;
  // What the page, and the window's panels and bars over it, drew on its window the last time, from which
  // a redraw paints again only what changed.
  KeptDrawing& keptDrawing();

 private:
  void updateDayCursor(Integer x);
  void updateAujourdhui();
  // Both calendars for the present dates (swapped when the last precedes the first).
  void prepareCalendars();
  void writeDateTexts();
  Ref<bDate> readToday() const;
  Ref<someParams> askDateInterval(const Ref<bDate>& begin, const Ref<bDate>& end, const String& title);
  // Steps of the new-project dialog shared by the two ways of making a work.
  void askNewWork(const Ref<uiEvent>& ev, const Ref<bDate>& start, const Ref<bDate>& due,
                  const String& description, Integer subject);
  void markPlannerChanged();

  std::shared_ptr<KeptDrawing> keptDrawing_;
  // The due-date marks as last made, and each work's due day and code they were made from.
  Ref<Dictionary> dueDatesMade_;
  std::vector<Integer> dueDatesMadeFrom_, dueDatesNow_;
  // The works by their due day, each day's in content order, so that a frame asks only the works due on
  // the days it shows; and the content they were listed from, which tells when a work came or went.
  std::unordered_map<Integer, std::vector<Ref<qelObject>>> worksByDueDay_;
  std::vector<const uiSprite*> worksListedFrom_;
  bool worksByDueDayStale_ = true;
  // The ranges of day indexes the marks were last made for; a printed page takes every day.
  std::vector<std::pair<Integer, Integer>> marksDays_;
  bool marksForEveryDay_ = false;
  // Lists the works by their due day again when the content is not the one listed or a due day moved.
  void listWorksByDueDay(Integer today);
  // The days whose marks a frame shows: the strip's columns in the window, one more on each side, and
  // the days of the months the panel shows.
  std::vector<std::pair<Integer, Integer>> daysInView() const;
  // Appends each of the day's works' due day and code; false when a work is no longer due that day.
  bool appendMarksOfDay(Integer day, Integer today, std::vector<Integer>& due);
  // The scroll (x, y) and zoom step of the frame drawn last, none before the first.
  std::optional<std::array<Integer, 3>> lastFrameAt_;
};
