#pragma once
// Progress of long tasks, shown as one line of text on a single progress display: the message, a bar of
// dots and a percentage when the total is known, or a message that grows by a dot per step when not.

#include "platform/Object.h"

// Whatever shows the progress line; it shows a new text at once.
class progressShowable {
 public:
  virtual ~progressShowable() = default;
  virtual void setText(const String& text) = 0;
};

namespace progress {
// The installed display; nil when none.
inline Ref<progressShowable> theProgressDisplay;
inline String theProgressMess;
// The total of the current task; 0 or less when it has none.
inline double theProgressToReach = 0;

// A nil display is ignored; a new one replaces one still installed (with a warning trace).
void progressInit(Ref<progressShowable> display);
// Only while a display is installed.
void progressStart(const String& message, Integer total);
void progressRun(Integer n);
// Removes the display; the message and total stay.
void progressStop();
}  // namespace progress
