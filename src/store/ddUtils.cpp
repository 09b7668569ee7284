/*
 * Raises the shared counter before answering, so the first stamp is 1.
 */
#include "store/ddUtils.h"

namespace ddUtils {
Integer markChg() {
  ddChangeMark += 1;
  return ddChangeMark;
}
}  // namespace ddUtils
