#include "help/Hyper.h"

namespace Hyper {
void initHyper() {}
}  // namespace Hyper
