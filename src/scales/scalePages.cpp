#include "scales/scalePages.h"

#include "scales/trovNumericView.h"
#include "scales/trovSegmentView.h"
#include "scales/trovTimeView.h"
#include "study/document/globTROV.h"

namespace scalePages {

namespace {
template <class Page>
globTROV::TROVviewMaker maker() {
  return [](const Ref<ddID>& id, const Ref<pClassID>&, const Ref<pClassID>&, const String&) {
    return Ref<trovView>(Page::create(id));
  };
}
}  // namespace

void wire() {
  globTROV::registerTROVviewKind("dlSN", maker<trovNumericView>());
  globTROV::registerTROVviewKind("dlSH", maker<trovTimeView>());
  globTROV::registerTROVviewKind("dlSZ", maker<trovSegmentView>());
}

}  // namespace scalePages
