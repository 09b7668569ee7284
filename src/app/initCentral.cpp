#include "app/initCentral.h"

#include <stdexcept>

#include "foundation/generalUtils.h"
#include "platform/FolderItem.h"
#include "platform/Modal.h"
#include "store/BinaryFile.h"
#include "store/ddDepot.h"

namespace initCentral {

bool initLibrary(const String& fileName, const String& objectName) {
  if (libraryLoaded) throw std::logic_error("initCentral.initLibrary called twice");
  libraryLoaded = true;
  auto file = make<BinaryFile>();
  auto store = make<ddDepot>();
  Ref<FolderItem> item = SpecialFolder::ApplicationFolder()->Child(fileName + ".vPref");
  // A file that is not a store file answers 1, a damaged one -1: neither gives the pictures.
  if (!item->Exists() || !file->openRead(item) || store->fileReadBin(file) <= 1) {
    MsgBox("[" + fileName + ".vPref]" + generalUtils::MU("libError"), 16);
    return false;
  }
  generalUtils::appLibrary = store->extractObjectsIntoDictionary(objectName);
  return true;
}

}  // namespace initCentral
