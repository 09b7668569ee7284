#include "app/trovMenuBars.h"

#include "app/actionCommands.h"
#include "foundation/makerWebHost.h"
#include "framework/documents/menuManagement.h"
#include "platform/Strings.h"

namespace {

enum class Kind { Menu, Command, Separator, Submenu, Recent, WindowList, Quit, About };
// Which bars carry a row, and which auto-enable it.
enum Bars { Both = 3, FrenchOnly = 2 };
enum Auto { Never = 0, English = 1, French = 2, Always = 3 };

struct Row {
  Kind kind;
  const char* name;
  // The French bar's name when it differs (separators only).
  const char* frenchName;
  // The menu or sub-menu title the row goes in; empty for a menu.
  const char* parent;
  const char* english;
  const char* french;
  const char* shortcut;
  int autoEnable;
  int bars;
};

const String visit = String("Visit ") + makerWebHost::hostName;
const String visiter = String("Visiter ") + makerWebHost::hostName;

// The menus, then each menu's items in menu order; a sub-menu's items follow its title.
const Row rows[] = {
    {Kind::Menu, "FileMenu", nullptr, "", "File", "Fichier", "", Never, Both},
    {Kind::Command, "FileNewAgenda", nullptr, "FileMenu", "New Planner", "Nouvel agenda", "", Always, Both},
    {Kind::Command, "FileOpenAgenda", nullptr, "FileMenu", "Open Planner", "Ouvrir un agenda", "", Always,
     Both},
    {Kind::Separator, "UntitledItem", nullptr, "FileMenu", "-", "-", "", Always, Both},
    {Kind::Command, "FileNew", nullptr, "FileMenu", "&New Document", "&Nouveau document", "Cmd+N", Never,
     Both},
    {Kind::Command, "FileOpen", nullptr, "FileMenu", "&Open", "&Ouvrir", "Cmd+O", Never, Both},
    {Kind::Submenu, "FileOpenRecent", nullptr, "FileMenu", "Open Recent", "Ouvrir récent", "", Never, Both},
    {Kind::Recent, "RecentMenuList", nullptr, "FileOpenRecent", "(none)", "(none)", "", Always, Both},
    {Kind::Separator, "fx1", nullptr, "FileMenu", "-", "-", "", Always, Both},
    {Kind::Command, "FileClose", nullptr, "FileMenu", "Close", "Fermer", "Cmd+W", Never, Both},
    {Kind::Command, "FileSave", nullptr, "FileMenu", "Save", "Enregistrer", "Cmd+S", Never, Both},
    {Kind::Command, "FileSaveas", nullptr, "FileMenu", "Save as...", "Enregistrer sous...", "Cmd+Shift+S",
     Never, Both},
    {Kind::Separator, "fx3", nullptr, "FileMenu", "-", "-", "", Always, Both},
    {Kind::Command, "FileImport", nullptr, "FileMenu", "&Import...", "&Importer...", "", English, Both},
    {Kind::Submenu, "FileExport", nullptr, "FileMenu", "Export", "Exporter", "", Always, Both},
    {Kind::Command, "ExporterSousTXT", nullptr, "FileExport", "In Text Format (.TXT)",
     "En format texte (.TXT)", "", Always, Both},
    {Kind::Command, "ExporterSousPNG", nullptr, "FileExport", "In Image Format (.PNG)",
     "En format image (.PNG)", "", Never, Both},
    {Kind::Command, "ExporterSousHTML", nullptr, "FileExport", "In Web Format (.HTML)",
     "En tant que page web (.HTML)", "", Never, Both},
    {Kind::Separator, "fx2", nullptr, "FileMenu", "-", "-", "", Always, Both},
    {Kind::Command, "FilePageSetup", nullptr, "FileMenu", "Print Setup", "Réglages d'impression", "", Never,
     Both},
    {Kind::Command, "FilePrint", nullptr, "FileMenu", "Print", "Imprimer", "Cmd+P", Never, Both},
    {Kind::Quit, "FileQuit", nullptr, "FileMenu", "&Quit", "&Quitter", "Cmd+Q", Always, Both},

    {Kind::Menu, "EditMenu", nullptr, "", "Edit", "Edition", "", Never, Both},
    {Kind::Command, "EditUndo", nullptr, "EditMenu", "Undo", "Annuler", "Cmd+Z", Never, Both},
    {Kind::Command, "EditRedo", nullptr, "EditMenu", "Redo", "Rétablir", "Cmd+Shift+Z", Never, Both},
    {Kind::Separator, "ez1", nullptr, "EditMenu", "-", "-", "", Never, Both},
    {Kind::Command, "EditCut", nullptr, "EditMenu", "&Cut", "&Couper", "Cmd+X", Always, Both},
    {Kind::Command, "EditCopy", nullptr, "EditMenu", "Copy", "Copier", "Cmd+C", Always, Both},
    {Kind::Command, "EditPaste", nullptr, "EditMenu", "Paste", "Coller", "Cmd+V", Always, Both},
    {Kind::Command, "EditDuplicate", nullptr, "EditMenu", "Duplicate", "Dupliquer", "Cmd+D", Always, Both},
    {Kind::Command, "EditClear", nullptr, "EditMenu", "Clear", "Effacer", "", Never, Both},
    {Kind::Separator, "ez4", nullptr, "EditMenu", "-", "-", "", Always, Both},
    {Kind::Command, "EditSelectAll", nullptr, "EditMenu", "Select All", "Tout sélectionner", "Cmd+A", Never,
     Both},
    {Kind::Command, "EditDeselect", nullptr, "EditMenu", "Deselect", "Déselectionner", "Cmd+Shift+A", Never,
     Both},
    {Kind::Separator, "UntitledSeparator2", nullptr, "EditMenu", "-", "-", "", Always, FrenchOnly},
    {Kind::Submenu, "EditChangeTextStyle", nullptr, "EditMenu", "", "Style du texte", "", Always, FrenchOnly},
    {Kind::Command, "StylePlaintext", nullptr, "EditChangeTextStyle", "", "Normal", "Cmd+T", Always,
     FrenchOnly},
    {Kind::Command, "StyleBold", nullptr, "EditChangeTextStyle", "", "Gras", "Cmd+B", Always, FrenchOnly},
    {Kind::Command, "StyleItalic", nullptr, "EditChangeTextStyle", "", "Italique", "Cmd+I", Always,
     FrenchOnly},
    {Kind::Command, "StyleUnderline", nullptr, "EditChangeTextStyle", "", "Souligné", "Cmd+U", Always,
     FrenchOnly},
    {Kind::Separator, "ez6", nullptr, "EditMenu", "-", "-", "", Always, Both},
    {Kind::Command, "EditSearchText", nullptr, "EditMenu", "Find...", "Chercher...", "Cmd+F", Always, Both},

    {Kind::Menu, "FormatMenu", nullptr, "", "Special", "Spécial", "", Always, Both},
    {Kind::Command, "EditPasteAsLink", nullptr, "FormatMenu", "Create or Modify Hyperlink",
     "Créer ou modifier un hyperlien", "Cmd+L", Always, Both},
    {Kind::Separator, "ez2", "ez3", "FormatMenu", "-", "-", "", English, Both},
    {Kind::Command, "EditImportImageAndPaste", nullptr, "FormatMenu", "Import Image and Paste it",
     "Importer une image et la coller", "", Always, Both},
    {Kind::Separator, "UntitledSeparator0", "UntitledSeparator1", "FormatMenu", "-", "-", "", Always, Both},
    {Kind::Command, "EditCopySpecialText", nullptr, "FormatMenu", "Copy Everything into Text",
     "Copier tout, converti en texte", "", Never, Both},
    {Kind::Command, "EditCopySpecialImage", nullptr, "FormatMenu", "Copy Everything into Image",
     "Copier tout, converti en image", "", Never, Both},
    {Kind::Separator, "ez3", "ez2", "FormatMenu", "-", "-", "", French, Both},
    {Kind::Command, "EditCopyStyle", nullptr, "FormatMenu", "Copy Style", "Copier le style", "Cmd+Shift+C",
     Always, Both},
    {Kind::Command, "EditPasteStyle", nullptr, "FormatMenu", "Paste Style", "Coller le style", "Cmd+Shift+V",
     Always, Both},
    {Kind::Separator, "fz2", "UntitledSeparator0", "FormatMenu", "-", "-", "", Always, Both},
    {Kind::Command, "FormatShowStylePalette", nullptr, "FormatMenu", "Show Style Panel",
     "Afficher le tiroir des styles", "Cmd+/", Never, Both},
    {Kind::Separator, "UntitledSeparator", nullptr, "FormatMenu", "-", "-", "", Always, Both},
    {Kind::Command, "HelpMultimediaProjector", nullptr, "FormatMenu", "Adapt Colors for a Projector",
     "Adapter les couleurs pour un projecteur", "", Always, Both},

    {Kind::Menu, "WindowMenu", nullptr, "", "Window", "Fenêtre", "", Always, Both},
    {Kind::WindowList, "WindowMenuList", nullptr, "WindowMenu", "(none)", "(aucune)", "", Never, Both},

    {Kind::Menu, "HelpMenu", nullptr, "", "Help", "Aide", "", Always, Both},
    {Kind::Command, "HelpAskTip", nullptr, "HelpMenu", "Ask Mirebo for Advice", "Demander conseil à Mirebo",
     "Cmd+H", Never, Both},
    {Kind::Command, "helpAskIndex", nullptr, "HelpMenu", "Consult Tips Index",
     "Consulter l'index des conseils", "", Never, Both},
    {Kind::Separator, "az0", "UntitledItem", "HelpMenu", "-", "-", "", Always, Both},
    {Kind::Command, "HelpOpenPDF", nullptr, "HelpMenu", "Open User Manual (PDF)",
     "Ouvrir le guide d'utilisation (PDF)", "", Always, Both},
    {Kind::Separator, "az1", nullptr, "HelpMenu", "-", "-", "", Always, Both},
    {Kind::About, "AppleAboutMe", nullptr, "HelpMenu", "About Zib! Quarn...", "À propos de Zib! Vorra...", "",
     Always, Both},
    {Kind::Command, "HelpGoWeb", nullptr, "HelpMenu", nullptr, nullptr, "", Always, Both},
    {Kind::Command, "HelpGoWebZib", nullptr, "HelpMenu", nullptr, nullptr, "", Always, Both},
    {Kind::Separator, "az3", "UntitledSeparator3", "HelpMenu", "-", "-", "", Always, Both},
    {Kind::Command, "HelpAutoVerifyUpdate", nullptr, "HelpMenu", "Auto Verify for Update",
     "Vérification automatique de la mise à jour", "", Always, Both},
    {Kind::Command, "HelpUpdateSoftware", nullptr, "HelpMenu", "Update Software Now...",
     "Mettre à jour le logiciel...", "", Always, Both},
};

Ref<MenuItem> newItem(Kind kind, bool french) {
  switch (kind) {
    case Kind::Command:
      return make<centralizedMenuItem>();
    case Kind::Recent:
      return make<recentsMenuItem>();
    case Kind::WindowList:
      return make<WindowMenuItem>();
    case Kind::Quit:
      return french ? Ref<MenuItem>(make<trovQuitMenu>()) : Ref<MenuItem>(make<QuitMenuItem>());
    case Kind::About:
      return make<AppleMenuItem>();
    default:
      return make<MenuItem>();
  }
}

// The parent of a row: a menu of the bar, or a sub-menu title among a menu's children.
Ref<MenuItem> parentOf(MenuBar& bar, const String& name) {
  if (Ref<MenuItem> menu = bar.Child(name)) return menu;
  for (Integer i = 0; i < bar.Count(); ++i)
    if (Ref<MenuItem> sub = bar.Menu(i)->Child(name)) return sub;
  return nullptr;
}

void build(MenuBar& bar, bool french) {
  const int mine = french ? French : English;
  for (const Row& r : rows) {
    if (!(r.bars & mine)) continue;
    Ref<MenuItem> item = newItem(r.kind, french);
    item->Name = french && r.frenchName ? r.frenchName : r.name;
    item->AutoEnable = (r.autoEnable & mine) != 0;
    String text;
    if (r.english) {
      text = french ? r.french : r.english;
    } else {
      // The web items: the host is a setting, the same for both product sites here.
      text = french ? visiter : visit;
    }
    item->Text = text;
    if (r.kind != Kind::Separator && r.kind != Kind::Submenu && r.kind != Kind::Menu)
      item->KeyboardShortcut = r.shortcut;
    // The desktop's help key asks the assistant too.
    if (sameText(r.name, "HelpAskTip")) item->AlternateShortcut = "F1";
    if (r.kind == Kind::Menu) {
      bar.AppendMenu(item);
    } else if (Ref<MenuItem> parent = parentOf(bar, r.parent)) {
      parent->Append(item);
    }
  }
}

}  // namespace

bool centralizedMenuItem::Action() {
  return actionCentral::actionCentralizedMenus(selfRef(this));
}

bool trovQuitMenu::Action() {
  if (menuBars::bringOtherWindowToFront) menuBars::bringOtherWindowToFront();
  QuitMenuItem::quitNow();
  return false;
}

trovMenuBarEN::trovMenuBarEN() {
  build(*this, false);
}

Ref<MenuBar> trovMenuBarEN::instance() {
  static Ref<MenuBar> bar = make<trovMenuBarEN>();
  return bar;
}

trovMenuBarFR::trovMenuBarFR() {
  build(*this, true);
}

Ref<MenuBar> trovMenuBarFR::instance() {
  static Ref<MenuBar> bar = make<trovMenuBarFR>();
  return bar;
}

namespace menuBars {
Ref<MenuBar> forLanguage(Integer language) {
  return language == 1 ? trovMenuBarFR::instance() : trovMenuBarEN::instance();
}
}  // namespace menuBars
