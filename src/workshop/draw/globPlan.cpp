#include "workshop/draw/globPlan.h"

namespace globPlan {
void initGlobPlan() {}
}  // namespace globPlan
