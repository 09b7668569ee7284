// Routing and enabling of the menu commands.

#include "app/actionCommands.h"
#include "app/trovMenuBars.h"
#include "canvas/uiCanvas.h"
#include "editing/clipABLE.h"
#include "editing/uiEditUtils.h"
#include "editing/uiEditor.h"
#include "foundation/generalUtils.h"
#include "framework/documents/docManagement.h"
#include "framework/documents/menuManagement.h"
#include "framework/documents/qelDocWindow.h"
#include "framework/documents/qelDocument.h"
#include "framework/documents/winFactory.h"
#include "framework/undo/undos.h"
#include "platform/Application.h"
#include "platform/Clipboard.h"
#include "study/cards/trovQAview.h"
#include "study/pages/trovGroupView.h"
#include "study/pages/trovNavigationHost.h"
#include "study/pages/trovView.h"
#include "tools/buttons/toolbarActions.h"

namespace actionCentral {

namespace {
bool isPlanner(const Ref<qelDocWindow>& window) {
  Ref<qelDocument> doc = window ? window->theDocument.lock() : nullptr;
  return doc && doc->docType == 1;
}

void set(const Ref<MenuItem>& menu, const String& name, bool enabled) {
  menuManagement::menuChild(menu, name)->Enabled = enabled;
}

// Undo and Redo name the change they would take back; while there is none, the last change named, in the
// language of now (the bar is the run's, and kept from one window to the next). The label is a message and
// a name: an "&" in it is a letter ("Delete & Insert Text"), not an access letter.
void nameTheChange(const Ref<MenuItem>& item, const String& key, bool possible, const String& change) {
  item->Enabled = possible;
  if (possible) item->Tag = Variant(change);
  if (item->Tag.isNil()) return;
  item->Text = generalUtils::MU(key) + item->Tag.stringValue();
  item->LiteralText = true;
}

// A dialog shows on the canvas. The quiz page keeps an empty sprite in the dialog slot so that no click
// reaches the current tool: that one blocks the tools, not the document's commands.
bool dialogOnCanvas(const Ref<uiCanvas>& canvas, const Ref<qelDocument>& doc) {
  if (!canvas || !canvas->theDialog) return false;
  Ref<trovNavigationHost> study = cast<trovNavigationHost>(doc);
  return !(study && canvas->theDialog == study->navQuizPseudoDialog());
}

// A study-layer content page: not a question card, an index page or a planner page.
bool contentPage(const Ref<uiCanvas>& canvas) {
  Ref<uiLayer> world = canvas ? canvas->theWorld : nullptr;
  if (!cast<trovView>(world) || cast<trovQAview>(world) || cast<trovGroupView>(world)) return false;
  return true;
}
}  // namespace

void initMenus(Integer language) {
  MenuBar::setApplicationBar(menuBars::forLanguage(language));
}

bool actionCentralizedMenus(const Ref<MenuItem>& item) {
  if (!item) return false;
  // Boxes and the console in front of a document window are passed over.
  Ref<qelDocWindow> window = winFactory::frontDocWindow();
  // The study layer recognises none of the items.
  if (actionEdit(window, item)) return true;
  if (actionFile(window, item)) return true;
  if (actionFormat(window, item)) return true;
  if (actionHelp(window, item)) return true;
  return false;
}

void enableAllMenuItems() {
  Ref<qelDocWindow> window = winFactory::frontDocWindow();
  enableEditMenu(window);
  enableFileMenu(window);
  menuManagement::enableWindowMenu();
  enableVeryApplicationSpecific(window);
}

void enableFileMenu(const Ref<qelDocWindow>& window) {
  Ref<MenuItem> file = menuManagement::menuChild(MenuBar::applicationBar(), "fileMenu");
  Ref<uiCanvas> canvas = window ? window->theCanvas() : nullptr;
  Ref<qelDocument> doc = window ? window->theDocument.lock() : nullptr;
  const bool D = window && !dialogOnCanvas(canvas, doc);
  const bool P = isPlanner(window);
  const bool C = D && doc && doc->changed();
  // Printing waits for any sprite in the dialog slot: the quiz page is never printed.
  const bool printable = window && !(canvas && canvas->theDialog) && !P;
  set(file, "FileNew", true);
  set(file, "FileOpen", true);
  set(file, "FileOpenRecent", !docManagement::recentList.empty());
  set(file, "FileClose", D);
  set(file, "FileSave", C);
  set(file, "FileSaveas", D);
  set(file, "FilePageSetup", printable);
  set(file, "FilePrint", printable);
}

void enableEditMenu(const Ref<qelDocWindow>& window) {
  if (!window) return;
  Ref<MenuBar> bar = MenuBar::applicationBar();
  Ref<MenuItem> edit = menuManagement::menuChild(bar, "EditMenu");
  Ref<MenuItem> special = menuManagement::menuChild(bar, "FormatMenu");
  Ref<uiEvent> ev = window->evDraw();
  Ref<clipABLE> target = window->theClipable();
  const bool P = isPlanner(window);
  const bool S = target && target->isSomethingSelected();
  const bool T = target && target->isSomethingThere();
  const bool E = cast<focusABLE>(target) != nullptr;
  const bool K = uiEditUtils::theClipboard()->isSomethingAvailable();
  const bool canUndo = undos::doIsUndoPossible(ev), canRedo = undos::doIsRedoPossible(ev);
  nameTheChange(menuManagement::menuChild(edit, "EditUndo"), "undo", canUndo,
                canUndo ? undos::doUndoGetText(ev) : String());
  nameTheChange(menuManagement::menuChild(edit, "EditRedo"), "redo", canRedo,
                canRedo ? undos::doRedoGetText(ev) : String());
  set(edit, "EditCut", S);
  set(edit, "EditCopy", S);
  set(edit, "EditPaste", K);
  set(edit, "EditDuplicate", S && !E);
  set(edit, "EditClear", S);
  set(edit, "EditSelectAll", T && (E || !P));
  set(edit, "EditDeselect", S);
  set(edit, "EditSearchText", !P);
  set(special, "EditCopyStyle", S);
  set(special, "EditPasteStyle", S);
  Ref<uiEditor> editor = cast<uiEditor>(target);
  set(special, "EditPasteAsLink", E && !(editor && editor->isTemporary()));
  set(special, "EditImportImageAndPaste", contentPage(window->theCanvas()));
}

void enableVeryApplicationSpecific(const Ref<qelDocWindow>& window) {
  if (!window) return;
  Ref<MenuBar> bar = MenuBar::applicationBar();
  Ref<MenuItem> exports = menuManagement::menuChild(menuManagement::menuChild(bar, "FileMenu"), "FileExport");
  Ref<MenuItem> special = menuManagement::menuChild(bar, "FormatMenu");
  Ref<MenuItem> help = menuManagement::menuChild(bar, "HelpMenu");
  // The text export and the page copied as text are served like their picture siblings.
  set(exports, "ExporterSousTXT", true);
  set(exports, "ExporterSousPNG", true);
  set(exports, "ExporterSousHTML", false);
  set(special, "EditCopySpecialText", true);
  set(special, "EditCopySpecialImage", true);
  set(special, "FormatShowStylePalette", !isPlanner(window));
  set(help, "HelpAskTip", true);
  set(help, "helpAskIndex", true);
  set(help, "HelpAutoVerifyUpdate", true);
  set(help, "HelpUpdateSoftware", true);
}

void applicationActivation() {
  uiEditUtils::applicationActivation();
}

void applicationDeactivation() {
  uiEditUtils::applicationDeactivation();
}

}  // namespace actionCentral
