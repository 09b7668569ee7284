#include "fuzzProgram.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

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
#include "planner/trovAgendaView.h"
#include "platform/Modal.h"
#include "platform/Screen.h"
#include "platform/Strings.h"

namespace fs = std::filesystem;

namespace fuzzProgram {
namespace {

String folder;
std::unique_ptr<App> app;

// Every question answered at once: messages read, dialogs cancelled, the save dialog given the file the
// target names.
class Answers : public ModalResponder {
 public:
  Ref<FolderItem> saveTo;
  void msgBox(const String&, Integer, const String&) override {}
  DialogButton messageDialog(const MessageDialogAsk& ask) override {
    return ask.cancelVisible ? DialogButton::Cancel : DialogButton::Action;
  }
  Ref<FolderItem> openFile(const String&, const String&) override { return nullptr; }
  Ref<FolderItem> saveFile(const String&, const String&, const String&) override {
    Ref<FolderItem> f = saveTo;
    saveTo = nullptr;
    return f;
  }
  Ref<FolderItem> selectFolder(const String&) override { return nullptr; }
  bool selectColor(const String&, Color, Color&) override { return false; }
};
std::shared_ptr<Answers> answers;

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
  // The interface pictures and help texts the build wrote, where the program looks for them.
  std::error_code ec;
  fs::create_symlink(ZIB_FACELIB, folder + "/app/faceLib.vPref", ec);
  for (const char* help : {"help_zqlc.u8", "aide_zqla.u8"})
    fs::create_symlink(String(ZIB_DATA_BUILT) + "/" + help, folder + "/app/" + help, ec);
  SpecialFolder::setApplicationFolder(folder + "/app");
  SpecialFolder::setPreferences(folder + "/prefs");
  SpecialFolder::setDesktop(folder + "/desktop");
  SpecialFolder::setTemporary(folder + "/tmp");
  Screen::setTestScreens({{0, 0, 1600, 1000}});
  answers = std::make_shared<Answers>();
  Modal::setResponder(answers);

  app = std::make_unique<App>(*argc, *argv);
  initCentral::initPlugIns();
  initCentral::initMenubarApplicationSpecific(1);
  // No network, and a planner without dates takes the dates it proposes.
  initCentral::checkWebUpdate = [] {};
  trovAgendaView::askSettings = [](const Ref<bDate>& begin, const Ref<bDate>& end, const Ref<kbCatalog>&,
                                   const String&) {
    return make<someParams>(std::initializer_list<Variant>{Variant("DATEBEGIN"), Variant(begin),
                                                           Variant("DATEEND"), Variant(end)});
  };
  app->eventOpen();
  trace::PUTTRACEOFF = true;
  // The documents are closed while everything they use is still there; then the process ends without the
  // ends of the shared values, which run in an order no start-up chose (a run that failed never gets here).
  std::atexit([] {
    closeAll();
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
  if (Ref<uiCanvas> canvas = doc->theCanvas()) canvas->deliverPaint();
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
}

void closeAll() {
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

void tell(const String& what) {
  static const bool verbose = std::getenv("ZIB_FUZZ_VERBOSE") != nullptr;
  if (verbose) std::fprintf(stderr, "  %s\n", what.c_str());
}

}  // namespace fuzzProgram
