#include "diagram/diagramPages.h"

#include "diagram/trovLink.h"
#include "diagram/trovTopoView.h"
#include "study/document/globTROV.h"
#include "tools/toolCenter.h"

namespace diagramPages {

void init() {
  globTROV::registerTROVviewKind(
      "dlDG", [](const Ref<ddID>& id, const Ref<pClassID>&, const Ref<pClassID>&, const String&) {
        return Ref<trovView>(trovTopoView::create(id));
      });
  // The centre tool aims at the far end of a clicked link, not at the middle of its bounds.
  toolCenter::linkFarEnd = [](const Ref<qelObject>& object, const Ref<bPoint>& from) -> Ref<bPoint> {
    Ref<trovLink> link = cast<trovLink>(object);
    return link ? link->centeringOntoWhat(from, false) : nullptr;
  };
}

}  // namespace diagramPages
