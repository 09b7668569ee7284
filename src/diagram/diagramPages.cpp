#include "diagram/diagramPages.h"

#include "diagram/trovTopoView.h"
#include "study/document/globTROV.h"

namespace diagramPages {

void init() {
  globTROV::registerTROVviewKind(
      "dlDG", [](const Ref<ddID>& id, const Ref<pClassID>&, const Ref<pClassID>&, const String&) {
        return Ref<trovView>(trovTopoView::create(id));
      });
}

}  // namespace diagramPages
