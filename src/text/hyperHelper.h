#pragma once
// The link spy of a drawn text: the link runs met while the text was drawn, in drawing order, for
// hovering and clicking. The hyperlink layer builds its hover and finder behaviour on this list.

#include <vector>

#include "text/hyperString.h"

class hyperHelper : public Object {
 public:
  hyperHelper() = default;
  ~hyperHelper() override = default;

  std::vector<Ref<hyperString>> agents;
  Ref<hyperString> last;

  // Appends the run unless it is nil or the very run added last (a link over several segments is
  // listed once).
  virtual void add(const Ref<hyperString>& link);
  virtual void clean();
};
