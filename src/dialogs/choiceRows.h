#pragma once
// The result list that the new-document and new-page dialogs share: rows of one line in the system font
// at 16 points, centred in the row, the chosen row on the highlight colour across the whole list.

#include <span>
#include <vector>

#include "platform/Object.h"

class bGraphics;
class btnBigCHoice;
class dialogControler;
class resultListBox;

namespace choiceRows {
// One big choice button: its picture and the message keys of its two lines.
struct bigChoice {
  const char* picture;
  const char* line1;
  const char* line2;
};
// The big choice buttons in a column of the dialog under its header, each as wide as the info column and
// rowHeight high, with codes 1 on; each button also goes into buttons at its code, where buttons has room.
void addBigChoices(const Ref<dialogControler>& dialog, const std::vector<bigChoice>& choices,
                   Integer rowHeight, std::span<Ref<btnBigCHoice>> buttons);
// addList right of the big choices, under the header, as wide as the dialog's centre.
Ref<resultListBox> addListBesideChoices(const Ref<dialogControler>& dialog, Integer rowHeight, bool trailing);
// A bordered list on pale green, width wide with rows rowHeight high, in a group of the dialog at
// (left, top); the trailing flags as the list takes them.
Ref<resultListBox> addList(const Ref<dialogControler>& dialog, Integer width, Integer rowHeight,
                           bool trailing, Integer left, Integer top);
// The text settings of the rows; answers the distance from a row's top to its text's baseline.
Integer prepare(const Ref<bGraphics>& view, Integer rowHeight);
// The chosen row's highlight, from (x, y) across the surface.
void hilite(const Ref<bGraphics>& view, double x, double y, Integer rowHeight);
}  // namespace choiceRows
