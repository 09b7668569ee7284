// The File, Edit and Special menu commands, and the clipboard command they share with the toolbar.

#include "app/actionCommands.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "editing/bClipboard.h"
#include "editing/clipABLE.h"
#include "foundation/generalUtils.h"
#include "foundation/picFileUtils.h"
#include "foundation/trace.h"
#include "framework/documents/docManagement.h"
#include "framework/documents/docRecovery.h"
#include "framework/documents/panelTabsABLE.h"
#include "framework/documents/qelDocWindow.h"
#include "framework/documents/qelDocument.h"
#include "framework/objects/globQEL.h"
#include "framework/undo/undos.h"
#include "menus/btnToolOfPanel.h"
#include "planner/globTROV_planner.h"
#include "planner/trovAgendaDocument.h"
#include "platform/Strings.h"
#include "study/document/globTROV.h"
#include "tools/buttons/toolbarActions.h"

namespace actionCentral {

namespace {
// The comparison ignores case, so "fileNew" here matches the "FileNew" that the enabling pass
// uses. The item must not be nil; actionCentralizedMenus turns a nil item away before the handlers
// run.
bool named(const Ref<MenuItem>& item, const char* name) {
  return sameText(item->Name, name);
}

// The window holds its document weakly, so the result is nil without a window and also once the
// document is gone. Callers test it before use.
Ref<qelDocument> documentOf(const Ref<qelDocWindow>& window) {
  return window ? window->theDocument.lock() : nullptr;
}

// The chrome's panel tab, given the event, the tab itself and the command.
bool pressPanelTab(const Ref<qelDocWindow>& window, bool search, const Ref<uiEvent>& ev) {
  Ref<qelDocument> doc = documentOf(window);
  auto* chrome = doc ? dynamic_cast<panelTabsABLE*>(doc->winInterface.get()) : nullptr;
  // Each step may give nil: no document, an interface without panel tabs, or a chrome without this
  // tab. They all end in the one trace message below, and nothing is pressed.
  Ref<btnToolOfPanel> tab = chrome ? (search ? chrome->searchPanelTab() : chrome->stylePanelTab()) : nullptr;
  if (!tab) {
    trace::put(search ? "no search panel in this window" : "no style panel in this window");
    return false;
  }
  if (search)
    tab->action(ev, tab, Variant(String("FOCUStoSEARCHFLD")));
  else
    tab->action(ev, nullptr, Variant(String()));
  if (Ref<uiCanvas> canvas = window->theCanvas()) canvas->pleaseRedraw(1);
  return true;
}
}  // namespace

// New and open are tested first because they work without a window. A true result means the
// command was carried out: a save that fails returns false, and routing then goes on to the Format
// and Help handlers, which do not know the name.
bool actionFile(const Ref<qelDocWindow>& window, const Ref<MenuItem>& item) {
  if (named(item, "fileNewAgenda")) {
    // The number is the document kind: 1 for a planner, 0 for a study document.
    docManagement::documentNew(1);
    return true;
  }
  if (named(item, "fileOpenAgenda")) {
    docManagement::documentOpen(nullptr, 1);
    return true;
  }
  if (named(item, "fileNew")) {
    // With a planner open, a new document is a new school work in it.
    Ref<qelDocWindow> planner = globTROV::swFindAgendaWindow();
    // The cast gives nil when the window found holds no planner document; the command then falls
    // back to an ordinary new study document.
    auto agenda = planner ? cast<trovAgendaDocument>(planner->theDocument.lock()) : nullptr;
    if (!agenda) {
      docManagement::documentNew(0);
      return true;
    }
    // When the command came from another window, the planner is brought forward first. The
    // insertion then takes its event from the planner's window, not from the front window that was
    // passed in.
    if (planner != window) planner->Show();
    agenda->insertNewSchoolwork(planner->evDraw());
    return true;
  }
  if (named(item, "fileOpen")) {
    docManagement::documentOpen(nullptr, 0);
    return true;
  }
  // The commands from here on act on the given window or its document, and return false when what
  // they need is absent.
  Ref<qelDocument> doc = documentOf(window);
  if (named(item, "fileClose")) {
    if (!window) return false;
    window->Close();
    return true;
  }
  if (named(item, "filePageSetup")) {
    if (!doc) return false;
    doc->paperSetup();
    return true;
  }
  if (named(item, "filePrint")) {
    if (!doc) return false;
    doc->print();
    return true;
  }
  // With no document the && stops before the call, so the answer is false, the same as for a save
  // that did not succeed.
  if (named(item, "fileSave")) return doc && doc->save();
  if (named(item, "fileSaveAs")) return doc && doc->saveAs();
  if (named(item, "ExporterSousPNG")) {
    // An export needs a page view to draw from; a window without one counts as not handled.
    if (!window || !window->theView()) return false;
    return docManagement::ExportIntoFilePNG(window->evDraw(), window->theView(), true);
  }
  if (named(item, "ExporterSousTXT")) {
    if (!window || !window->theView()) return false;
    return docManagement::ExportIntoFileTXT(window->evDraw(), window->theView(), true);
  }
  if (named(item, "ExporterSousHTML")) {
    if (!window || !window->theView()) return false;
    return docManagement::ExportIntoFileHTML(window->evDraw(), window->theView(), true);
  }
  return false;
}

// Runs first in the routing. Without a window it declines at once, so that the File handler can
// still serve new and open.
bool actionEdit(const Ref<qelDocWindow>& window, const Ref<MenuItem>& item) {
  if (!window) return false;
  Ref<uiEvent> ev = window->evDraw();
  if (named(item, "editUndo")) {
    undos::doUndo(ev);
  } else if (named(item, "editRedo")) {
    undos::doRedo(ev);
  } else if (named(item, "editClear")) {
    actionEditClipboard(ev, "clear", nullptr);
  } else if (named(item, "editCopy")) {
    actionEditClipboard(ev, "copy", nullptr);
  } else if (named(item, "editCut")) {
    actionEditClipboard(ev, "cut", nullptr);
  } else if (named(item, "editPaste")) {
    actionEditClipboard(ev, "paste", nullptr);
  } else if (named(item, "editDuplicate")) {
    actionEditClipboard(ev, "dup", nullptr);
  } else if (named(item, "editSelectAll")) {
    // With nothing on the window that takes the clipboard, the selection commands do nothing, yet
    // the item still counts as handled.
    if (Ref<clipABLE> target = window->theClipable()) target->selectAll(ev);
  } else if (named(item, "editDeselect")) {
    if (Ref<clipABLE> target = window->theClipable()) target->selectClear(ev);
  } else if (named(item, "editSearchText")) {
    // The result is dropped: a window without a search panel leaves only the trace message, and
    // the item is not offered to the other handlers.
    pressPanelTab(window, true, ev);
  } else {
    return false;
  }
  return true;
}

bool actionFormat(const Ref<qelDocWindow>& window, const Ref<MenuItem>& item) {
  if (!window) return false;
  Ref<uiEvent> ev = window->evDraw();
  Ref<qelView> view = window->theView();
  if (named(item, "editPasteAsLink")) {
    // The hook stays empty until another layer fills it, and calling an empty std::function
    // throws, hence the test.
    if (hyperPasteFromClipboard) hyperPasteFromClipboard(ev);
  } else if (named(item, "EditImportImageAndPaste")) {
    actionImportImageAndPaste(ev);
  } else if (named(item, "editCopySpecialImage")) {
    // Without a view there is nothing to copy but the item is still recognised, so true stops the
    // routing. With a view, the copy's own result is returned.
    return view ? docManagement::EditCopySpecialImage(ev, view) : true;
  } else if (named(item, "editCopySpecialText")) {
    return view ? docManagement::EditCopySpecialText(ev, view) : true;
  } else if (named(item, "editCopyStyle")) {
    if (view) globQEL::clipCopyStyle(ev, view);
  } else if (named(item, "editPasteStyle")) {
    if (view) globQEL::clipPasteStyle(ev, view);
  } else if (named(item, "FormatShowStylePalette")) {
    pressPanelTab(window, false, ev);
  } else if (named(item, "HelpMultimediaProjector")) {
    // The flag is flipped first and the check mark copied from it, so the two agree: off becomes
    // on and the item is checked. The redraw then shows the page under the new setting.
    generalUtils::usedWithAProjector = !generalUtils::usedWithAProjector;
    item->Checked = generalUtils::usedWithAProjector;
    if (Ref<uiCanvas> canvas = window->theCanvas()) canvas->pleaseRedraw(1);
  } else if (named(item, "SpecialKeepRecoveryCopies")) {
    docRecovery::setKeepCopies(!docRecovery::keepCopies);
    // The mark is read back from docRecovery after the call, not taken from the value asked for,
    // so it shows the setting really in force.
    item->Checked = docRecovery::keepCopies;
  } else if (named(item, "stylePlainText")) {
    globQEL::toggleNoStyle(ev);
  } else if (named(item, "styleBold")) {
    globQEL::toggleSomeStyle(ev, "bold");
  } else if (named(item, "styleItalic")) {
    globQEL::toggleSomeStyle(ev, "italic");
  } else if (named(item, "styleUnderline")) {
    globQEL::toggleSomeStyle(ev, "underline");
  } else {
    return false;
  }
  return true;
}

// A nil clipboard is passed on unchanged and stands for the application's own. Menu commands and
// the picture import both come through here, so they follow the toolbar's rules.
void actionEditClipboard(const Ref<uiEvent>& ev, const String& operation, const Ref<bClipboard>& clipboard) {
  toolbarActions::plainEditClipboard(ev, operation, clipboard);
}

void actionImportImageAndPaste(const Ref<uiEvent>& ev) {
  Ref<Picture> pic = picFileUtils::GetPictureDiaBox(ev, nullptr);
  if (!pic) {
    trace::beepError();
    return;
  }
  // A clipboard of its own: what the pupil copied before stays on the application clipboard.
  auto clip = make<bClipboard>();
  clip->cPic = pic;
  // The clipboard has to be named here: with nil, the paste would take the application clipboard's
  // content and ignore the picture just chosen.
  actionEditClipboard(ev, "paste", clip);
}

}  // namespace actionCentral
