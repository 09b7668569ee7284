#include "app/actionCentral.h"

#include "canvas/uiCanvas.h"
#include "framework/documents/menuManagement.h"

namespace actionCentral {

Ref<qelDocument> newApplicationDocument(Integer number, const Ref<FolderItem>& file, Integer kind) {
  if (kind < -1 || kind > 1) return nullptr;
  if (file) return qelDocument::create<plainDocument>(file);
  return qelDocument::create<plainDocument>(number);
}

}  // namespace actionCentral

Ref<qelView> plainDocument::viewSelect(Integer) {
  return currentView;
}

void plainDocument::firstViewActivation() {
  Ref<qelView> page = qelView::create(getMeThisID("PAGE"));
  page->backgroundColor = Color(0xFFFFFF);
  page->autoCentered = true;
  currentView = page;
  if (Ref<uiCanvas> canvas = theCanvas()) {
    canvas->theWorld = page;
    if (!canvas->eventDraw) canvas->snapEventDraw();
    page->viewEntering(canvas->eventDraw);
    canvas->pleaseRedraw(2);
  }
}
