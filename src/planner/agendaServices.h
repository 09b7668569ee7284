#pragma once
// What a school work asks of the planner page that holds it: the strip day number of a date, the current
// day width of the strip, the name and colour of a subject, the subjects menu, a place free of other works
// and the change of a work's dates; and hears that a work's due day moved. The planner page answers them.

#include "foundation/bDate.h"
#include "platform/Color.h"

class menuAnchor;
class qelObject;
class trovSchoolwork;
class uiEvent;

class agendaServices {
 public:
  virtual ~agendaServices() = default;
  // 1 for the 1st of the month of the planner's first day.
  virtual Integer daysFromBegin(const Ref<bDate>& date) = 0;
  virtual Integer calendarDayWidth() = 0;
  // "??" outside the catalog.
  virtual String kbName(Integer index) = 0;
  // Black outside the catalog.
  virtual Color kbColor(Integer index) = 0;
  // The height at which the work overlaps no other work of the page.
  virtual double nextAvailableYpos(const Ref<trovSchoolwork>& work) = 0;
  // Asks the pupil the work's new dates (the date-range dialog) and applies a confirmed answer to it as a
  // style ("DATEBEGIN", "DATEEND") of the page; a nil work means the selected one.
  virtual void changeSchoolworkRange(const Ref<uiEvent>& ev, const Ref<qelObject>& work) = 0;
  // The page's menu of subjects, shared by every work: one text item per subject, keyed by its index.
  // Nil while the page has none.
  virtual Ref<menuAnchor> kbMenu() = 0;
  // The work's due day index changed (its dates moved, or the strip's first day did).
  virtual void dueDayChanged() {}
};
