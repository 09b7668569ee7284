#include "app/actionCentral.h"

#include "canvas/uiCanvas.h"
#include "framework/documents/menuManagement.h"

namespace actionCentral {

Ref<MenuBar> newMenuBar(Integer language) {
  const bool french = language == 1;
  auto bar = make<MenuBar>();
  auto file = make<MenuItem>(french ? "Fichier" : "File", "FileMenu");
  auto recent = make<MenuItem>(french ? "Ouvrir récent" : "Open Recent", "FileOpenRecent");
  recent->Append(make<recentsMenuItem>("(none)", "RecentMenuList"));
  // Enabled exactly while there are recent files.
  recent->Enabled = false;
  file->Append(recent);
  bar->AppendMenu(file);
  auto window = make<MenuItem>(french ? "Fenêtre" : "Window", "WindowMenu");
  auto none = make<WindowMenuItem>(french ? "(aucune)" : "(none)", "WindowMenuList");
  none->AutoEnable = false;
  window->Append(none);
  bar->AppendMenu(window);
  return bar;
}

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
