// A study document of 1,000 and 10,000 pages in 20 indexes: opening it (reading the file and linking its
// top pages and every page), saving it, writing its recovery copy with every page built and once opened
// (the pages never shown are written from their stored lists as read), beside SQLite and the goals of
// 100 ms (1,000 pages) and 300 ms (10,000), and showing a page three levels down (the index path rebuilt).
// SQLite writes and reads as many rows for the peer.
#include <sqlite3.h>

#include <QTemporaryDir>
#include <string>
#include <vector>

#include "benchSupport.h"
#include "framework/documents/docRecovery.h"
#include "framework/documents/documentPreferredType.h"
#include "framework/documents/qelFile.h"
#include "framework/objects/qelList.h"
#include "platform/FileType.h"
#include "platform/FolderItem.h"
#include "store/ddDepot.h"
#include "store/pClassID.h"
#include "study/document/trovDocument.h"
#include "study/pages/trovGroupView.h"
#include "study/pages/trovViewObject.h"
#include "studyTreeBenchSupport.h"

namespace {
constexpr int studyDocumentIndexes = 20;

Ref<trovViewObject> addPage(const Ref<trovDocument>& d, const Ref<trovGroupView>& index, const String& kind) {
  auto o = trovViewObject::create(make<pClassID>(kind), index->groupClassID);
  o->prepareCreation(d->nextNumber(kind));
  index->contentObjectInsert(o, -1);
  return o;
}

// A new study document of that many pages spread over 20 indexes; the last page lies in a sub-index of
// the last index, three levels below the top index. Answers its identifier.
Integer fillDocument(const Ref<trovDocument>& d, int pages) {
  std::vector<Ref<trovGroupView>> subs;
  subs.push_back(cast<trovGroupView>(
      cast<trovViewObject>(d->AllGroupView->content().objects()->getObjBlindly(0))->cocoonedView));
  while (int(subs.size()) < studyDocumentIndexes)
    subs.push_back(cast<trovGroupView>(addPage(d, d->AllGroupView, "anyv")->cocoonedView));
  for (int p = 0; p + 1 < pages; ++p) addPage(d, subs[size_t(p % studyDocumentIndexes)], "dlDG");
  // Last in content order, so that the lookup walks the whole tree before it.
  auto deep = cast<trovGroupView>(addPage(d, subs.back(), "anyv")->cocoonedView);
  return addPage(d, deep, "dIRC")->insideID();
}

void studyDocumentBenchRun() {
  bench::initStudyLayer();
  documentPreferredType[0] = make<FileType>("document/vyx", ".vyx", "Vyx1", "Wrx3");
  QTemporaryDir dir;
  SpecialFolder::setState(dir.path().toStdString() + "/state");
  for (int pages : bench::sizes({1000, 10000})) {
    const std::string size = std::to_string(pages);
    const String path = dir.path().toStdString() + "/study" + size + ".vyx";
    auto made = trovDocument::createNew(1, nullptr, String(), String(), false);
    const Integer target = fillDocument(made, pages);
    auto file = make<FolderItem>(path);
    made->f->open(file, made->depot);
    const int rows = int(made->depot->_obj.size());
    const double saving = bench::seconds([&] { bench::keep(made->f->write()); });
    made->f->close();
    const bench::sqliteRowsTimes peer = bench::sqliteRows(path + ".sqlite", rows);
    bench::row("save a study document", size, saving, "SQLite writes as many rows", peer.write);
    // The copy is written on the window's thread: it must come in under the goal, every page built.
    const double goal = pages <= 1000 ? 0.100 : 0.300;
    const std::string goalName = pages <= 1000 ? "the 100 ms goal" : "the 300 ms goal";
    bench::row("budget: recovery copy, every page built", size,
               bench::seconds([&] { bench::keep(docRecovery::writeCopy(*made)); }), goalName, goal);
    docRecovery::noteClosed(*made);
    made = nullptr;

    Ref<trovDocument> opened;
    const double opening = bench::seconds([&] {
      opened = nullptr;
      opened = trovDocument::open(file, nullptr, String(), false);
    });
    bench::row("open a study document (read and link)", size, opening, "SQLite reads as many rows",
               peer.read);
    const double copying = bench::seconds([&] { bench::keep(docRecovery::writeCopy(*opened)); });
    docRecovery::noteClosed(*opened);
    bench::row("recovery copy of an opened study document", size, copying, "SQLite writes as many rows",
               peer.write);
    bench::row("budget: recovery copy, opened document", size, copying, goalName, goal);
    const double selecting = bench::seconds([&] { bench::keep(opened->viewSelect(target)); }, 5);
    if (opened->deepViewing.size() != 3) bench::keep(opened->deepViewing);
    bench::row("viewSelect of a page three levels down", size, selecting, "SQLite reads as many rows",
               peer.read);
  }
  SpecialFolder::setState("");
}

bench::Group studyDocumentBenchGroup("studyDocument", studyDocumentBenchRun);
}  // namespace
