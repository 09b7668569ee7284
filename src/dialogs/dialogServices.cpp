/*
 * Fills the function hooks that the study layer and the print command call, so that those layers
 * can use dialogs without including them. Dialogs and dictionaries cross the border as plain
 * Object references and are cast back here; a wrong type gives a harmless default instead of a
 * failure. The hooks must be wired before their first use.
 */
#include "dialogs/dialogServices.h"

#include "dialogs/dialogControler.h"
#include "dialogs/dialogNewPage.h"
#include "dialogs/dialogNewProject.h"
#include "dialogs/dialogPrintPreview.h"
#include "dialogs/ductionary.h"
#include "dialogs/viewTemplateChoices.h"
#include "foundation/someParams.h"
#include "framework/documents/winFactory.h"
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
    // Emptied first, so that a second filling replaces the templates instead of doubling them.
    // This also resets the chosen index to -1.
    list->clearItems();
    for (const auto& [file, label] : templates) list->addItem(Variant(Ref<Object>(file)), label);
  };
  globTROV::readDescriptionCache = [](const String& text) {
    return Ref<Object>(ductionary::fromCacheText(text));
  };
  globTROV::findDescription = [](const Ref<Object>& dictionary, const String& text) -> String {
    Ref<ductionary> d = cast<ductionary>(dictionary);
    // A text that is not found needs no test: indexOf gives -1, and value turns that into an empty
    // string.
    return d ? d->value(d->indexOf(text)) : String();
  };
  globTROV::askDialog = [](const Ref<Object>& dialog, const Ref<uiEvent>& ev, const String& title,
                           const Ref<someParams>& bag) -> Ref<someParams> {
    Ref<dialogControler> d = cast<dialogControler>(dialog);
    if (!d) return bag;
    // The title is set before askUser, which returns only when the showing is over.
    d->retitle(title);
    return d->askUser(ev, bag);
  };
  // The print command asks its choices in one dialog, made the first time and kept for every document.
  winFactory::askPrintingChoices = [](const Ref<uiEvent>& ev, const Ref<someParams>& bag) -> Ref<someParams> {
    if (!winFactory::printPreviewDialog) winFactory::printPreviewDialog = dialogPrintPreview::create();
    return winFactory::printPreviewDialog->askUser(ev, bag);
  };
}

}  // namespace dialogServices
