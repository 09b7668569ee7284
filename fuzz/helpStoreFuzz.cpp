// The help-page store (helpLib.vpref beside the program) as the assistant meets it: read into the one help
// catalog, then in the bubble of a study document's window every page shown and drawn, its index, back,
// each page's HTML and the help text export. The bubble and its page history stay from one input to the
// next, as they stay while the program runs.

#include "framework/documents/docManagement.h"
#include "fuzzProgram.h"
#include "help/globBulle.h"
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
  fuzzProgram::tourHelp(shown);
  return 0;
}
