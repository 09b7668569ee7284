/*
 * Turns month and weekday numbers into translated names and finds the editor that style commands
 * act on. Names are looked up through MU at each call, and a number outside a table's range never
 * indexes it.
 */
#include "study/document/globTROV.h"

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "editing/styleABLE.h"
#include "foundation/generalUtils.h"
#include "platform/Strings.h"

namespace globTROV {

namespace {
const char* const monthKeys[12] = {"jan", "fev", "marc", "avr", "mai", "jun",
                                   "jui", "aou", "sep",  "oct", "nov", "dec"};
const char* const shortMonthKeys[12] = {"jan-s", "fev-s", "marc-s", "avr-s", "mai-s", "jun-s",
                                        "jui-s", "aou-s", "sep-s",  "oct-s", "nov-s", "dec-s"};
const char* const weekDayKeys[7] = {"dim", "lun", "mard", "mer", "jeu", "ven", "sam"};
}  // namespace

String giveMeMonthName(Integer month, Integer n) {
  // Here n is a switch, not a length: 1 and 3 both give the short name.
  if (n >= 1) return giveMeShortMonthName(month);
  if (month < 1 || month > 12) return String();
  // Months count from 1 and the table from 0, so month 3 reads entry 2, "marc".
  return generalUtils::MU(monthKeys[month - 1]);
}

String giveMeShortMonthName(Integer month) {
  if (month < 1 || month > 12) return String();
  return generalUtils::MU(shortMonthKeys[month - 1]);
}

String giveMeWeekDayName(Integer day, Integer n) {
  String name = (day >= 1 && day <= 7) ? generalUtils::MU(weekDayKeys[day - 1]) : String();
  if (n >= 1) return Left(name, n) + ".";
  return name;
}

Ref<styleABLE> getRealEditorInEdition(const Ref<uiEvent>& ev) {
  if (!ev) return nullptr;
  Ref<uiCanvas> stage = ev->stage.lock();
  if (!stage) return nullptr;
  Ref<focusABLE> editor = stage->theEditor;
  if (editor && editor->isTemporary()) editor = stage->theEditorOnHold;
  if (!editor || editor->isTemporary()) return nullptr;
  // An editor that is not a styleABLE gives nil here.
  return cast<styleABLE>(editor);
}

bool isRealEditorInEdition(const Ref<uiEvent>& ev) {
  return bool(getRealEditorInEdition(ev));
}

}  // namespace globTROV
