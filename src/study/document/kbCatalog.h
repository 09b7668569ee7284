#pragma once
// The planner's catalog of school subjects: parallel lists indexed from 0, one entry per subject. This is
// as much of it as the planner settings dialog reads and writes: names, tags and colours.

#include <vector>

#include "platform/Color.h"
#include "platform/Picture.h"

class kbCatalog : public Object {
 public:
  std::vector<String> kbNAME;
  std::vector<String> kbTAG;
  std::vector<Color> kbCOLOR;

  // The last index of the tags; -1 when empty.
  virtual Integer uBound() const;
  // "" outside the names.
  virtual String nameAT(Integer index) const;
  // A new size x size picture in the subject's colour (grey when it has none) framed by a black line.
  virtual Ref<Picture> picture(Integer index, Integer size) const;
  // Appends a subject to the three lists.
  virtual void addSubject(const String& tag, const String& name, Color colour);
};
