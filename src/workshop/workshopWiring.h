#pragma once
// The writing workshop's wiring: what it lends the floors below it, and its pages one another; and the
// list pages' shared values that the list database keeps.

#include <functional>

#include "platform/Object.h"

class bRect;

namespace workshopWiring {
// The workshop document's pages by view code, its zone bar's tabs, list-group tabs and random-draw dialog;
// the list pages' target marker and index decorator; the found-place button of a text field's search; the
// story project card; the layout and manuscript pages' tests; the plan page's reach into the manuscript and
// the magic-hat button's opening of its dialog. Calling it again changes nothing.
void wire();

// The paper rectangle that the character, place and prop pages share: the first page's, which firstPaper
// sets up; every later page holds that same rectangle. The vocabulary and hint pages share theirs alike.
Ref<bRect> sharedCharPaper(const std::function<Ref<bRect>()>& firstPaper);
Ref<bRect> sharedVocaPaper(const std::function<Ref<bRect>()>& firstPaper);
// Runs prepare for the first page of the family drawn in the run only.
void onFirstCharDraw(const std::function<void()>& prepare);
void onFirstVocaDraw(const std::function<void()>& prepare);
}  // namespace workshopWiring
