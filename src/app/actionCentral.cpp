#include "app/actionCentral.h"

#include "foundation/trace.h"
#include "framework/documents/menuManagement.h"
#include "platform/Strings.h"
#include "study/document/trovDocument.h"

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
  // Until the planner exists every file is opened as a study document.
  if (kind < -1 || kind > 0) {
    trace::put("<newApplicationDocument> no document of kind " + Str(kind));
    return nullptr;
  }
  if (file) return trovDocument::open(file, nullptr, String());
  return trovDocument::createNew(number, nullptr, String(), String());
}

}  // namespace actionCentral
