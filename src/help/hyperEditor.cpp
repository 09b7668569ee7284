/*
 * Carries one help page between the catalog, an editable text field and the bubble of the front
 * document window. editThisHyper finds the page of a code or makes a new one, then editHyperOpen
 * writes its lines into the field and editHyperZap turns the bubble to it. Saving goes the other
 * way: the field's text is parsed, registered in the catalog and shown in the bubble. These steps
 * share the single window held in hyperEditorWindow, which is built on first demand and let go
 * when it closes.
 */
#include "help/hyperEditor.h"

#include <algorithm>
#include <initializer_list>

#include "canvas/uiCanvas.h"
#include "foundation/trace.h"
#include "framework/documents/qelDocWindow.h"
#include "framework/documents/qelDocument.h"
#include "framework/documents/winFactory.h"
#include "help/btnHelperBoy.h"
#include "help/bulleBoy.h"
#include "help/globBulle.h"
#include "platform/EditField.h"
#include "platform/ListBox.h"
#include "platform/PushButton.h"
#include "platform/Strings.h"
#include "platform/TextArea.h"
#include "platform/Wait.h"

namespace {
// This strong reference keeps the window alive while it is hidden; eventClose clears it, and the
// next theHyperEditor builds a fresh window.
Ref<hyperEditor> hyperEditorWindow;

// With the right edge locked as well, lockLeft makes a control widen with the window; without it
// the control moves along with the right edge. lockBottom does the same for the height, so the
// text field grows both ways and the code list only downwards.
template <class C>
Ref<C> hyperEditorPlaced(Ref<C> c, Integer left, Integer top, Integer width, Integer height, bool lockLeft,
                         bool lockBottom) {
  c->setBounds(left, top, width, height);
  c->setLocks(lockLeft, true, true, lockBottom);
  return c;
}

// The field shows lines ended by LF; help text ends them by CR.
String hyperEditorShown(String text) {
  // No reverse step is needed on saving, since splitLines accepts LF as well as CR.
  std::replace(text.begin(), text.end(), '\r', '\n');
  return text;
}
}  // namespace

void hyperEditor::build() {
  setTitle("HyperPresenter Editor");
  setSize(1031, 355);
  setMinimumSize(64, 64);
  setMaximumSize(32000, 32000);
  // Made in this order; all keep their distance to the top and right edges.
  HyperField = hyperEditorPlaced(make<TextArea>(), 7, 40, 866, 307, true, true);
  hyperSave = hyperEditorPlaced(make<PushButton>("save"), 439, 10, 80, 20, false, false);
  whichPage = hyperEditorPlaced(make<EditField>(), 576, 10, 205, 22, false, false);
  whichToEdit = hyperEditorPlaced(make<PushButton>("Edit"), 793, 11, 80, 20, false, false);
  ListCodes = hyperEditorPlaced(make<ListBox>(), 885, 10, 136, 325, false, true);
  for (const Ref<Control>& c :
       std::initializer_list<Ref<Control>>{HyperField, hyperSave, whichPage, whichToEdit, ListCodes}) {
    c->setFont("System", 0);
    addControl(c);
  }
  // The handlers reach the window weakly: the controls live inside it.
  WeakRef<hyperEditor> self(selfRef(this));
  hyperSave->onAction = [] { globBulle::editHyperSave(); };
  // A CR or LF opens the typed code and answers true; other keys answer false.
  whichPage->onKeyDown = [self](const String& key) {
    if (key != "\r" && key != "\n") return false;
    if (auto w = self.lock()) w->editThisHyper(w->whichPage->Text());
    return true;
  };
  whichToEdit->onAction = [self] {
    if (auto w = self.lock()) w->editThisHyper(w->whichPage->Text());
  };
  ListCodes->onChange = [self] {
    auto w = self.lock();
    if (!w) return;
    // A selection that leaves no row selected has no code to open.
    const Integer row = w->ListCodes->ListIndex();
    if (row >= 0) w->editThisHyper(w->ListCodes->List(row));
  };
  globBulle::initAllHelpCodes();
  updateListCodes();
}

void hyperEditor::eventClose() {
  Window::eventClose();
  // The comparison keeps a window that is no longer the current one from dropping its successor.
  // The reference may be the last one to this object, so no member may be touched after it is
  // cleared.
  if (hyperEditorWindow.get() == this) hyperEditorWindow = nullptr;
}

