/*
 * Gives start-up a planner step to call, which does nothing.
 */
#include "study/document/globAgenda.h"

namespace globAgenda {
void initGlobAgenda() {}
}  // namespace globAgenda
