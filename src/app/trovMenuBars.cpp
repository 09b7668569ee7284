/*
 * Fills the English and the French menu bars from one constant table, so that both keep the same
 * structure and differ only in texts, some separator names and the auto-enable flags. One pass
 * over the rows creates each item, sets its name, text and shortcut, then attaches it to the bar
 * or to its parent. The parent is looked up by name in the bar as built so far, so a menu or
 * sub-menu title must stand above its own items. A bar is built when it is first asked for and
 * shared from then on. Once chosen, command items go to actionCentral, while the quit items take
 * their own way.
 */
#include "app/trovMenuBars.h"

#include "app/actionCommands.h"
#include "app/globVersionUp.h"
#include "foundation/makerWebHost.h"
#include "framework/documents/menuManagement.h"
#include "platform/Strings.h"

namespace {

// The kind picks the class that newItem creates, whether build sets a shortcut, and whether the
// item goes on the bar itself or under a parent. Menu, Separator and Submenu all give a plain
// MenuItem.
enum class Kind { Menu, Command, Separator, Submenu, Recent, WindowList, Quit, About };
// Which bars auto-enable a row.
enum Auto { Never = 0, English = 1, French = 2, Always = 3 };

// A row holds bare pointers and owns no text, so whatever it points at must live as long as the
// table: string literals, or the constant strings defined just below.
struct Row {
  Kind kind;
  // Also the key by which later rows find their parent. A menu or sub-menu title must therefore
  // have no separate French name, or its items would find no parent in the French bar.
  const char* name;
  // The French bar's name when it differs (separators only).
  const char* frenchName;
  // The menu or sub-menu title the row goes in; empty for a menu.
  const char* parent;
  // Shown in the English bar, as the next field is in the French one. An & stands before a letter
  // in some texts and is handed on as it is.
  const char* english;
  const char* french;
  // Empty for none. Build ignores it for menus, sub-menu titles and separators.
  const char* shortcut;
  // A mask of Auto bits, tested against the bit of the bar being built: Always is 3, so it matches
  // both 1 and 2, and Never is 0, so it matches neither.
  int autoEnable;
};

// The web items: the maker's site, then the edition's product site, each named by its own place so that
// the two never read alike.
const String visitMaker = String("Visit ") + makerWebHost::hostName;
// The table stores the c_str() pointers of these four strings. They must stay above it, as globals
// of one source file are initialised from top to bottom, and they must stay constant, as a changed
// string could move its text and leave the table pointing at freed memory.
const String visiterMaker = String("Visiter ") + makerWebHost::hostName;
const String visitProduct = "Visit " + makerWebHost::placeName(makerWebHost::englishSite);
const String visiterProduct = "Visiter " + makerWebHost::placeName(makerWebHost::frenchSite);

// The menus, then each menu's items in menu order; a sub-menu's items follow its title.
const Row rows[] = {
    {Kind::Menu, "FileMenu", nullptr, "", "File", "Fichier", "", Never},
    {Kind::Command, "FileNewAgenda", nullptr, "FileMenu", "New Planner", "Nouvel agenda", "", Always},
    {Kind::Command, "FileOpenAgenda", nullptr, "FileMenu", "Open Planner", "Ouvrir un agenda", "", Always},
    {Kind::Separator, "UntitledItem", nullptr, "FileMenu", "-", "-", "", Always},
    {Kind::Command, "FileNew", nullptr, "FileMenu", "&New Document", "&Nouveau document", "Cmd+N", Never},
    {Kind::Command, "FileOpen", nullptr, "FileMenu", "&Open", "&Ouvrir", "Cmd+O", Never},
    {Kind::Submenu, "FileOpenRecent", nullptr, "FileMenu", "Open Recent", "Ouvrir récent", "", Never},
    {Kind::Recent, "RecentMenuList", nullptr, "FileOpenRecent", "(none)", "(none)", "", Always},
    {Kind::Separator, "fx1", nullptr, "FileMenu", "-", "-", "", Always},
    {Kind::Command, "FileClose", nullptr, "FileMenu", "Close", "Fermer", "Cmd+W", Never},
    {Kind::Command, "FileSave", nullptr, "FileMenu", "Save", "Enregistrer", "Cmd+S", Never},
    {Kind::Command, "FileSaveas", nullptr, "FileMenu", "Save as...", "Enregistrer sous...", "Cmd+Shift+S",
     Never},
    {Kind::Separator, "fx3", nullptr, "FileMenu", "-", "-", "", Always},
    {Kind::Command, "FileImport", nullptr, "FileMenu", "&Import...", "&Importer...", "", Never},
    {Kind::Submenu, "FileExport", nullptr, "FileMenu", "Export", "Exporter", "", Always},
    {Kind::Command, "ExporterSousTXT", nullptr, "FileExport", "In Text Format (.TXT)",
     "En format texte (.TXT)", "", Always},
    {Kind::Command, "ExporterSousPNG", nullptr, "FileExport", "In Image Format (.PNG)",
     "En format image (.PNG)", "", Never},
    {Kind::Command, "ExporterSousHTML", nullptr, "FileExport", "In Web Format (.HTML)",
     "En tant que page web (.HTML)", "", Never},
    {Kind::Separator, "fx2", nullptr, "FileMenu", "-", "-", "", Always},
    {Kind::Command, "FilePageSetup", nullptr, "FileMenu", "Print Setup", "Réglages d'impression", "", Never},
    {Kind::Command, "FilePrint", nullptr, "FileMenu", "Print", "Imprimer", "Cmd+P", Never},
    {Kind::Quit, "FileQuit", nullptr, "FileMenu", "&Quit", "&Quitter", "Cmd+Q", Always},

    {Kind::Menu, "EditMenu", nullptr, "", "Edit", "Edition", "", Never},
    {Kind::Command, "EditUndo", nullptr, "EditMenu", "Undo", "Annuler", "Cmd+Z", Never},
    {Kind::Command, "EditRedo", nullptr, "EditMenu", "Redo", "Rétablir", "Cmd+Shift+Z", Never},
    {Kind::Separator, "ez1", nullptr, "EditMenu", "-", "-", "", Never},
    {Kind::Command, "EditCut", nullptr, "EditMenu", "&Cut", "&Couper", "Cmd+X", Always},
    {Kind::Command, "EditCopy", nullptr, "EditMenu", "Copy", "Copier", "Cmd+C", Always},
    {Kind::Command, "EditPaste", nullptr, "EditMenu", "Paste", "Coller", "Cmd+V", Always},
    {Kind::Command, "EditDuplicate", nullptr, "EditMenu", "Duplicate", "Dupliquer", "Cmd+D", Always},
    {Kind::Command, "EditClear", nullptr, "EditMenu", "Clear", "Effacer", "", Never},
    {Kind::Separator, "ez4", nullptr, "EditMenu", "-", "-", "", Always},
    {Kind::Command, "EditSelectAll", nullptr, "EditMenu", "Select All", "Tout sélectionner", "Cmd+A", Never},
    {Kind::Command, "EditDeselect", nullptr, "EditMenu", "Deselect", "Déselectionner", "Cmd+Shift+A", Never},
    {Kind::Separator, "UntitledSeparator2", nullptr, "EditMenu", "-", "-", "", Always},
    {Kind::Submenu, "EditChangeTextStyle", nullptr, "EditMenu", "Text Style", "Style du texte", "", Always},
    {Kind::Command, "StylePlaintext", nullptr, "EditChangeTextStyle", "Plain", "Normal", "Cmd+T", Always},
    {Kind::Command, "StyleBold", nullptr, "EditChangeTextStyle", "Bold", "Gras", "Cmd+B", Always},
    {Kind::Command, "StyleItalic", nullptr, "EditChangeTextStyle", "Italic", "Italique", "Cmd+I", Always},
    {Kind::Command, "StyleUnderline", nullptr, "EditChangeTextStyle", "Underline", "Souligné", "Cmd+U",
     Always},
    {Kind::Separator, "ez6", nullptr, "EditMenu", "-", "-", "", Always},
    {Kind::Command, "EditSearchText", nullptr, "EditMenu", "Find...", "Chercher...", "Cmd+F", Always},

    {Kind::Menu, "FormatMenu", nullptr, "", "Special", "Spécial", "", Always},
    {Kind::Command, "EditPasteAsLink", nullptr, "FormatMenu", "Create or Modify Hyperlink",
     "Créer ou modifier un hyperlien", "Cmd+L", Always},
    {Kind::Separator, "ez2", "ez3", "FormatMenu", "-", "-", "", English},
    {Kind::Command, "EditImportImageAndPaste", nullptr, "FormatMenu", "Import Image and Paste it",
     "Importer une image et la coller", "", Always},
    {Kind::Separator, "UntitledSeparator0", "UntitledSeparator1", "FormatMenu", "-", "-", "", Always},
    {Kind::Command, "EditCopySpecialText", nullptr, "FormatMenu", "Copy Everything into Text",
     "Copier tout, converti en texte", "", Never},
    {Kind::Command, "EditCopySpecialImage", nullptr, "FormatMenu", "Copy Everything into Image",
     "Copier tout, converti en image", "", Never},
    {Kind::Separator, "ez3", "ez2", "FormatMenu", "-", "-", "", French},
    {Kind::Command, "EditCopyStyle", nullptr, "FormatMenu", "Copy Style", "Copier le style", "Cmd+Shift+C",
     Always},
    {Kind::Command, "EditPasteStyle", nullptr, "FormatMenu", "Paste Style", "Coller le style", "Cmd+Shift+V",
     Always},
    {Kind::Separator, "fz2", "UntitledSeparator0", "FormatMenu", "-", "-", "", Always},
    {Kind::Command, "FormatShowStylePalette", nullptr, "FormatMenu", "Show Style Panel",
     "Afficher le tiroir des styles", "Cmd+/", Never},
    {Kind::Separator, "UntitledSeparator", nullptr, "FormatMenu", "-", "-", "", Always},
    {Kind::Command, "HelpMultimediaProjector", nullptr, "FormatMenu", "Adapt Colors for a Projector",
     "Adapter les couleurs pour un projecteur", "", Always},
    {Kind::Command, "SpecialKeepRecoveryCopies", nullptr, "FormatMenu", "Keep recovery copies",
     "Garder des copies de secours", "", Always},

    {Kind::Menu, "WindowMenu", nullptr, "", "Window", "Fenêtre", "", Always},
    {Kind::WindowList, "WindowMenuList", nullptr, "WindowMenu", "(none)", "(aucune)", "", Never},

    {Kind::Menu, "HelpMenu", nullptr, "", "Help", "Aide", "", Always},
    {Kind::Command, "HelpAskTip", nullptr, "HelpMenu", "Ask Mirebo for Advice", "Demander conseil à Mirebo",
     "Cmd+H", Never},
    {Kind::Command, "helpAskIndex", nullptr, "HelpMenu", "Consult Tips Index",
     "Consulter l'index des conseils", "", Never},
    {Kind::Separator, "az0", "UntitledItem", "HelpMenu", "-", "-", "", Always},
    {Kind::Command, "HelpOpenPDF", nullptr, "HelpMenu", "Open User Manual (PDF)",
     "Ouvrir le guide d'utilisation (PDF)", "", Always},
    {Kind::Separator, "az1", nullptr, "HelpMenu", "-", "-", "", Always},
    {Kind::About, "AppleAboutMe", nullptr, "HelpMenu", "About Zib! Quarn...", "À propos de Zib! Vorra...", "",
     Always},
    {Kind::Command, "HelpGoWeb", nullptr, "HelpMenu", visitMaker.c_str(), visiterMaker.c_str(), "", Always},
    {Kind::Command, "HelpGoWebZib", nullptr, "HelpMenu", visitProduct.c_str(), visiterProduct.c_str(), "",
     Always},
    {Kind::Separator, "az3", "UntitledSeparator3", "HelpMenu", "-", "-", "", Always},
    {Kind::Command, "HelpAutoVerifyUpdate", nullptr, "HelpMenu", "Auto Verify for Update",
     "Vérification automatique de la mise à jour", "", Always},
    {Kind::Command, "HelpUpdateSoftware", nullptr, "HelpMenu", "Update Software Now...",
     "Mettre à jour le logiciel...", "", Always},
};

// Gives a fresh item at each call, so the two bars share none. The language matters for Quit
// alone, where the French bar needs the class that first brings windows forward.
Ref<MenuItem> newItem(Kind kind, bool french) {
  switch (kind) {
    case Kind::Command:
      return make<centralizedMenuItem>();
    case Kind::Recent:
      return make<recentsMenuItem>();
    case Kind::WindowList:
      return make<WindowMenuItem>();
    case Kind::Quit:
      // Both branches are converted to the base reference because the two classes are unrelated
      // types to the conditional operator, which needs one common type.
      return french ? Ref<MenuItem>(make<trovQuitMenu>()) : Ref<MenuItem>(make<QuitMenuItem>());
    case Kind::About:
      return make<AppleMenuItem>();
    default:
      return make<MenuItem>();
  }
}

// The parent of a row: a menu of the bar, or a sub-menu title among a menu's children.
Ref<MenuItem> parentOf(MenuBar& bar, const String& name) {
  // The bar's own menus are tried first, then each menu is asked for a child of that name.
  // ExporterSousTXT, for example, names FileExport, which is no menu of the bar and is found under
  // FileMenu. The first match wins, so a title's name must be unique among all the menus' items.
  if (Ref<MenuItem> menu = bar.Child(name)) return menu;
  for (Integer i = 0; i < bar.Count(); ++i)
    if (Ref<MenuItem> sub = bar.Menu(i)->Child(name)) return sub;
  // Build does not attach an item whose parent is not found: a misspelt parent makes the item
  // vanish from the bar without any message.
  return nullptr;
}

// The items that reach the maker's web host, left out of a build that names none.
bool onTheWebHost(const Row& r) {
  // These are the names of the first name column, so the test gives the same answer for both bars
  // even though az3 has another name in French. That separator is in the list because nothing
  // would follow it once the update items are gone.
  for (const char* name : {"HelpGoWeb", "HelpGoWebZib", "az3", "HelpAutoVerifyUpdate", "HelpUpdateSoftware"})
    if (sameText(r.name, name)) return true;
  return false;
}

// Runs from the constructors on an empty bar. A second run on the same bar would append every menu
// again.
void build(MenuBar& bar, bool french) {
  const int mine = french ? French : English;
  for (const Row& r : rows) {
    // Skipped before anything is created. The Help menu then ends with the About item.
    if (!globVersionUp::checkSetUp && onTheWebHost(r)) continue;
    Ref<MenuItem> item = newItem(r.kind, french);
    // A separator name can mean different places in the two bars: UntitledSeparator0 follows the
    // image import item in English, but follows the style items in French. Code that looks up a
    // separator by name must allow for this.
    item->Name = french && r.frenchName ? r.frenchName : r.name;
    // Together with the swapped names this keeps a name's behaviour the same in both bars. The ez2
    // row is auto-enabled in English only and is called ez3 in French; the ez3 row is auto-enabled
    // in French only and is called ez2 there. So ez2 is auto-enabled in either bar and ez3 in
    // neither.
    item->AutoEnable = (r.autoEnable & mine) != 0;
    item->Text = french ? r.french : r.english;
    if (r.kind != Kind::Separator && r.kind != Kind::Submenu && r.kind != Kind::Menu)
      item->KeyboardShortcut = r.shortcut;
    // The desktop's help key asks the assistant too.
    if (sameText(r.name, "HelpAskTip")) item->AlternateShortcut = "F1";
    // Desktop users redo with Ctrl+Y as well.
    if (sameText(r.name, "EditRedo")) item->AlternateShortcut = "Cmd+Y";
    // Attaching comes last, when the name is set, since the rows below find this item by that
    // name.
    if (r.kind == Kind::Menu) {
      bar.AppendMenu(item);
    } else if (Ref<MenuItem> parent = parentOf(bar, r.parent)) {
      parent->Append(item);
    }
  }
}

}  // namespace

