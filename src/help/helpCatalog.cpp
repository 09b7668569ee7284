/*
 * Keeps the help pages in a dictionary by code and exchanges them with a preference store. Pages
 * arrive through pageSet, often as raw lines, and a nil txtPres marks those that pageGet still has
 * to decode. saveInto turns each page into a pHyperPresenter, the kind that can be stored, and
 * files it in a bag under its code; readFrom fills the emptied dictionary from a bag of the same
 * name, so the two names must stay equal. Both yield to the event loop while they work, so other
 * code may use the catalog in between.
 */
#include "help/helpCatalog.h"

#include <utility>

#include "foundation/generalUtils.h"
#include "foundation/trace.h"
#include "framework/documents/qelFile.h"
#include "help/globBulle.h"
#include "help/pHyperPresenter.h"
#include "platform/FileType.h"
#include "platform/Strings.h"
#include "platform/Wait.h"
#include "store/ddDepot.h"
#include "store/ddStuff.h"

helpCatalog::helpCatalog() : pageDict(make<Dictionary>()) {}

Ref<hyperPresenter> helpCatalog::pageGet(const String& code) {
  if (code.empty()) return nullptr;
  Ref<hyperPresenter> page = pageDict->Lookup(code, Variant()).objectAs<hyperPresenter>();
  // Clearing txtPres is therefore enough to have a page decoded again, as editHyperSave does.
  if (page && !page->txtPres) globBulle::cacheDecodeFromLines(page);
  return page;
}

void helpCatalog::pageSet(const String& code, const Ref<hyperPresenter>& page) {
  if (code.empty() || !page) return;
  const Variant key(code);
  if (pageDict->HasKey(key)) trace::put("THIS CODE PAGE [" + code + "] EXISTS, IT WILL BE OVERWRITTEN!");
  pageDict->setValue(key, Variant(Ref<Object>(page)));
}

Ref<hyperPresenter> helpCatalog::pageNew(const String& code, Integer group, const String& index) {
  auto page = make<hyperPresenter>();
  page->pageCode = code;
  page->subGroup = group;
  page->indexCode = index;
  return page;
}

String helpCatalog::pageGetNo(Integer n) {
  if (n < 0 || n >= pageDict->Count()) return String();
  return pageDict->Key(n).stringValue();
}

Ref<hyperPresenter> helpCatalog::pageAt(Integer n) const {
  if (n < 0 || n >= pageDict->Count()) return nullptr;
  return pageDict->valueAt(n).objectAs<hyperPresenter>();
}

Ref<ddStuff> helpCatalog::getNewStuff(const String& name, const Ref<ddDepot>& store) {
  auto bag = make<ddStuff>();
  bag->setGather(store->asIDsystem(name));
  return bag;
}

Ref<qelFile> helpCatalog::getNewDepotFile(const String& name) {
  Ref<FileType> type = FileType::named("application/qelPref");
  // Before the file types are registered the store still gets its name and codes.
  if (!type) type = make<FileType>("application/qelPref", ".vpref", "QELp", "QELc");
  auto file = make<qelFile>(type);
  if (!file->openPref(name, make<ddDepot>())) {
    trace::put("OUPS ! helpCatalog.saveInto() FAILED ??");
    return nullptr;
  }
  return file;
}

void helpCatalog::saveInto(const String& name) {
  // The store is opened before any page is touched, so a failure here leaves the catalog as it
  // was.
  Ref<qelFile> file = getNewDepotFile(name);
  if (!file) return;
  Ref<ddStuff> bag = getNewStuff("bullePage", file->ddf->depot);
  globBulle::initAllHelpCodes();
  // The count is asked again on each pass because the yield below may let the catalog change.
  for (Integer i = 0; i < pageDict->Count(); ++i) {
    const Variant code = pageDict->Key(i);
    Ref<hyperPresenter> page = pageAt(i);
    if (!page) continue;
    auto stored = cast<pHyperPresenter>(page);
    if (!stored) {
      // A page never handed out is decoded now, so that the store keeps its text.
      if (!page->txtPres) globBulle::cacheDecodeFromLines(page);
      stored = make<pHyperPresenter>();
      // The stored page shares the styled text but takes no raw lines, so once it replaces the old
      // page encodeToTxt builds its text from txtPres. The key stays the same, so the loop keeps
      // its place, and a later save finds the page already converted.
      stored->assimilation(page);
      pageDict->setValue(code, Variant(Ref<Object>(stored)));
    }
    bag->setAt(code.stringValue(), Variant(Ref<Object>(stored)));
    Wait::backgroundYield();
  }
  // A count of zero is treated as a failed write and reported to the user.
  Integer count = file->write();
  if (count == 0) trace::msgWriteError(file->vf, generalUtils::theApplicationLanguage, String());
  trace::put("bulle file [" + name + "] now contains " + Str(count) + " lines...");
}

void helpCatalog::readFrom(const String& name) {
  pageDict->Clear();
  // Pages are yielded to the event loop while reading: a bubble drawn meanwhile leaves the old pages.
  readings += 1;
  Ref<qelFile> file = getNewDepotFile(name);
  if (!file) return;
  file->read();
  Ref<ddStuff> bag = getNewStuff("bullePage", file->ddf->depot);
  // The bag lists the newest record first: the pages go in in the order they were written.
  std::vector<std::pair<String, Ref<hyperPresenter>>> read;
  bag->scanStart();
  for (Variant value = bag->scanNext(); !value.isNil(); value = bag->scanNext()) {
    // The property belongs to the record just scanned, so it is asked for before the next
    // scanNext.
    Ref<ddID> prop = bag->scanWhatProp();
    auto page = value.objectAs<hyperPresenter>();
    // A record of another kind (a damaged or foreign store) is no page.
    if (page && prop && !prop->name().empty()) read.emplace_back(prop->name(), page);
    Wait::backgroundYield();
  }
  // If the scan gives C, B, A, the dictionary receives A, B, C. Should a name occur twice, the
  // newer record goes in last and wins.
  for (auto it = read.rbegin(); it != read.rend(); ++it)
    pageDict->setValue(it->first, Variant(Ref<Object>(it->second)));
  trace::put("pageDict is loaded from file, nb bulles = " + Str(pageDict->Count()));
}
