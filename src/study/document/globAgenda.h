#pragma once
// The start-up values of the planner. The planner is not built yet, so there is nothing to set.

namespace globAgenda {
void initGlobAgenda();
}  // namespace globAgenda
