#include "foundation/generalUtils.h"
#include "foundation/progress.h"
#include "foundation/trace.h"
#include "framework/documents/documentPreferredType.h"
#include "framework/documents/qelFile.h"
#include "platform/Clock.h"
#include "platform/FileType.h"
#include "platform/FolderItem.h"
#include "platform/Strings.h"
#include "store/ddDepot.h"
#include "store/ddID.h"
#include "store/ddStuff.h"
#include "store/pClassID.h"
#include "study/document/globTROV.h"
#include "study/pages/trovGroupView.h"

namespace globTROV {

namespace {
// The template type of the file-type table; the same type when start-up has not set the table yet.
Ref<FileType> templateType() {
  if (documentPreferredType[2]) return documentPreferredType[2];
  return make<FileType>("documentTempVyx/vpref", ".vpref", "QELp", "QELc");
}
}  // namespace

void TPLIBinit() {
  const String folderName = generalUtils::MU("templateDir");
  const String fileName = generalUtils::MU("templateLib");
  PRIVdecompteInittemplate = 0;
  progress::progressStart(generalUtils::MU("initTpl"), 0);

  Ref<FolderItem> app = SpecialFolder::ApplicationFolder();
  Ref<FolderItem> folder = app ? app->Child(folderName) : Ref<FolderItem>();
  // The library is read-only data: the folder is only made where the program may write.
  if (folder && !folder->Exists() && app->IsWriteable()) folder->CreateAsFolder();
  if (!folder || !folder->Exists()) trace::put("Template Folder is missing! (" + folderName + ")");
  Ref<FolderItem> file = folder && folder->Exists() ? folder->Child(fileName) : Ref<FolderItem>();
  const bool haveFile = file && file->Exists() && !file->IsFolder();
  if (!haveFile) trace::put("Template file is missing! (" + fileName + ")");

  auto store = make<ddDepot>();
  auto library = make<qelFile>(templateType());
  if (!haveFile || !library->open(file, store)) {
    trace::put("Errors trying to load Template file... (" + generalUtils::MU("templateLib") + ")");
    return;
  }
  const double started = Clock::Microseconds();
  library->read();
  auto root = make<ddStuff>();
  root->setGather(store->asIDsystem(Variant(String("TROV_DOCUMENT"))));
  Ref<ddID> catalogID = root->asIDat("TROV_ALL_VIEW");
  // Something other than an identifier under the key (a damaged file): the catalog gets a record of its
  // own, in memory only.
  if (!catalogID) catalogID = store->asIDsystem();
  PRIVtemplateStore = store;
  Ref<trovGroupView> catalog = trovGroupView::create(catalogID, make<pClassID>("anyv"));
  TPLIBlinkDocVariousViews(catalog);
  library->close();
  trace::put("Time to parse MODELES LIBRARY : " + Str((Clock::Microseconds() - started) / 1e6) + " sec.");
}

Ref<trovGroupView> TPLIBgetCatalog() {
  if (!variousViewLibrary) return nullptr;
  variousViewLibrary->recalcCatalog();
  return variousViewLibrary;
}

void TPLIBlinkDocVariousViews(const Ref<trovGroupView>& catalog) {
  variousViewLibrary = catalog;
}

void progressInitStartGroupView() {
  PRIVdecompteInittemplate = 0;
}

void progressInitAnotherGroupView(const String& message) {
  ++PRIVdecompteInittemplate;
  const String text =
      message.empty() ? generalUtils::MU("initTpl") + " (" + Str(PRIVdecompteInittemplate) + ")" : message;
  progress::progressStart(text, 0);
}

}  // namespace globTROV
