// Records of another workshop file appended to the list pages, and the field labels of the pages put
// into the program's language.

#include <cstdlib>
#include <iterator>

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "foundation/generalUtils.h"
#include "foundation/progress.h"
#include "foundation/trace.h"
#include "framework/documents/qelFile.h"
#include "framework/view/qelView.h"
#include "platform/FolderItem.h"
#include "platform/Strings.h"
#include "platform/Wait.h"
#include "store/ddArray.h"
#include "store/ddDepot.h"
#include "store/ddFile.h"
#include "store/ddStuff.h"
#include "study/document/plixDocument.h"

namespace {

// Ties a zone name to the key its page's record is stored under in a document.
struct importZone {
  const char* zone;
  const char* key;
};
// The order matters: listPageOf takes the first three entries as slots of charDBView and the last
// two as slots of vocaDBView. "zon3b" at index 2 gives charDBView[2], and "zon4b" at index 4 gives
// vocaDBView[1]. A new entry must keep this split and the 3 used there in step.
constexpr importZone importZones[] = {
    {"zon3a", "PLIX_CHAR_VIEW"}, {"zon3c", "PLIX_PROP_VIEW"}, {"zon3b", "PLIX_PLACE_VIEW"},
    {"zon4a", "PLIX_VOCA_VIEW"}, {"zon4b", "PLIX_HINT_VIEW"},
};

void importTraceLanguages(Integer docLanguage) {
  trace::put("+++++++++++++++++++++++");
  trace::put("TRANSLATION OF CONTENT");
  trace::put("    docLang = " + Str(docLanguage));
  trace::put("    appLang = " + Str(generalUtils::theApplicationLanguage));
}

// The other file's document record: the name every document writes, else the workshop's own; nil
// when the file holds neither.
Ref<ddStuff> importRootOf(const Ref<ddDepot>& store) {
  for (const char* name : {"TROV_DOCUMENT", "PLIX_DOCUMENT"}) {
    Ref<ddID> id = store->asIDsystem(Variant(String(name)));
    // An identifier alone does not prove that the record exists; it must have rows before it is
    // accepted, otherwise the next name is tried.
    if (!id || !store->hasRows(id->no)) continue;
    auto bag = make<ddStuff>();
    bag->setGather(id);
    return bag;
  }
  return nullptr;
}

}  // namespace

Ref<qelView> plixDocument::listPageOf(const String& zone) {
  for (size_t i = 0; i < std::size(importZones); ++i) {
    if (!sameText(zone, importZones[i].zone)) continue;
    return i < 3 ? charDBView[i] : vocaDBView[i - 3];
  }
  return nullptr;
}

// The other file is opened, read, copied from and closed in that order, since the list pages take
// their records from its store. A file that opens but holds no document record imports nothing,
// yet the page of the kind is still shown.
void plixDocument::importRecords(const Ref<uiEvent>& ev, const Ref<FolderItem>& file, Integer kind) {
  auto other = make<qelFile>(docFileType);
  if (!file || !other->open(file, nullptr) || !other->exists()) {
    trace::put(file ? file->AbsolutePath() : String("<no file>"));
    return;
  }
  other->read();
  Ref<ddDepot> store = other->ddf ? other->ddf->depot : nullptr;
  Ref<ddStuff> root = store ? importRootOf(store) : nullptr;
  // Starting from the program's own language means that a file without a document record is traced
  // as needing no translation.
  Integer otherLanguage = generalUtils::theApplicationLanguage;
  if (root) otherLanguage = getDocumentLanguage(linkStuffPermData(root));
  importTraceLanguages(otherLanguage);
  if (otherLanguage == generalUtils::theApplicationLanguage) trace::put("no need!");
  String shown;
  if (root && kind == 3) {
    for (const char* zone : {"zon3a", "zon3b", "zon3c"}) importStuff(zone, root, otherLanguage);
  } else if (root && kind == 4) {
    for (const char* zone : {"zon4a", "zon4b"}) importStuff(zone, root, otherLanguage);
  }
  if (kind == 3) shown = "zon3a";
  if (kind == 4) shown = "zon4a";
  trace::put("+++++++++++++++++++++++");
  trace::put("importing records DONE.");
  trace::put("");
  // Nothing of the other file is written: its store is dropped with the file object.
  other->close();
  // For a name that is not registered, viewByName gives -1, viewID2index turns that into 0, and
  // viewOnlyActivate refuses 0, so the page on screen stays.
  viewOnlyActivate(ev, viewID2index(viewByName(shown)), -999);
  if (Ref<uiCanvas> canvas = ev ? ev->stage.lock() : theCanvas()) canvas->pleaseRedraw(0);
}

void plixDocument::importStuff(const String& zone, const Ref<ddStuff>& otherRoot, Integer otherLanguage) {
  Ref<qelView> page = listPageOf(zone);
  if (!page || !otherRoot) return;
  const char* key = nullptr;
  // The key is found whenever listPageOf found a page, because both search the same table.
  for (const importZone& z : importZones)
    if (sameText(zone, z.zone)) key = z.key;
  auto bag = make<ddStuff>();
  bag->setGather(otherRoot->asIDat(key));
  page->importStuff(bag);
  if (otherLanguage != generalUtils::theApplicationLanguage) {
    trace::put("++++view: " + page->codeOfView());
    // The translation is asked of the page, not of the other file's record, so it has to follow
    // the import. The test above compares the signed language number while only its size is passed
    // here: -2 against a program language of 2 still goes through.
    page->translateContent(std::abs(otherLanguage), generalUtils::theApplicationLanguage);
  }
}

void plixDocument::translateLinkedStuff() {
  importTraceLanguages(docLang);
  if (docLang == generalUtils::theApplicationLanguage) {
    trace::put("no need!");
  } else {
    // The loop includes slot 0, which is empty, so the nil test is needed on the first turn
    // already.
    for (size_t i = 0; i < views.size(); ++i) {
      trace::put("++++view " + Str(Integer(i)));
      if (views[i]) views[i]->translateContent(std::abs(docLang), generalUtils::theApplicationLanguage);
      Wait::backgroundYield();
    }
  }
  trace::put("+++++++++++++++++++++++");
  trace::put("");
  // This call is made on both paths, also when nothing had to be translated.
  progress::progressRun(-1);
}
