#pragma once
// The writing workshop's wiring: what it lends the floors below it, and its pages one another.

namespace workshopWiring {
// The workshop document's pages by view code, its zone bar's tabs, list-group tabs and random-draw dialog;
// the list pages' target marker and index decorator; the found-place button of a text field's search; the
// story project card; the layout and manuscript pages' tests; the plan page's reach into the manuscript and
// the magic-hat button's opening of its dialog. Calling it again changes nothing.
void wire();
}  // namespace workshopWiring
