#include "workshop/lists/toolElasPlanner.h"

bool toolElasPlanner::mouseDown(const Ref<uiEvent>&) {
  return false;
}
