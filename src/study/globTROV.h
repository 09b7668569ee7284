#pragma once
// Shared helpers of the study layer: its translation dictionary and the translated names of months and
// weekdays.

#include "platform/Object.h"

class styleABLE;
class uiEvent;

namespace globTROV {

// Registers the study layer's message keys in English and French.
void initTROVtranslationDict();

// Month 1-12: with n below 1 the full name, with n of 1 or more the short name; "" outside 1-12.
String giveMeMonthName(Integer month, Integer n);
// "" outside 1-12.
String giveMeShortMonthName(Integer month);
// Weekday 1 (Sunday) to 7 (Saturday), "" for any other; with n of 1 or more its first n characters
// followed by ".".
String giveMeWeekDayName(Integer day, Integer n);

// The event's canvas's focused editor when it takes styles; for a temporary editor (a panel field standing
// in for a while) the one on hold counts instead, and none when that one is missing or temporary too.
Ref<styleABLE> getRealEditorInEdition(const Ref<uiEvent>& ev);
// True when getRealEditorInEdition finds one.
bool isRealEditorInEdition(const Ref<uiEvent>& ev);

}  // namespace globTROV
