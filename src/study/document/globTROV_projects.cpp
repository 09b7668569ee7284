// The study layer's new-document request: the project templates of the projects folder, their step
// descriptions from the folder's cache file, and the knowledge-base template.
#include <string_view>

#include "foundation/generalUtils.h"
#include "foundation/someParams.h"
#include "foundation/trace.h"
#include "framework/documents/documentPreferredType.h"
#include "platform/FileType.h"
#include "platform/FolderItem.h"
#include "platform/Strings.h"
#include "store/ddFile.h"
#include "store/utf8textfile.h"
#include "study/document/globTROV.h"

namespace globTROV {

// The type reported by the platform settles the matter when there is one; the extension counts
// only when that type is empty. Folders, nil and kinds other than 0 and 1 are refused.
bool isFileOfDocumentKind(const Ref<FolderItem>& f, Integer kind) {
  if (!f || f->IsFolder() || kind < 0 || kind > 1) return false;
  Ref<FileType> type = documentPreferredType[size_t(kind)];
  const String name = type ? type->Name : String(kind == 0 ? "document/vyx" : "agenda/vyx");
  const String found = FileType::TypeOf(f);
  if (!found.empty()) return sameText(found, name);
  const String ext = type ? type->Extensions : String(kind == 0 ? ".vyx" : ".agda");
  // The name must be longer than the extension, which keeps the substr start above zero and
  // refuses a file named just ".vyx".
  const String fileName = f->Name();
  return !ext.empty() && fileName.size() > ext.size() &&
         sameText(fileName.substr(fileName.size() - ext.size()), ext);
}

// Gives 0 for a study document and 1 for a planner, judged by the record names in the store and
// not by the file type. Negative results tell the reason: -1 not such a document, -2 cut short or
// holding the pages of both kinds, -3 another store version.
Integer documentKindHeld(const Ref<FolderItem>& f) {
  std::vector<String> names;
  switch (ddFile::readNames(f, names)) {
    case ddFile::Head::notAStore:
      return -1;
    case ddFile::Head::cut:
      return -2;
    case ddFile::Head::otherVersion:
      return -3;
    case ddFile::Head::names:
      break;
  }
  // The root record and the fixed pages each kind binds in it, by their names in the store.
  const String mark = "\xE2\x80\xA2";
  bool root = false, study = false, planner = false;
  for (const String& name : names) {
    root = root || sameText(name, mark + "TROV_DOCUMENT");
    study = study || sameText(name, mark + "TROV_ALL_VIEW");
    planner = planner || sameText(name, mark + "TROV_AGENDA_VIEW");
  }
  if (!root || (!study && !planner)) return -1;
  if (study && planner) return -2;
  return planner ? 1 : 0;
}

String cleanUpName(const String& name) {
  const String bare = generalUtils::withoutExtension(name);
  const size_t dash = std::string_view(bare).find('-');
  if (dash == std::string_view::npos) return bare;
  // An ordering prefix is at most three characters before its "-".
  const Integer position = Len(std::string_view(bare).substr(0, dash)) + 1;
  // "01-Biology" has its dash at position 3 and becomes "Biology"; "Self-test" has it at 5 and
  // stays whole. Later dashes are kept.
  return position <= 4 ? bare.substr(dash + 1) : bare;
}

// A failed load leaves projectDescDictionary nil, so a later call tries again; once filled, it is
// not read again here.
void TPLIBloadCacheDescProject(const Ref<FolderItem>& folder) {
  if (projectDescDictionary) return;
  Ref<FolderItem> cache = folder ? folder->Child("cache.u8") : nullptr;
  if (!cache || !cache->Exists()) {
    trace::beepError();
    trace::put("error: project/cache.u8 DOESNT EXISTS???");
    return;
  }
  auto file = make<utf8textfile>(cache);
  file->read(false);
  if (readDescriptionCache) projectDescDictionary = readDescriptionCache(file->data);
}

String getProjectDescription(const String& name) {
  if (!projectDescDictionary || !findDescription) return generalUtils::MU("defProjDesc");
  // The key is the first three characters, "01-" for "01-Biology"; a name already shortened by
  // cleanUpName would look up "Bio" instead.
  const String found = findDescription(projectDescDictionary, Left(name, 3));
  return found.empty() ? generalUtils::MU("defProjDesc") : found;
}

void TPLIBdialogNewProjectInit() {
  std::vector<std::pair<Ref<FolderItem>, String>> templates;
  Ref<FolderItem> app = SpecialFolder::ApplicationFolder();
  Ref<FolderItem> folder = app ? app->Child(generalUtils::MU("projectDir")) : nullptr;
  if (!folder || !folder->Exists() || !folder->IsFolder()) {
    trace::put("<globTROV> no projects folder: no project template to offer");
  } else {
    TPLIBloadCacheDescProject(folder);
    const Integer n = folder->Count();
    for (Integer i = 1; i <= n; ++i) {
      Ref<FolderItem> item = folder->Item(i);
      // Kind 0 only: planner files and subfolders are logged and left out.
      if (isFileOfDocumentKind(item, 0))
        templates.emplace_back(item, cleanUpName(item->Name()));
      else if (item)
        trace::put("<globTROV> not a project template: " + item->Name());
    }
  }
  // Also runs with an empty list, so a missing projects folder does not stop the dialog from being
  // set up.
  if (fillProjectChoices && newProjectDialog) fillProjectChoices(newProjectDialog, templates);
}

// The dialog is built and filled at the first request and reused while newProjectDialog holds it,
// so templates added to the folder later do not appear in it. An empty Variant means no dialog or
// a cancelled one.
Variant TPLIBdialogNewProjectShow(const Ref<someParams>& bag) {
  if (!newProjectDialog) {
    if (makeNewProjectDialog) newProjectDialog = makeNewProjectDialog();
    if (!newProjectDialog || !askDialog) {
      trace::put("<globTROV> no new-document dialog to ask with");
      return Variant();
    }
    TPLIBdialogNewProjectInit();
  }
  Ref<someParams> params = bag ? bag : make<someParams>();
  Ref<someParams> answer = askDialog(newProjectDialog, nullptr, generalUtils::MU("dialogNewProject"), params);
  if (!answer || !answer->OK()) return Variant();
  // With a bag, the caller gets back the same object that was given to the dialog as its
  // parameters; without one, only the answer's "type" value.
  if (bag) return Variant(Ref<Object>(bag));
  return answer->Lookup("type", Variant());
}

Ref<FolderItem> getKnowledgeBaseTemplateFile() {
  Ref<FolderItem> app = SpecialFolder::ApplicationFolder();
  Ref<FolderItem> file = app ? app->Child(generalUtils::MU("KBtmpl")) : nullptr;
  return file && file->Exists() ? file : nullptr;
}

}  // namespace globTROV
