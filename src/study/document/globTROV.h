#pragma once
// Shared helpers of the study layer: its translation dictionary, the translated names of months and
// weekdays, the editor lookup, the page factory and the shared tool buttons.

#include <functional>

#include "platform/Object.h"

class ddID;
class pClassID;
class qelView;
class rollOverDisplayAble;
class styleABLE;
class uiEvent;
class uiList;
class uiSprite;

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

// --- Page kinds and the page factory (globTROV_factory.cpp)
// Makes the page of one kind with the arguments of its kind: the store identifier of the page's record,
// the kind, the group code of the index that holds the page, and the kind's label. The folder of each page
// kind registers its kinds from its start-up function.
using TROVviewMaker = std::function<Ref<qelView>(const Ref<ddID>& privID, const Ref<pClassID>& kind,
                                                 const Ref<pClassID>& groupClassID, const String& label)>;
// Codes match without regard to case; a second maker for a code takes the place of the first.
void registerTROVviewKind(const String& code, TROVviewMaker maker);
// The page of the kind, named by the kind's label (the translation of its code); nil, and nothing else
// done, for no kind or a kind that no folder registered. number and name make the title of a study page,
// which the study page base binds.
Ref<qelView> newAnyTROVview(const Ref<ddID>& privID, const Ref<pClassID>& kind,
                            const Ref<pClassID>& groupClassID, Integer number, const String& name);

// --- Shared tool buttons (globTROV_buttons.cpp)
// Makes the entry of one button code, its tip shown by the roll-over display; nil when its tool is not
// registered. The tools and the page kinds register the codes of their buttons at start-up.
using sharedButtonMaker = std::function<Ref<uiSprite>(const Ref<rollOverDisplayAble>& rollOver)>;
void registerSharedButton(const String& code, sharedButtonMaker maker);
// Appends to the list one entry per code of the list cut at single blanks: for "SPACE" and "_" an empty
// entry (a gap in the toolbar), for a registered code what its maker gives (nil too), for any other code
// and the empty one nothing. A nil list is left alone.
void createSharedButton(const Ref<uiList>& list, const String& codes,
                        const Ref<rollOverDisplayAble>& rollOver);

}  // namespace globTROV
