#include "help/globBulle.h"

namespace globBulle {
void initBulleLibrary() {}
}  // namespace globBulle
