#include "study/document/workshopPages.h"

#include "foundation/makerTable.h"
#include "framework/view/qelView.h"

namespace workshopPages {

namespace {
// Filled from the start-up functions, never while statics are made.
makerTable<pageMaker> pages;
}  // namespace

void registerPage(const String& viewCode, pageMaker maker) {
  pages.add(viewCode, std::move(maker));
}

Ref<qelView> newPage(const String& viewCode, const Ref<ddID>& id) {
  const pageMaker* maker = pages.find(viewCode);
  return maker ? (*maker)(id) : nullptr;
}

}  // namespace workshopPages