void hyperEditor::editThisHyper(const String& code) {
  Ref<helpCatalog> catalog = globBulle::bullePages;
  Ref<hyperPresenter> page = catalog ? catalog->pageGet(code) : nullptr;
  if (!page) {
    trace::put("creating a new HYPER-PRESENTER empty for PAGECODE:" + code);
    // The new page is not in the catalog until editHyperSave registers it. Without a catalog the
    // result is nil, and the two calls below then do nothing.
    page = globBulle::editHyperNew(code);
    updateListCodes();
  }
  globBulle::editHyperOpen(page);
  globBulle::editHyperZap(page);
}

void hyperEditor::updateListCodes() {
  if (!ListCodes) return;
  ListCodes->DeleteAllRows();
  Ref<helpCatalog> catalog = globBulle::bullePages;
  // The count is taken once; if the catalog shrinks during a yield, pageGetNo answers an empty
  // code for the positions past its end.
  const Integer n = catalog ? catalog->count() : 0;
  for (Integer i = 0; i < n; ++i) {
    ListCodes->AddRow(catalog->pageGetNo(i));
    Wait::backgroundYield();
  }
  trace::put("Currently there is " + Str(n) + " codes");
}

namespace globBulle {

Ref<hyperEditor> theHyperEditor() {
  if (!hyperEditorWindow) {
    // The window is stored before build() runs, because build() yields while listing the codes and
    // a call made meanwhile must find this window instead of making a second one.
    hyperEditorWindow = make<hyperEditor>();
    hyperEditorWindow->build();
  }
  return hyperEditorWindow;
}

Ref<hyperEditor> existingHyperEditor() {
  return hyperEditorWindow;
}

bool editorVisible() {
  return hyperEditorWindow && hyperEditorWindow->Visible();
}

void showEditor(bool visible) {
  if (visible)
    theHyperEditor()->Show();
  else if (hyperEditorWindow)
    hyperEditorWindow->Hide();
}

void editHyperOpen(const Ref<hyperPresenter>& page) {
  if (!page) return;
  Ref<hyperEditor> w = theHyperEditor();
  w->whichPage->setText(page->pageCode);
  w->HyperField->setText(hyperEditorShown(encodeToTxt(page)));
}

void editHyperSave() {
  Ref<hyperEditor> w = theHyperEditor();
  // decodeFromTxt reads one page, so whatever follows the first page in the field is not saved.
  Ref<hyperPresenter> page = decodeFromTxt(w->HyperField->Text());
  // A text without a page changes nothing.
  if (!page || page->pageCode.empty() || !bullePages) {
    trace::beepError();
    return;
  }
  bullePages->pageSet(page->pageCode, page);
  // With no styled text, the next pageGet decodes the page from the lines just saved.
  page->txtPres = nullptr;
  editHyperZap(page);
}

void editHyperZap(const Ref<hyperPresenter>& page) {
  if (!page) return;
  // Any link from window to bubble may be missing, for example when no document is in front; the
  // page is then simply not shown.
  Ref<qelDocWindow> window = winFactory::frontDocWindow();
  Ref<qelDocument> doc = window ? window->theDocument.lock() : nullptr;
  auto boy = doc ? cast<btnHelperBoy>(doc->helperBoy) : nullptr;
  Ref<uiCanvas> canvas = window ? window->theCanvas() : nullptr;
  if (!boy || !boy->bulle || !canvas) return;
  // zapToPage is given the canvas's draw event, so one is made first when the canvas has none yet.
  if (!canvas->eventDraw) canvas->snapEventDraw();
  boy->bulle->zapToPage(canvas->eventDraw, page->pageCode);
  canvas->drawRemote();
}

Ref<hyperPresenter> editHyperNew(const String& code) {
  if (!bullePages) return nullptr;
  Ref<hyperPresenter> page = bullePages->pageNew(code, 0, "I0-0");
  // This must come first: it creates the styled text, and the wrap, width and layout calls after
  // it do nothing without one.
  page->defaultStyle(bullePages->ps[1], bullePages->ts[1]);
  page->setWrap(true);
  page->setWidth(bulleWidthAvailable);
  page->recalcWrapOrWidth();
  return page;
}

}  // namespace globBulle
