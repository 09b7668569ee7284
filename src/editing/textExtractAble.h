#pragma once
// Whatever can give a plain text of itself to the clipboard.

#include "platform/Object.h"

class textExtractAble {
 public:
  virtual ~textExtractAble() = default;
  // The empty text when there is none.
  virtual String textExtract() = 0;
};
