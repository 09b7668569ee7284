#include "fuzzProgram.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>

#include <QCoreApplication>
#include <QEvent>

#include "app/App.h"
#include "app/initCentral.h"
#include "canvas/uiCanvas.h"
#include "foundation/bDate.h"
#include "foundation/someParams.h"
#include "foundation/trace.h"
#include "framework/documents/docManagement.h"
#include "framework/documents/qelDocWindow.h"
#include "framework/documents/qelDocument.h"
#include "framework/documents/winFactory.h"
#include "help/btnHelperBoy.h"
#include "help/bulleBoy.h"
#include "help/globBulle.h"
#include "planner/agendaQuestions.h"
#include "planner/trovAgendaView.h"
#include "platform/Modal.h"
#include "platform/Screen.h"
#include "platform/Strings.h"
#include "platform/testing/platformTesting.h"
#include "store/pClassID.h"
#include "study/document/trovDocument.h"
#include "study/pages/trovGroupView.h"
#include "study/pages/trovViewObject.h"

namespace fs = std::filesystem;

extern "C" size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));

namespace fuzzProgram {
namespace {

String folder;
std::unique_ptr<App> app;

// Every question answered at once: messages read, dialogs cancelled, the save dialog given the file the
// target names.
class Answers : public ModalResponder {
 public:
  Ref<FolderItem> saveTo;
  Ref<FolderItem> openFrom;
  std::optional<DialogButton> next;
  void msgBox(const String&, Integer, const String&) override {}
  DialogButton messageDialog(const MessageDialogAsk& ask) override {
    if (next) {
      const DialogButton button = *next;
      next.reset();
      if (button == DialogButton::Action || (button == DialogButton::Cancel && ask.cancelVisible) ||
          (button == DialogButton::Alternate && ask.alternateVisible))
        return button;
    }
    return ask.cancelVisible ? DialogButton::Cancel : DialogButton::Action;
  }
  Ref<FolderItem> openFile(const String&, const String&) override {
    Ref<FolderItem> f = openFrom;
    openFrom = nullptr;
    return f;
  }
  Ref<FolderItem> saveFile(const String&, const String&, const String&) override {
    Ref<FolderItem> f = saveTo;
    saveTo = nullptr;
    return f;
  }
  Ref<FolderItem> selectFolder(const String&) override { return nullptr; }
  bool selectColor(const String&, Color, Color&) override { return false; }
};
std::shared_ptr<Answers> answers;

// A planner without dates takes the dates it proposes.
class proposedDates final : public agendaAnswers {
 public:
  Ref<someParams> askSettings(const Ref<bDate>& begin, const Ref<bDate>& end, const Ref<kbCatalog>&,
                              const String&) override {
    return make<someParams>(std::initializer_list<Variant>{Variant("DATEBEGIN"), Variant(begin),
                                                           Variant("DATEEND"), Variant(end)});
  }
};

void closeWindows();

void writeFile(const String& path, const uint8_t* data, size_t size) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) std::abort();
  if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
  std::fclose(f);
}

}  // namespace

void start(int* argc, char*** argv) {
  char name[] = "/tmp/zibFuzz.XXXXXX";
  if (!mkdtemp(name)) std::abort();
  folder = name;
  for (const char* sub : {"app", "prefs", "desktop", "tmp"}) fs::create_directories(folder + "/" + sub);
  // The builder's own folders stay out of reach: a target's start would offer their recovery copies.
  if (!SpecialFolder::keepWithin(folder)) std::abort();
  // The interface pictures and help texts the build wrote, where the program looks for them.
  std::error_code ec;
  fs::create_symlink(ZIB_FACELIB, folder + "/app/faceLib.vPref", ec);
  for (const char* help : {"help_zqlc.u8", "aide_zqla.u8"})
    fs::create_symlink(String(ZIB_DATA_BUILT) + "/" + help, folder + "/app/" + help, ec);
  SpecialFolder::setApplicationFolder(folder + "/app");
  SpecialFolder::setPreferences(folder + "/prefs");
  SpecialFolder::setDesktop(folder + "/desktop");
  SpecialFolder::setTemporary(folder + "/tmp");
  platformTesting::setScreens({{0, 0, 1600, 1000}});
  answers = std::make_shared<Answers>();
  Modal::setResponder(answers);

  app = std::make_unique<App>(*argc, *argv);
  initCentral::initPlugIns();
  initCentral::initMenubarApplicationSpecific(1);
  // No network, and a planner without dates takes the dates it proposes.
  initCentral::checkWebUpdate = [] {};
  agendaQuestions::given() = std::make_shared<proposedDates>();
  app->eventOpen();
  trace::PUTTRACEOFF = true;
  // The documents are closed while everything they use is still there; then the process ends without the
  // ends of the shared values, which run in an order no start-up chose (a run that failed never gets here).
  std::atexit([] {
    // No event is handled any more: what was built after the start-up may already have ended.
    closeWindows();
    winFactory::releaseAll();
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    std::fflush(nullptr);
    std::_Exit(0);
  });
}

