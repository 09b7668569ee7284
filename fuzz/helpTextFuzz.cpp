// The help text file of the edition (beside the program) as the assistant meets it: its first load, then
// in the bubble of a study document's window every page shown and drawn, its index, back, each page's
// HTML and the help text export.

#include <filesystem>

#include "foundation/generalUtils.h"
#include "framework/documents/docManagement.h"
#include "fuzzProgram.h"
#include "help/globBulle.h"
#include "study/document/trovDocument.h"

namespace {
Ref<trovDocument> shown;
String helpFile;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzzProgram::start(argc, argv);
  // The input takes the place of the shipped file, which is only linked there.
  helpFile = generalUtils::MU("helpFile");
  std::error_code ec;
  std::filesystem::remove(fuzzProgram::root() + "/app/" + helpFile, ec);
  shown = trovDocument::createNew(docManagement::untitledNumber(), nullptr, String(), String());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzProgram::inputFile(data, size, "../app/" + helpFile);
  if (!globBulle::bullePages) return 0;
  globBulle::bullePages->pageDict->Clear();
  globBulle::getHelpReady();
  fuzzProgram::tourHelp(shown);
  return 0;
}
