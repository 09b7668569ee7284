#include "workshop/manuscript/toolElasticker.h"

bool toolElasticker::mouseDown(const Ref<uiEvent>&) {
  return false;
}
