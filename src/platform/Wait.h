#pragma once
// Waiting without freezing: timers and repaints go on while clicks and keys are held back until the wait
// ends, so nothing re-enters the program meanwhile.

namespace Wait {
// Runs the event loop for about that many milliseconds (one pass of pending events for 0 or less).
void runEventsWithoutInput(double milliseconds);
// The background-task yield of long loops. It runs nothing: a yield inside a paint or a save must not let
// an event handler in, so it is a no-op everywhere.
void backgroundYield();
// The system's cancel key combination was pressed since the last user command.
bool userCancelled();
// Set by the cancel keys, cleared by the next user command; tests set it directly.
void setUserCancelled(bool cancelled);
}  // namespace Wait
