// The system clipboard read back by the program, as when it comes to the front again, and pasted on a
// study page and into the text editor of a note on it. The first byte of the input chooses the flavour:
// text, a picture (the bytes decoded as an image file), the program's own marker with text, or HTML.

#include "app/actionCommands.h"
#include "canvas/uiCanvas.h"
#include "editing/bClipboard.h"
#include "editing/uiEditUtils.h"
#include "framework/objects/qelNote.h"
#include "framework/view/qelView.h"
#include "fuzzProgram.h"
#include "platform/Clipboard.h"
#include "platform/PNG.h"
#include "study/document/trovDocument.h"

namespace {
Ref<qelDocument> doc;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzzProgram::start(argc, argv);
  doc = fuzzProgram::documentWithADiagramPage();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || !doc || !doc->theCanvas()) return 0;
  const String bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  {
    auto system = make<Clipboard>();
    switch (data[0] % 4) {
      case 0:
        system->SetText(bytes);
        break;
      case 1:
        if (Ref<Picture> pic = PNGu::GetPicture(bytes, 1.0f)) system->SetPicture(pic);
        break;
      case 2:
        system->SetText(bytes);
        system->AddRawData("TROV", "TROV");
        break;
      default:
        system->AddRawData(bytes, "text/html");
        break;
    }
    system->Close();
  }
  Ref<bClipboard> clip = uiEditUtils::theClipboard();
  clip->getSystemClipboard();
  const Ref<uiEvent> ev = doc->theCanvas()->eventDraw;
  actionCentral::actionEditClipboard(ev, "paste", nullptr);
  fuzzProgram::paint(doc);
  // Into the text editor of a new note.
  if (Ref<qelView> page = doc->currentView) {
    Ref<qelNote> note = qelNote::create(page);
    page->actionInsert(ev, note, "note");
    if (Ref<uiEditor> editor = note->hasEditor()) {
      doc->theCanvas()->activateEditor(ev, editor, false);
      actionCentral::actionEditClipboard(ev, "paste", nullptr);
    }
    fuzzProgram::paint(doc);
  }
  return 0;
}
