#pragma once
// What the dialogs lend the layers below them at start-up: the study layer asks its date questions
// through these.

namespace dialogServices {
// Lends the study layer the makers of the date-range and planner-settings dialogs and the way to ask one.
void initHooks();
}  // namespace dialogServices
