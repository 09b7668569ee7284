#pragma once
// What the dialogs lend the layers below them at start-up: the study layer asks its date questions
// through these, the print command its printing choices.

namespace dialogServices {
// Lends the study layer the makers of the date-range, planner-settings, new-document and new-page dialogs,
// the way to ask one, and the reading of the project templates' description cache; lends the print command
// its printing-choices dialog.
void wire();
}  // namespace dialogServices
