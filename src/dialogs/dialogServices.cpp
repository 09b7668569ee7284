#include "dialogs/dialogServices.h"

#include "dialogs/dialogControler.h"
#include "dialogs/dialogNewPage.h"
#include "dialogs/dialogNewProject.h"
#include "dialogs/ductionary.h"
#include "dialogs/viewTemplateChoices.h"
#include "foundation/someParams.h"
#include "platform/FolderItem.h"
#include "study/document/globTROV.h"

namespace dialogServices {

void wire() {
  globTROV::makeNewProjectDialog = [] { return Ref<Object>(dialogNewProject::create()); };
  globTROV::makeNewPageDialog = [] { return Ref<Object>(dialogNewPage::create()); };
  globTROV::fillProjectChoices = [](const Ref<Object>& dialog,
                                    const std::vector<std::pair<Ref<FolderItem>, String>>& templates) {
    Ref<dialogNewProject> d = cast<dialogNewProject>(dialog);
    if (!d) return;
    Ref<viewTemplateChoices> list = d->initChoices();
    list->clearItems();
    for (const auto& [file, label] : templates) list->addItem(Variant(Ref<Object>(file)), label);
  };
  globTROV::readDescriptionCache = [](const String& text) {
    return Ref<Object>(ductionary::fromCacheText(text));
  };
  globTROV::findDescription = [](const Ref<Object>& dictionary, const String& text) -> String {
    Ref<ductionary> d = cast<ductionary>(dictionary);
    return d ? d->value(d->indexOf(text)) : String();
  };
  globTROV::askDialog = [](const Ref<Object>& dialog, const Ref<uiEvent>& ev, const String& title,
                           const Ref<someParams>& bag) -> Ref<someParams> {
    Ref<dialogControler> d = cast<dialogControler>(dialog);
    if (!d) return bag;
    d->retitle(title);
    return d->askUser(ev, bag);
  };
}

}  // namespace dialogServices
