#pragma once
// What a calendar knows of its days: the first and last dates of its range, shared by the calendar and
// every month it shows.

#include "foundation/bDate.h"

class dayViewInfo : public Object {
 public:
  // Nil until a calendar is prepared.
  Ref<bDate> agendaStart;
  Ref<bDate> agendaEnd;
};
