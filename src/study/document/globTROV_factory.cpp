#include "foundation/generalUtils.h"
#include "foundation/makerTable.h"
#include "framework/view/qelView.h"
#include "store/pClassID.h"
#include "study/document/globTROV.h"

namespace globTROV {

namespace {
// Filled from the start-up functions, never while statics are made.
makerTable<TROVviewMaker> pageKinds;
}  // namespace

void registerTROVviewKind(const String& code, TROVviewMaker maker) {
  pageKinds.add(code, std::move(maker));
}

Ref<qelView> newAnyTROVview(const Ref<ddID>& privID, const Ref<pClassID>& kind,
                            const Ref<pClassID>& groupClassID, Integer /*number*/, const String& /*name*/) {
  if (!kind) return nullptr;
  const TROVviewMaker* maker = pageKinds.find(kind->k4);
  if (!maker) return nullptr;
  const String label = generalUtils::MU(kind->k4);
  Ref<qelView> view = (*maker)(privID, kind, groupClassID, label);
  if (view) view->setNameOfView(label);
  return view;
}

}  // namespace globTROV
