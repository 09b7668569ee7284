// The program's text files: the input read as a UTF-8 file with and without its length, imported as a plain
// text file (by its type, as the program reads a .txt file, then kept in its UTF-8 file beside and read back
// from there), as the recent documents list (then the Open Recent menu it fills), as the last planner's
// name (and the planner it names, opened), and as the project templates' description cache.

#include <cstdio>
#include <cstdlib>

#include "foundation/generalUtils.h"
#include "framework/documents/docManagement.h"
#include "fuzzProgram.h"
#include "platform/FolderItem.h"
#include "store/utf8textfile.h"
#include "study/document/globTROV.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzzProgram::start(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Ref<FolderItem> file = fuzzProgram::inputFile(data, size, "input.u8");
  for (bool withLength : {true, false}) {
    auto text = make<utf8textfile>(file);
    text->read(withLength);
  }

  // A plain text file goes by its type to the import, which binds the text to a UTF-8 file beside it.
  auto imported = make<utf8textfile>(fuzzProgram::inputFile(data, size, "input.txt"));
  fuzzProgram::freshFile("input.utf8");
  imported->read(false);
  if (!imported->file || imported->file->Name() != "input.utf8") {
    std::fprintf(stderr, "the imported text is not bound to the UTF-8 file beside it\n");
    std::abort();
  }
  // What was imported is what the UTF-8 file gives back.
  imported->write();
  auto again = make<utf8textfile>(imported->file);
  again->read(false);
  if (again->data != imported->data) {
    std::fprintf(stderr, "the imported text reads back otherwise from its UTF-8 file\n");
    std::abort();
  }

  Ref<FolderItem> prefs = generalUtils::myPreferencesFolder();
  if (prefs) {
    fuzzProgram::inputFile(data, size, "../prefs/" + prefs->Name() + "/recents.txt");
    docManagement::docRecentInit();
    fuzzProgram::inputFile(data, size, "../prefs/" + prefs->Name() + "/lastAgenda.txt");
    if (Ref<FolderItem> planner = docManagement::trackAgendaLoad()) docManagement::documentOpen(planner, 1);
    fuzzProgram::closeAll();
  }

  Ref<FolderItem> projects = make<FolderItem>(fuzzProgram::root() + "/desktop/projects");
  projects->CreateAsFolder();
  fuzzProgram::inputFile(data, size, "projects/cache.u8");
  globTROV::projectDescDictionary = nullptr;
  globTROV::TPLIBloadCacheDescProject(projects);
  for (const char* name : {"001-essay", "abc", "", "zz"}) globTROV::getProjectDescription(name);
  return 0;
}
