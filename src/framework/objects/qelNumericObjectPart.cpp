/*
 * Copies a number part by filling a fresh one through becomes.
 */
#include "framework/objects/qelNumericObjectPart.h"

Ref<uiTextEditor> qelNumericObjectPart::clone() {
  auto copy = make<qelNumericObjectPart>();
  copy->becomes(selfRef(this));
  return copy;
}