// Hands over a counted reference to itself, so the item must be owned by a Ref, as those from
// newItem are. The dispatcher's answer is returned unchanged.
bool centralizedMenuItem::Action() {
  return actionCentral::actionCentralizedMenus(selfRef(this));
}

bool trovQuitMenu::Action() {
  // Tested first because calling an empty std::function throws, and this one is empty until the
  // start-up fills it.
  if (menuBars::bringOtherWindowToFront) menuBars::bringOtherWindowToFront();
  QuitMenuItem::quitNow();
  return false;
}

// The false picks the English texts and names, the English auto-enable bit and the ordinary quit
// item.
trovMenuBarEN::trovMenuBarEN() {
  build(*this, false);
}

// Must not be called while another source file's globals are being initialised: the table and its
// web texts might not be ready yet, and the bar would keep what it read then.
Ref<MenuBar> trovMenuBarEN::instance() {
  // The static holds a reference for the rest of the run, so a change made to an item through one
  // caller is seen by all the others.
  static Ref<MenuBar> bar = make<trovMenuBarEN>();
  return bar;
}

// Uses the same rows as the English bar, so a row added to the table appears in both.
trovMenuBarFR::trovMenuBarFR() {
  build(*this, true);
}

Ref<MenuBar> trovMenuBarFR::instance() {
  static Ref<MenuBar> bar = make<trovMenuBarFR>();
  return bar;
}

namespace menuBars {
// Builds just the bar that is asked for: 1 creates the French one, while 0 or 2 creates the
// English one. Later calls with the same language return the same object.
Ref<MenuBar> forLanguage(Integer language) {
  return language == 1 ? trovMenuBarFR::instance() : trovMenuBarEN::instance();
}
}  // namespace menuBars
