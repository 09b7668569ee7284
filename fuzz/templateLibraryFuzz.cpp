// The page-template library beside the program as the new-page dialog meets it: read as at start-up, the
// dialog's list of templates made, and every template added to an open study document as the dialog adds
// it, shown and drawn, then undone.

#include "canvas/uiCanvas.h"
#include "canvas/undoStack.h"
#include "foundation/generalUtils.h"
#include "framework/documents/docManagement.h"
#include "fuzzProgram.h"
#include "platform/Strings.h"
#include "study/document/globTROV.h"
#include "study/document/trovDocument.h"
#include "study/pages/trovGroupView.h"
#include "study/pages/trovViewObject.h"

namespace {
Ref<trovDocument> open;
String library;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzzProgram::start(argc, argv);
  const String folder = "../app/" + generalUtils::MU("templateDir");
  make<FolderItem>(fuzzProgram::root() + "/desktop/" + folder)->CreateAsFolder();
  library = folder + "/" + generalUtils::MU("templateLib");
  open = trovDocument::createNew(docManagement::untitledNumber(), nullptr, String(), String());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzProgram::inputFile(data, size, library);
  globTROV::variousViewLibrary = nullptr;
  globTROV::PRIVtemplateStore = nullptr;
  globTROV::TPLIBinit();
  if (!open || !open->AllGroupView) return 0;
  Ref<uiCanvas> canvas = open->theCanvas();
  if (!canvas->eventDraw) canvas->snapEventDraw();
  const Ref<uiEvent> ev = canvas->eventDraw;
  Integer added = 0;
  for (const auto& [choice, description] : globTROV::TPLIBdialogChooserInitAllTemplates()) {
    if (++added > 30) break;
    open->viewActivate(open->AllGroupView->pID(), nullptr, nullptr, nullptr);
    // As the dialog's answer is added: a kind makes a blank page, a template is copied.
    if (choice.isString())
      open->AllGroupView->actionViewAdd(ev, choice.stringValue(), true);
    else if (auto model = choice.objectAs<trovViewObject>())
      open->AllGroupView->actionViewClone(ev, model, true);
    fuzzProgram::paint(open);
    if (open->undoMem && open->undoMem->undoPossible()) open->undoMem->undo(ev);
    fuzzProgram::paint(open);
  }
  fuzzProgram::tell(Str(added) + " templates added and undone");
  return 0;
}
