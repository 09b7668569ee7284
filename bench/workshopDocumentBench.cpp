// The workshop document's find and record import. Find: a page of 1,000 and 10,000 objects of 200
// characters each, one hit near the end, beside a case-blind std::search over the same texts (and the
// growth beside the find of 1,000). Import: 1,000 character records from another file, beside reading
// that file's store alone.
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "benchSupport.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "editing/uiTextEditor.h"
#include "foundation/textStyle.h"
#include "framework/documents/documentPreferredType.h"
#include "framework/documents/qelFile.h"
#include "framework/objects/qelList.h"
#include "framework/objects/qelObject.h"
#include "framework/view/qelView.h"
#include "platform/FileType.h"
#include "platform/FolderItem.h"
#include "recordsBenchSupport.h"
#include "store/ddDepot.h"
#include "study/document/SearchLocator.h"
#include "study/document/plixDocument.h"
#include "study/records/plixLiDBView.h"
#include "study/records/qelStack.h"
#include "text/textPresenter.h"
#include "workshop/booklet/plixDecoratorIndex.h"
#include "workshop/workshopWiring.h"

namespace {

class findBenchBox : public qelObject {
 public:
  Ref<uiTextEditor> ed;
  Ref<uiEditor> hasEditor() override { return ed; }
};

class findBenchDocument : public plixDocument {
 public:
  Ref<qelView> page;
  void linkStuffCustom() override {
    page = qelView::create(getMeThisID("FIND_PAGE"));
    viewRegister(page, "zfind");
    curViewNumber = 1;
  }
};

// 200 characters, different for every object; the hit "Needle" only in the object before the last.
std::string findBenchText(int i, bool hit) {
  std::string text = "Object " + std::to_string(i) + " ";
  while (text.size() < 200) text += "lorem ipsum dolor sit amet ";
  text.resize(200);
  if (hit) text.replace(150, 6, "Needle");
  return text;
}

// The case-blind std::search over the same texts, object after object.
bool findBenchPeer(const std::vector<std::string>& texts, const std::string& needle) {
  auto same = [](char a, char b) { return std::tolower((unsigned char)a) == std::tolower((unsigned char)b); };
  for (const std::string& t : texts)
    if (std::search(t.begin(), t.end(), needle.begin(), needle.end(), same) != t.end()) return true;
  return false;
}

class importBenchDocument : public plixDocument {
 public:
  void linkStuffCustom() override {
    auto chars = plixLiDBView::create(getMeThisID("PLIX_CHAR_VIEW"), "Label 0", "", "zon3", "Characters");
    charDBView[0] = chars;
    viewRegister(chars, "zon3a");
  }
};

void workshopDocumentBenchRun() {
  bench::initRecordValues();
  workshopWiring::wire();
  auto canvas = make<uiCanvas>();
  auto ev = make<uiEvent>(canvas);
  auto body = make<textStyle>();
  body->set("Verdana", 14, false, false, false, Color(0x202020));
  double at1000 = 0, peerAt1000 = 0, coldAt1000 = 0, peerColdAt1000 = 0;
  // The smoke run takes every path with a page of a hundred objects and a hundred records to import.
  const bool smoke = bench::smoke();
  for (int objects : smoke ? std::vector<int>{100} : std::vector<int>{1000, 10000}) {
    auto doc = qelDocument::createWindowless<findBenchDocument>(Integer(1));
    std::vector<std::string> texts;
    for (int i = 0; i < objects; ++i) {
      texts.push_back(findBenchText(i, i == objects - 2));
      auto box = make<findBenchBox>();
      auto text = make<textPresenter>();
      text->defaultTextStyle = body;
      text->becomesWith(texts.back(), nullptr);
      box->ed = make<uiTextEditor>(text, make<bPoint>(0, 0), 0);
      box->ed->resp = box;
      doc->page->contentObjectInsert(box, -1);
    }
    const std::function<void()> findOnce = [&] {
      auto cursor = make<SearchLocator>();
      auto end = make<SearchLocator>();
      cursor->ch = 1;
      doc->findTextBegin(ev, cursor, end);
      bench::keep(doc->findTextSearch(ev, "needle", cursor, end));
    };
    const double ours = bench::seconds(findOnce);
    const double peer = bench::seconds([&] { bench::keep(findBenchPeer(texts, "needle")); });
    // The same with the caches flushed first: the page of 10,000 objects outgrows them, the texts alone do
    // not, so the warm growth mixes the walk's cost with the memory's.
    const double oursCold = bench::coldSeconds(findOnce);
    const double peerCold = bench::coldSeconds([&] { bench::keep(findBenchPeer(texts, "needle")); });
    const std::string size = std::to_string(objects) + " obj.";
    bench::row("find on a page, one hit near the end", size, ours, "case-blind std::search", peer);
    if (objects == 1000) {
      at1000 = ours;
      peerAt1000 = peer;
      coldAt1000 = oursCold;
      peerColdAt1000 = peerCold;
    }
    if (objects == 10000) {
      bench::row("find on a page, growth", size, ours, "find on 1,000 obj.", at1000);
      bench::row("std::search, growth", size, peer, "std::search on 1,000 obj.", peerAt1000);
      bench::row("find on a page, growth, cold caches", size, oursCold, "find on 1,000 obj., cold",
                 coldAt1000);
      bench::row("std::search, growth, cold caches", size, peerCold, "std::search on 1,000, cold",
                 peerColdAt1000);
    }
  }

  // Import: the other file written once, then imported into fresh documents. The folder is this run's
  // own: another run at the same time removes its own when it ends.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("zibWorkshopBench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  auto file = make<FolderItem>(String((folder / "other.vyx").string()));
  const Ref<FileType> type = make<FileType>("document/vyx", ".vyx", "Vyx1", "Wrx3");
  documentPreferredType[0] = type;
  {
    auto other = qelDocument::createWindowless<importBenchDocument>(Integer(2));
    auto page = cast<plixLiDBView>(other->charDBView[0]);
    for (int r = 0; r < (smoke ? 100 : 1000); ++r) {
      Ref<qelRecord> record = bench::benchRecord(r, 6);
      page->newIDforObject(record);
      page->stack->content->add(record);
    }
    other->f = make<qelFile>(type);
    other->f->open(file, other->depot);
    other->saveFile();
  }
  const double ours = bench::seconds([&] {
    auto doc = qelDocument::createWindowless<importBenchDocument>(Integer(3));
    doc->importRecords(ev, file, 3);
    bench::keep(cast<plixLiDBView>(doc->charDBView[0])->stack->content->uBound());
  });
  const double peer = bench::seconds([&] {
    auto doc = qelDocument::createWindowless<importBenchDocument>(Integer(3));
    auto alone = make<qelFile>(type);
    alone->open(file, nullptr);
    bench::keep(alone->read());
    alone->close();
  });
  bench::row("import of records from another file", smoke ? "100 rec." : "1000 rec.", ours,
             "reading that file's store", peer);
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}
bench::Group workshopDocumentBenchGroup("workshopdocument", workshopDocumentBenchRun);
}  // namespace
