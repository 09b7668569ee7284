#include "dialogs/dialogServices.h"

#include "dialogs/dialogAgendaSettings.h"
#include "dialogs/dialogDateRange.h"
#include "foundation/someParams.h"
#include "study/document/globTROV.h"

namespace dialogServices {

void initHooks() {
  globTROV::makeDateRangeDialog = [] { return Ref<Object>(dialogDateRange::create()); };
  globTROV::makeAgendaSettingsDialog = [] { return Ref<Object>(dialogAgendaSettings::create()); };
  globTROV::askDialog = [](const Ref<Object>& dialog, const Ref<uiEvent>& ev, const String& title,
                           const Ref<someParams>& bag) -> Ref<someParams> {
    Ref<dialogControler> d = cast<dialogControler>(dialog);
    if (!d) return bag;
    d->retitle(title);
    return d->askUser(ev, bag);
  };
}

}  // namespace dialogServices
