#pragma once
// Shared state and operations of the document framework layer: its message table, the paint style as a
// stored value type, identifier lists and bounds of object lists, and the Format menu's style commands
// (plain text, the bold, italic and underline toggles, copy and paste of a style).

#include <vector>

#include "foundation/someParams.h"

class bRect;
class ddArray;
class qelList;
class qelView;
class uiEvent;

namespace globQEL {
// The bag the style toggles fill from the page view and apply back; made by init.
inline Ref<someParams> globStyleQuery;
// That bag, made when init has not run.
Ref<someParams> styleQuery();
// The type code of stored paint styles, set when the code is registered.
inline Integer TYP_paintStyle = 0;

struct Message {
  const char* key;
  const char* english;
  const char* french;
};
// The framework layer's messages in registration order; a key listed twice keeps its later texts.
const std::vector<Message>& messageTable();

// Makes the style bag and registers the framework layer's messages.
void init();
void initQELtranslationDict();
// Registers a paint style as the factory of the paint-style code.
void initPaintPersistent();
// Refills ids with the identifier numbers of the list's page objects; without keepAll an object with no
// identifier is left out, with it the object gives 0. Entries that are not page objects are skipped.
void fillIDlist(const Ref<ddArray>& ids, const Ref<qelList>& list, bool keepAll);
// The smallest rectangle holding the bounds of every object of the list; defined even when empty.
Ref<bRect> getMinBoundsOf(const Ref<qelList>& list);
// Plain text: "bold", "italic" and "underline" off in the style of the event's page view.
void toggleNoStyle(const Ref<uiEvent>& ev);
// Flips one Boolean entry of that style.
void toggleSomeStyle(const Ref<uiEvent>& ev, const String& key);
// The view's style goes into the application clipboard, which is emptied first.
void clipCopyStyle(const Ref<uiEvent>& ev, const Ref<qelView>& view);
// Applies the clipboard's style to the view; the clipboard keeps it.
void clipPasteStyle(const Ref<uiEvent>& ev, const Ref<qelView>& view);
}  // namespace globQEL
