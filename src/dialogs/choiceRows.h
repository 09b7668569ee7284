#pragma once
// The result list that the new-document and new-page dialogs share: rows of one line in the system font
// at 16 points, centred in the row, the chosen row on the highlight colour across the whole list.

#include "platform/Object.h"

class bGraphics;
class dialogControler;
class resultListBox;

namespace choiceRows {
// A bordered list on pale green, width wide with rows rowHeight high, in a group of the dialog at
// (left, top); the trailing flags as the list takes them.
Ref<resultListBox> addList(const Ref<dialogControler>& dialog, Integer width, Integer rowHeight,
                           bool trailing, Integer left, Integer top);
// The text settings of the rows; answers the distance from a row's top to its text's baseline.
Integer prepare(const Ref<bGraphics>& view, Integer rowHeight);
// The chosen row's highlight, from (x, y) across the surface.
void hilite(const Ref<bGraphics>& view, double x, double y, Integer rowHeight);
}  // namespace choiceRows
