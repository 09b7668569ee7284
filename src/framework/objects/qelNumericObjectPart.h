#pragma once
// The text part of a page object that holds a number; its copies are number parts too.

#include "framework/objects/qelTextObjectPart.h"

class qelNumericObjectPart : public qelTextObjectPart {
 public:
  using qelTextObjectPart::qelTextObjectPart;

  Ref<uiTextEditor> clone() override;
};
