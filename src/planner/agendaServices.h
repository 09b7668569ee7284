#pragma once
// What a school work asks of the planner page that holds it: the strip day number of a date, the current
// day width of the strip and the name of a subject. The planner page answers them.

#include "foundation/bDate.h"

class trovSchoolwork;

class agendaServices {
 public:
  virtual ~agendaServices() = default;
  // 1 for the 1st of the month of the planner's first day.
  virtual Integer daysFromBegin(const Ref<bDate>& date) = 0;
  virtual Integer calendarDayWidth() = 0;
  // "??" outside the catalog.
  virtual String kbName(Integer index) = 0;
  // The height at which the work overlaps no other work of the page.
  virtual double nextAvailableYpos(const Ref<trovSchoolwork>& work) = 0;
};
