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

void initTROVtranslationDict() {
  using generalUtils::MUdef;
  // Descriptions of changes in the Edit menu.
  MUdef("undoMany", "Apply many changes", "Appliquer plusieurs changements");
  MUdef("undoStyle", "Modify style", "Modifier le style");
  MUdef("undoProps", "Modify settings", "Modifier des paramètres");
  // The form of a typed date (the English letters are the English ones) and its error in a page.
  MUdef("AAAA-MM-JJ", "YYYY-MM-DD", "AAAA-MM-JJ");
  MUdef("errDATEformat", "Use this format: YYYY-MM-DD", "Utiliser le format : AAAA-MM-JJ");
  // Weekdays and months.
  MUdef("dim", "Sunday", "Dimanche");
  MUdef("lun", "Monday", "Lundi");
  MUdef("mard", "Tuesday", "Mardi");
  MUdef("mer", "Wednesday", "Mercredi");
  MUdef("jeu", "Thursday", "Jeudi");
  MUdef("ven", "Friday", "Vendredi");
  MUdef("sam", "Saturday", "Samedi");
  MUdef("jan", "January", "janvier");
  MUdef("fev", "February", "février");
  MUdef("marc", "March", "mars");
  MUdef("avr", "April", "avril");
  MUdef("mai", "May", "mai");
  MUdef("jun", "June", "juin");
  MUdef("jui", "July", "juillet");
  MUdef("aou", "August", "août");
  MUdef("sep", "September", "septembre");
  MUdef("oct", "October", "octobre");
  MUdef("nov", "November", "novembre");
  MUdef("dec", "December", "décembre");
  MUdef("jan-s", "Jan.", "janv.");
  MUdef("fev-s", "Feb.", "févr.");
  MUdef("marc-s", "March", "mars");
  MUdef("avr-s", "April", "avril");
  MUdef("mai-s", "May", "mai");
  MUdef("jun-s", "June", "juin");
  MUdef("jui-s", "Jul.", "juill.");
  MUdef("aou-s", "Aug.", "août");
  MUdef("sep-s", "Sept.", "sept.");
  MUdef("oct-s", "Oct.", "oct.");
  MUdef("nov-s", "Nov.", "nov.");
  MUdef("dec-s", "Dec.", "déc.");
  // The description of a resize in the Edit menu.
  MUdef("undoResize", "Resize", "Redimensionnement");
}

String giveMeMonthName(Integer month, Integer n) {
  if (n >= 1) return giveMeShortMonthName(month);
  if (month < 1 || month > 12) return String();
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
  return cast<styleABLE>(editor);
}

bool isRealEditorInEdition(const Ref<uiEvent>& ev) {
  return bool(getRealEditorInEdition(ev));
}

}  // namespace globTROV
