// A study document holding scale pages (a historic timeline, a numerical scale, a segmented timeline), its
// stored values mutated: each scale page built from the file, laid out, drawn in the window and exported as
// a picture, searched; its items and zones measured; then the document saved, opened again and saved.

#include <cmath>

#include "canvas/uiCanvas.h"
#include "framework/documents/docManagement.h"
#include "fuzzProgram.h"
#include "platform/Picture.h"
#include "platform/Strings.h"
#include "scales/trovScaleItem.h"
#include "scales/trovScaleLine.h"
#include "scales/trovScaleView.h"
#include "scales/trovSegmentView.h"
#include "scales/trovSegmentZone.h"
#include "study/document/globTROV.h"
#include "study/document/trovDocument.h"

namespace {

// A value the layout gave an object that no drawing can use is a fault of the reader's clamping.
void mustBeFinite(double v, const char* what) {
  if (!std::isfinite(v)) {
    fuzzProgram::tell(String("not finite: ") + what);
    __builtin_trap();
  }
}

void tourScalePage(const Ref<trovDocument>& d, const Ref<trovScaleView>& page) {
  d->viewActivate(page->pID(), nullptr, nullptr, nullptr);
  fuzzProgram::paint(d);
  page->layoutScale();
  if (Ref<trovScaleLine> l = page->line()) {
    mustBeFinite(l->length(), "line length");
    mustBeFinite(l->thickness(), "line thickness");
    for (const auto& k : l->ticks) mustBeFinite(k.x, "tick");
  }
  for (const Ref<trovScaleItem>& i : page->items()) {
    mustBeFinite(i->box->x(), "item x");
    mustBeFinite(i->box->y(), "item y");
    mustBeFinite(i->anchorX, "item anchor");
  }
  if (auto segments = cast<trovSegmentView>(page))
    for (const Ref<trovSegmentZone>& z : segments->zones()) mustBeFinite(z->bounds->x(), "zone x");
  Ref<uiCanvas> canvas = d->theCanvas();
  if (canvas && !canvas->eventDraw) canvas->snapEventDraw();
  Ref<Picture> picture = page->exportAsPNG(canvas ? canvas->eventDraw : nullptr);
  fuzzProgram::tell(String("scale page ") + Str(page->pID()) + (picture ? " exported" : " gave no picture"));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzzProgram::start(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Ref<FolderItem> file = fuzzProgram::inputFile(data, size, "input.vyx");
  const size_t before = docManagement::documentList.size();
  docManagement::documentOpen(file, 0);
  if (auto d = cast<trovDocument>(fuzzProgram::openedSince(before))) {
    fuzzProgram::paint(d);
    std::vector<Ref<qelView>> pages;
    globTROV::fillViewList(d, nullptr, pages, false, false);
    Integer scales = 0;
    for (const Ref<qelView>& p : pages)
      if (auto page = cast<trovScaleView>(p); page && scales < 20) {
        ++scales;
        tourScalePage(d, page);
      }
    fuzzProgram::tell(Str(scales) + " scale pages drawn");
    fuzzProgram::saveAndClose(d, "saved.vyx");
  }
  fuzzProgram::closeAll();
  // What the program saved reads again, without a window, and saves again.
  auto saved = make<FolderItem>(fuzzProgram::root() + "/desktop/saved.vyx");
  if (saved->Exists())
    if (auto d = trovDocument::open(saved, nullptr, String(), false); d && !d->errorReadingDoc)
      fuzzProgram::saveAndClose(d, "savedAgain.vyx");
  return 0;
}
