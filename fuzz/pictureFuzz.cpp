// Pictures from files as Import Image and Paste reads them, in each format the program decodes (the first
// byte of the input chooses the file's extension), pasted on a study page and drawn; then the same bytes
// given to the picture decoder of the clipboard and pasted.

#include "app/actionCommands.h"
#include "canvas/uiCanvas.h"
#include "editing/bClipboard.h"
#include "fuzzProgram.h"
#include "platform/PNG.h"
#include "study/document/trovDocument.h"

namespace {
Ref<qelDocument> doc;
const char* const extensions[] = {".png", ".jpg", ".bmp", ".gif", ".jpeg", ".tif", ".pict", ".svg"};
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzzProgram::start(argc, argv);
  doc = fuzzProgram::documentWithADiagramPage();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || !doc || !doc->theCanvas()) return 0;
  const String name = String("picture") + extensions[data[0] % 8];
  Ref<FolderItem> file = fuzzProgram::inputFile(data + 1, size - 1, name);
  const Ref<uiEvent> ev = doc->theCanvas()->eventDraw;
  fuzzProgram::answerOpenWith(file);
  actionCentral::actionImportImageAndPaste(ev);
  fuzzProgram::paint(doc);
  const String bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (Ref<Picture> pic = PNGu::GetPicture(bytes, 1.0f)) {
    auto clip = make<bClipboard>();
    clip->cPic = pic;
    actionCentral::actionEditClipboard(ev, "paste", clip);
    fuzzProgram::paint(doc);
  }
  return 0;
}
