#include "study/document/globScale.h"

namespace globScale {
void initGlobScale() {}
}  // namespace globScale
