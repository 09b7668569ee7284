/*
 * Builds the planner's window chrome, creates the one page that stands on the file's record and
 * keeps that page current. initInterface leaves the left band, the menu anchor and the subjects
 * button in fields, and linkStuffCustom hands them on to the page it creates. A page that comes
 * back with BADCALENDAR stops the linking with errorReadingDoc set, so nothing is registered.
 * Requests to select or change a view ignore the number given and end at agendaView.
 */
#include "planner/trovAgendaDocument.h"

#include "canvas/uiCanvas.h"
#include "foundation/progress.h"
#include "framework/documents/docManagement.h"
#include "menus/menuAnchor.h"
#include "planner/btnAddKBmenu.h"
#include "planner/btnToolBigLabel.h"
#include "planner/globAgenda.h"
#include "planner/globTROV_planner.h"
#include "planner/kbCatalog.h"
#include "planner/trovAgendaInterface.h"
#include "planner/trovAgendaView.h"
#include "planner/trovMonthNavigPanel.h"
#include "store/ddID.h"

trovAgendaDocument::trovAgendaDocument() : trovDocument(nullptr, String(), String()) {
  docType = 1;
}

Ref<trovAgendaDocument> trovAgendaDocument::createNew(Integer untitledNumber, bool withWindow) {
  if (withWindow) return qelDocument::create<trovAgendaDocument>(untitledNumber);
  return qelDocument::createWindowless<trovAgendaDocument>(untitledNumber);
}

Ref<trovAgendaDocument> trovAgendaDocument::open(const Ref<FolderItem>& file, bool withWindow) {
  if (withWindow) return qelDocument::create<trovAgendaDocument>(file);
  return qelDocument::createWindowless<trovAgendaDocument>(file);
}

Ref<trovAgendaInterface> trovAgendaDocument::agendaChrome() const {
  return cast<trovAgendaInterface>(winInterface);
}

void trovAgendaDocument::initInterface() {
  auto chrome = make<trovAgendaInterface>();
  chrome->init(46);
  // Slot 2 is the left band, which initOptionalPanels fills, so the slot is read only after init.
  leftNavPanel = chrome->optionalPanels[2];
  if (leftNavPanel) {
    leftNavPanel->visible = true;
    leftNavPanel->dimension = 216;
  }
  winInterface = chrome;
  menuKB = make<menuAnchor>(nullptr);
  btnKB = chrome->btnAddSchWk;
}

void trovAgendaDocument::linkStuffCustom() {
  viewNamed = make<Dictionary>();
  auto kb = make<kbCatalog>();
  globAgenda::initKnowledgeBases(kb);
  kb->setPID(getMeThisID("TROV_KB_LIST"));
  // Covers a document whose initInterface has not run, as the page is given an anchor in either
  // case.
  if (!menuKB) menuKB = make<menuAnchor>(nullptr);
  agendaView = trovAgendaView::create(getMeThisID("TROV_AGENDA_VIEW"), kb, menuKB);
  // create answers a page even when the first settings were cancelled, so the flag is tested
  // before anything is attached or registered.
  if (agendaView->BADCALENDAR) {
    errorReadingDoc = true;
    return;
  }
  agendaView->agendaDocument = Ref<qelDocument>(selfRef(this));
  agendaView->theNavigCalendar->attachToOptionalPanel(leftNavPanel);
  agendaView->btnKB = btnKB;
  if (Ref<trovAgendaInterface> chrome = agendaChrome()) agendaView->btnTODAY = chrome->btnAboutToday;
  viewRegister(agendaView, "tw agenda");
  linkCurrentViewID(agendaView->pID(), 0, 0);
  // The planner has one page: whatever page the file named, it reopens on this one.
  if (permData) permData->setA(0, agendaView->pID());
  progress::progressRun(-1);
}

Ref<qelView> trovAgendaDocument::viewSelect(Integer) {
  return agendaView;
}

void trovAgendaDocument::firstViewActivation() {
  if (!agendaView) return;
  // Entering the page hands the tool an event: the canvas's one, also before the first frame made it.
  Ref<uiCanvas> canvas = theCanvas();
  if (canvas && !canvas->eventDraw) canvas->snapEventDraw();
  viewChange(canvas ? canvas->eventDraw : nullptr, agendaView->pID());
}

Ref<qelView> trovAgendaDocument::viewChange(const Ref<uiEvent>& ev, Integer) {
  if (!agendaView) return nullptr;
  // Asking for the page already shown stops here, so viewEntering runs only on a real change and
  // not at each request.
  if (currentView == agendaView) return agendaView;
  Ref<uiCanvas> canvas = theCanvas();
  currentView = agendaView;
  if (canvas) canvas->theWorld = agendaView;
  agendaView->viewEntering(ev);
  synchronizeScrollers(agendaView, false);
  if (canvas) canvas->pleaseRedraw(0);
  return agendaView;
}

bool trovAgendaDocument::saveFileReally() {
  const bool written = qelDocument::saveFileReally();
  // The file is read after the save, so the tracker gets the one the save left in f, with nullptr
  // when there is none.
  docManagement::trackAgendaSave(f ? f->vf : nullptr, written);
  return written;
}

void trovAgendaDocument::close() {
  globTROV::swRememberWorkDocuments(Ref<qelDocument>(selfRef(this)), agendaView);
  trovDocument::close();
}

void trovAgendaDocument::insertNewSchoolwork(const Ref<uiEvent>& ev) {
  // The empty name makes the page ask its new-project dialog.
  if (agendaView) agendaView->insertNewSchoolwork(ev, "", "", nullptr, 0, false);
}
