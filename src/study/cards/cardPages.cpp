#include "study/cards/cardPages.h"

#include "store/pClassID.h"
#include "study/cards/trovGameMasterView.h"
#include "study/cards/trovQAview.h"
#include "study/document/globTROV.h"

namespace cardPages {

void init() {
  globTROV::registerTROVviewKind(
      "dIRC", [](const Ref<ddID>& id, const Ref<pClassID>& kind, const Ref<pClassID>&, const String& label) {
        return Ref<trovView>(trovRecordView::create(id, kind ? kind->k4 : String(), label));
      });
  globTROV::registerTROVviewKind(
      "dIQA", [](const Ref<ddID>& id, const Ref<pClassID>& kind, const Ref<pClassID>&, const String& label) {
        return Ref<trovView>(trovQAview::create(id, kind ? kind->k4 : String(), label));
      });
  globTROV::isQuizPage = [](const Ref<qelView>& view) { return isA<trovGameMasterView>(view); };
}

}  // namespace cardPages
