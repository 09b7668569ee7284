#pragma once
// Where the caret and the selection of one rich-text editor were, to be put back later (undo records,
// saved places, search hits). The locators are the snapshot's own copies: later edits do not move them.

#include "editing/uiTextEditor.h"

class bEContext : public Object {
 public:
  bEContext();
  explicit bEContext(const Ref<uiTextEditor>& editor);

  Ref<uiTextEditor> ed;
  Ref<textLocator> chBegin;
  Ref<textLocator> chEnd;

  virtual void snap(const Ref<uiTextEditor>& editor);
  virtual void becomes(const Ref<bEContext>& other);
  // Puts the selection back into the editor, each end clamped to its current text; nothing is redrawn
  // or activated.
  virtual void apply(const Ref<uiTextEditor>& editor);
  virtual void dump();
  // Only the indexes change (marked for placing); the inactive flag stays.
  virtual void snap(const Ref<uiTextEditor>& editor, Integer begin, Integer end);
  virtual void reSnap();
  virtual void snapChBegin();
};
