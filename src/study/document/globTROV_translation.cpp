#include "study/document/globTROV.h"

#include "foundation/generalUtils.h"

namespace globTROV {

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

}  // namespace globTROV
