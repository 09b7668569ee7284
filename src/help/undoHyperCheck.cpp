#include "help/undoHyperCheck.h"

#include "text/hyperString.h"

void undoHyperCheck::snapREDO(const Ref<undoQEL>& other) {
  undoQEL::snapREDO(other);
  if (auto check = cast<undoHyperCheck>(other)) {
    checkTarget = check->checkTarget;
    textBefore = check->textBefore;
    textAfter = check->textAfter;
  }
}
