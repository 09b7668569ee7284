#include "foundation/bDate.h"
#include "study/document/globTROV.h"

namespace globTROV {

String giveMeMonthName(Integer month, Integer n) {
  return bDate::monthName(month, n);
}

String giveMeShortMonthName(Integer month) {
  return bDate::shortMonthName(month);
}

String giveMeWeekDayName(Integer day, Integer n) {
  return bDate::weekDayName(day, n);
}

Ref<bDate> giveMeToday() {
  auto today = make<bDate>();
  today->setAsToday();
  return today;
}

}  // namespace globTROV
