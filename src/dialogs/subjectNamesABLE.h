#pragma once
// The subjects that the planner-settings dialog shows and renames: the planner's catalog answers it.

#include <vector>

#include "platform/Object.h"
#include "platform/Strings.h"

class Picture;

class subjectNamesABLE {
 public:
  virtual ~subjectNamesABLE() = default;
  // The last subject's index; -1 when there is none.
  virtual Integer uBound() const = 0;
  virtual String nameAT(Integer index) const = 0;
  // A new size x size swatch of the subject's colour.
  virtual Ref<Picture> picture(Integer index, Integer size) const = 0;
  // A new catalog of the same kind that holds only these names, for the answer.
  virtual Ref<Object> withNamesOnly(const std::vector<String>& names) const = 0;
};
