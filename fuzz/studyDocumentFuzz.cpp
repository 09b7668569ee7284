// A study document (.vyx) as the pupil meets it: opened in its window and drawn on the page it opens on,
// every top page and every page of every index shown and drawn, saved under a new name and closed; then
// the same file opened without a window and saved.

#include <set>

#include "framework/documents/docManagement.h"
#include "fuzzProgram.h"
#include "platform/Strings.h"
#include "study/document/trovDocument.h"
#include "study/pages/trovGroupView.h"
#include "study/pages/trovProjectView.h"
#include "study/pages/trovViewObject.h"

namespace {

// Pages met on the way, so that an index listing itself or its parent is toured once.
void tourIndex(const Ref<trovDocument>& d, const Ref<trovGroupView>& index, std::set<Integer>& seen) {
  if (!index || !index->content().objects() || !seen.insert(index->pID()).second || seen.size() > 200) return;
  d->viewActivate(index->pID(), nullptr, nullptr, nullptr);
  fuzzProgram::paint(d);
  for (Integer i = 0; i <= index->content().objects()->uBound(); ++i) {
    auto page = cast<trovViewObject>(index->content().objects()->getObjBlindly(i));
    if (!page || !page->cocoonedView) continue;
    if (auto inner = cast<trovGroupView>(page->cocoonedView)) {
      tourIndex(d, inner, seen);
    } else if (seen.insert(page->cocoonedView->pID()).second) {
      d->viewActivate(page->cocoonedView->pID(), nullptr, nullptr, nullptr);
      fuzzProgram::paint(d);
    }
  }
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
    // The window as it opens, on the page the document was left on.
    fuzzProgram::paint(d);
    std::set<Integer> seen;
    for (const Ref<qelView>& top : {Ref<qelView>(d->projectView), d->gameGroupView}) {
      if (!top || !seen.insert(top->pID()).second) continue;
      d->viewActivate(top->pID(), nullptr, nullptr, nullptr);
      fuzzProgram::paint(d);
    }
    tourIndex(d, d->AllGroupView, seen);
    fuzzProgram::tell("opened in a window, " + Str(Integer(seen.size())) + " pages drawn");
    fuzzProgram::saveAndClose(d, "saved.vyx");
  }
  fuzzProgram::closeAll();

  if (auto d = trovDocument::open(file, nullptr, String(), false); d && !d->errorReadingDoc) {
    fuzzProgram::saveAndClose(d, "savedWithoutWindow.vyx");
    fuzzProgram::tell("opened without a window and saved");
  }
  return 0;
}
