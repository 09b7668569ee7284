#pragma once
// The planner page's day cursor, shared by the page, its calendar strip and every month presenter: the
// strip day numbers of today and of the first and last visible day, and the planner's first and last dates.

#include "foundation/bDate.h"

class dayViewInfo : public Object {
 public:
  Integer viewPortFirstIndex = 0;
  Integer viewPortLastIndex = 0;
  Integer todayIndex = 0;
  // Nil until a calendar is prepared.
  Ref<bDate> agendaStart;
  Ref<bDate> agendaEnd;

  void set(Integer today, Integer first, Integer last) {
    todayIndex = today;
    viewPortFirstIndex = first;
    viewPortLastIndex = last;
  }
};
