// The help-page store (helpLib.vpref beside the program) as the assistant meets it: read into the one help
// catalog, then in the bubble of a study document's window every page shown and drawn, its index, back,
// each page's HTML and the help text export. The bubble and its page history stay from one input to the
// next, as they stay while the program runs.

#include "canvas/uiCanvas.h"
#include "framework/documents/docManagement.h"
#include "fuzzProgram.h"
#include "help/btnHelperBoy.h"
#include "help/bulleBoy.h"
#include "help/globBulle.h"
#include "platform/Strings.h"
#include "study/document/trovDocument.h"

namespace {
Ref<trovDocument> shown;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzzProgram::start(argc, argv);
  shown = trovDocument::createNew(docManagement::untitledNumber(), nullptr, String(), String());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzProgram::inputFile(data, size, "../app/helpLib.vpref");
  Ref<helpCatalog> catalog = globBulle::bullePages;
  if (!catalog) return 0;
  catalog->readFrom("helpLib");
  auto boy = shown ? cast<btnHelperBoy>(shown->helperBoy) : nullptr;
  Ref<uiCanvas> canvas = shown ? shown->theCanvas() : nullptr;
  if (!boy || !boy->bulle || !canvas) return 0;
  if (!canvas->eventDraw) canvas->snapEventDraw();
  Ref<uiEvent> ev = canvas->eventDraw;
  if (!boy->talking) boy->startTalking(ev, "I00");
  Ref<bulleBoy> bubble = boy->bulle;
  for (Integer i = 0; i < catalog->count() && i < 100; ++i) {
    const String code = catalog->pageGetNo(i);
    bubble->goToPage(ev, code);
    fuzzProgram::paint(shown);
    if (Ref<hyperPresenter> page = catalog->pageGet(code)) globBulle::pageAsHTML(page);
  }
  bubble->goToIndex(ev);
  fuzzProgram::paint(shown);
  bubble->goBack(ev);
  fuzzProgram::paint(shown);
  globBulle::exportHelpToTextFile();
  fuzzProgram::tell(Str(catalog->count()) + " help pages shown");
  return 0;
}