String root() {
  return folder;
}

Ref<FolderItem> inputFile(const uint8_t* data, size_t size, const String& name) {
  const String path = folder + "/desktop/" + name;
  writeFile(path, data, size);
  return make<FolderItem>(path);
}

Ref<FolderItem> freshFile(const String& name) {
  const String path = folder + "/desktop/" + name;
  std::error_code ec;
  fs::remove(path, ec);
  return make<FolderItem>(path);
}

Ref<qelDocument> openedSince(size_t before) {
  if (docManagement::documentList.size() <= before) return nullptr;
  return docManagement::documentList.back();
}

void paint(const Ref<qelDocument>& doc) {
  if (!doc) return;
  Ref<uiCanvas> canvas = doc->theCanvas();
  if (!canvas) return;
  canvas->deliverPaint();
  // The paint event only copies the canvas's picture but for a resize: pages are drawn by the frame, on
  // the window in front, which has the focus. Two frames, as a page shown may ask for one more.
  if (!canvas->iHaveTheFocus) canvas->deliverFocus(true);
  for (int frame = 0; frame < 2 && !canvas->Closed(); ++frame) {
    if (canvas->beacon)
      canvas->beacon->tick();
    else
      canvas->nextFrame();
  }
  if (!canvas->Closed()) canvas->deliverPaint();
}

void saveAndClose(const Ref<qelDocument>& doc, const String& name) {
  if (!doc) return;
  answers->saveTo = freshFile(name);
  doc->saveAs();
  answers->saveTo = nullptr;
  doc->hasChanged = false;
  if (Ref<qelDocWindow> w = doc->theWindow()) {
    w->Close();
  } else {
    docManagement::documentUnregister(doc.get());
    doc->close();
  }
  settle();
}

void settle() {
  // What the closed windows left for the event loop to delete, as the program's loop deletes it.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

namespace {
void closeWindows() {
  for (const Ref<qelDocument>& d : std::vector(docManagement::documentList)) {
    d->hasChanged = false;
    if (Ref<qelDocWindow> w = d->theWindow()) {
      w->CloseForQuit();
    } else {
      docManagement::documentUnregister(d.get());
      d->close();
    }
  }
}
}  // namespace

void closeAll() {
  closeWindows();
  settle();
}

void answerNextDialogWith(DialogButton button) {
  answers->next = button;
}

void answerOpenWith(const Ref<FolderItem>& file) {
  answers->openFrom = file;
}

Ref<qelDocument> documentWithADiagramPage() {
  auto d = trovDocument::createNew(docManagement::untitledNumber(), nullptr, String(), String());
  if (!d || !d->AllGroupView) return d;
  auto o = trovViewObject::create(make<pClassID>("dlDG"), d->AllGroupView->groupClassID);
  o->prepareCreation(d->nextNumber("dlDG"));
  d->AllGroupView->contentObjectInsert(o, -1);
  if (o->cocoonedView) d->viewActivate(o->cocoonedView->pID(), nullptr, nullptr, nullptr);
  if (Ref<uiCanvas> canvas = d->theCanvas(); canvas && !canvas->eventDraw) canvas->snapEventDraw();
  return d;
}

void tourHelp(const Ref<qelDocument>& doc) {
  Ref<helpCatalog> catalog = globBulle::bullePages;
  auto boy = doc ? cast<btnHelperBoy>(doc->helperBoy) : nullptr;
  Ref<uiCanvas> canvas = doc ? doc->theCanvas() : nullptr;
  if (!catalog || !boy || !boy->bulle || !canvas) return;
  if (!canvas->eventDraw) canvas->snapEventDraw();
  Ref<uiEvent> ev = canvas->eventDraw;
  if (!boy->talking) boy->startTalking(ev, "I00");
  Ref<bulleBoy> bubble = boy->bulle;
  for (Integer i = 0; i < catalog->count() && i < 100; ++i) {
    const String code = catalog->pageGetNo(i);
    bubble->goToPage(ev, code);
    paint(doc);
    if (Ref<hyperPresenter> page = catalog->pageGet(code)) globBulle::pageAsHTML(page);
  }
  bubble->goToIndex(ev);
  paint(doc);
  bubble->goBack(ev);
  paint(doc);
  globBulle::exportHelpToTextFile();
  tell(Str(catalog->count()) + " help pages shown");
}

void tell(const String& what) {
  static const bool verbose = std::getenv("ZIB_FUZZ_VERBOSE") != nullptr;
  if (!verbose) return;
  // The heap in use, as the sanitizers count it, shows what an input leaves behind.
  const size_t heap = __sanitizer_get_current_allocated_bytes ? __sanitizer_get_current_allocated_bytes() : 0;
  std::fprintf(stderr, "  %s (heap %.1f MB)\n", what.c_str(), double(heap) / 1e6);
}

}  // namespace fuzzProgram
