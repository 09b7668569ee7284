#pragma once
// A place of a page find: a text position that also knows the editor it points into and the page object
// whose editor that is. A find keeps two: the cursor, where the next search starts, and the end marker,
// where the find stops and whose pgiNo holds the caret to put back (-999: no editor was open).

#include "text/textLocator.h"

class qelObject;
class uiTextEditor;

class SearchLocator : public textLocator {
 public:
  Ref<uiTextEditor> editor;
  // The page object whose hasEditor gives the editor.
  Ref<qelObject> resp;

  // Bound to the editor and its owner, at the character position of the given place.
  virtual void snap(const Ref<uiTextEditor>& ed, const Ref<textLocator>& at);
  // Bound to the editor and its owner; ch and pgiNo stay.
  virtual void snap(const Ref<uiTextEditor>& ed);
};
