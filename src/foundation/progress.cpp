#include "foundation/progress.h"

#include <algorithm>

#include "foundation/trace.h"
#include "platform/Strings.h"

namespace progress {

void progressInit(Ref<progressShowable> display) {
  if (!display) return;
  if (theProgressDisplay && !(theProgressDisplay == display))
    trace::put("WARNING: previous ProgressShowable is not closed!!");
  theProgressDisplay = std::move(display);
}

void progressStart(const String& message, Integer total) {
  if (!theProgressDisplay) return;
  theProgressToReach = double(total);
  theProgressMess = message;
  theProgressDisplay->setText(message);
}

void progressRun(Integer n) {
  if (!theProgressDisplay) return;
  if (n >= 0 && theProgressToReach > 0) {
    Integer percent = Round(double(n) / theProgressToReach * 100);
    percent = std::clamp(percent, 0, 100);
    String dots(size_t(std::min(percent / 5 + 1, 20)), '.');
    theProgressDisplay->setText(theProgressMess + dots + Str(percent) + "%");
  } else {
    theProgressMess += ".";
    theProgressDisplay->setText(theProgressMess);
  }
}

void progressStop() {
  theProgressDisplay.reset();
}

}  // namespace progress
