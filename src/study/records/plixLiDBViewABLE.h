#pragma once
// What the navigator tabs and the record opener ask of the card view that owns them: its palette, the
// page it shows, and the switches to another page or to one record's page. The card view implements it.

#include "platform/Object.h"

class LiDBcolorPalette;
class qelRecord;
class uiEvent;
class uiSprite;

class plixLiDBViewABLE {
 public:
  virtual ~plixLiDBViewABLE() = default;
  virtual Ref<LiDBcolorPalette> palette() = 0;
  // -1 the index page, 0 or more the position of the shown record in the stack.
  virtual Integer currentRecIndex() = 0;
  // A tab was clicked: show its page.
  virtual void actionNavig(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, Integer page) = 0;
  // Leaves the index page and shows the record's page.
  virtual void showRecord(const Ref<qelRecord>& record) = 0;
};
