#pragma once
// The order of the fields on a card, shared by the pages that stack fields: a field steps over one field
// of its own sort (text or picture), whatever lies between them; and a field's value as the text export
// writes it.

#include <vector>

#include "platform/Object.h"

class qelField;
class qelList;
class qelView;
class uiEvent;

namespace fieldOrder {
// The position of the field in the list, -1 when the list (or nil) does not hold it.
Integer indexIn(const Ref<qelField>& field, const Ref<qelList>& list);
// Moves the field one step among the fields of its sort: up (towards the start) when direction < 0,
// else down. The first (last) of its sort, the only one or a field of neither sort stays.
void stepField(const Ref<qelList>& content, const Ref<qelField>& field, Integer direction);
// The content positions of the selected fields, in selection order.
std::vector<Integer> selectedPositions(const Ref<qelList>& content, const Ref<qelList>& selection);
// Steps every selected field of the page one place among its sort (up when direction < 0) as one undo
// step of the page; a press that leaves every field in place records nothing. True when a field moved.
bool moveSelected(const Ref<uiEvent>& ev, const Ref<qelView>& page, Integer direction);
// Every line end of the value becomes the export's line end followed by a TAB, so that the further lines
// stay in the value's column.
String exportValue(const String& value, const String& eol);
}  // namespace fieldOrder
