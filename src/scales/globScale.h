#pragma once
// The start-up values of the scale pages that other pages read: the text style of scale items (a new
// school work's description starts in it) and the margins of scale items.

#include "foundation/textStyle.h"

class bGraphics;
class qelObject;
class qelTextObjectPart;
class uiEvent;
class uiTextEditor;

namespace globScale {
inline Ref<textStyle> itmSty;
inline Integer margX = 0;
inline Integer margY = 0;

void initGlobScale();

// Whether the object is drawn for a printed sheet or a picture of its page: what the page holds, without
// the handles, halos and placeholders of editing.
bool drawnApart(const qelObject& object, const Ref<bGraphics>& view);
// A text part of a scale object; drawn apart, an empty one shows neither its placeholder nor its frame.
void drawPart(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder,
              const Ref<uiTextEditor>& part, bool apart, bool frameWhenEmpty, Integer frameMargin,
              Integer findMargin, Color haloColour);
// A text part of a scale object bound under the key: a new text takes the item style at the size, and the
// placeholder the key's text.
void linkTextPart(const Ref<qelTextObjectPart>& part, const String& key, Integer size,
                  const String& placeholder, bool singleLine);
}  // namespace globScale
