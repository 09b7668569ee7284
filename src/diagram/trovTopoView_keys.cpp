// The diagram page's own keys and picture paste: the arrows nudge the selection as a drag of its own,
// "t" makes the selected box the page's title, and a picture goes into the selected box or a new one.

#include "canvas/uiEvent.h"
#include "diagram/trovBox.h"
#include "diagram/trovTopoView.h"
#include "editing/bClipboard.h"
#include "foundation/bPoint.h"
#include "framework/objects/qelBitmapObjectPart.h"
#include "framework/objects/qelList.h"
#include "framework/undo/undos.h"
#include "platform/Strings.h"

bool trovTopoView::keyDown(const Ref<uiEvent>& ev, const String& key) {
  const Integer code = key.empty() ? 0 : Asc(key);
  switch (code) {
    case 28:
      nudgeSelection(ev, -1, 0);
      return true;
    case 29:
      nudgeSelection(ev, 1, 0);
      return true;
    case 30:
      nudgeSelection(ev, 0, -1);
      return true;
    case 31:
      nudgeSelection(ev, 0, 1);
      return true;
    case 't':
    case 'T': {
      // The last selected box ends as the title; not an undoable change, but the file keeps it.
      const Integer before = titleNumber();
      const std::vector<Ref<uiSprite>> chosen = content().selection->spList;
      for (const Ref<uiSprite>& s : chosen)
        if (Ref<trovBox> box = cast<trovBox>(s)) boxTitleDefine(box);
      if (titleNumber() != before) undos::doChangedWithoutStep(ev);
      if (ev && ev->stage.lock()) mustRedraw(ev, 0);
      return true;
    }
    default:
      return trovView::keyDown(ev, key);
  }
}

void trovTopoView::nudgeSelection(const Ref<uiEvent>& ev, Integer dx, Integer dy) {
  if (ev && ev->optionDown) {
    dx *= 10;
    dy *= 10;
  }
  // A drag of its own, picking nothing: no snapping, and no box takes link ends.
  toolSelectDragBegin(ev, nullptr);
  toolSelectDragDuring(ev, nullptr, nullptr, double(dx), double(dy), nullptr);
  toolSelectDragEnd(ev);
  if (ev && ev->stage.lock()) mustRedraw(ev, 0);
}

bool trovTopoView::clipPasteSpecial(const Ref<uiEvent>& ev, const Ref<bClipboard>& clip) {
  if (!clip || !clip->cPic) return false;
  if (content().selection->spList.size() == 1)
    if (Ref<trovBox> box = cast<trovBox>(content().selection->spList[0]))
      // A picture part without a stored picture would refuse: the picture then goes into a new box.
      if (box->boxPic && box->boxPic->bitmap && box->boxPic->clipPaste(ev, clip)) return true;
  Ref<trovBox> box = trovBox::create(selfRef(this), "rect");
  placeNewObject(ev, box);
  Ref<bPoint> centre = getDefaultLocationForObject(ev);
  if (centre) box->moveTo(centre->x, centre->y);
  if (box->boxPic) {
    box->boxPic->changeSrcData(clip->cPic);
    box->boxPic->recalc(ev);
  }
  if (ev && ev->stage.lock()) mustRedraw(ev, 0);
  return true;
}
