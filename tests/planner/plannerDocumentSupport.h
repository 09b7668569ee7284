#pragma once
// Planner documents of the tests: made and opened in windows of their own, as the study documents of the
// study tests are, with the planner file type, a clock of the test's and the settings question answered
// by the test.

#include <gtest/gtest.h>

#include <functional>

#include "foundation/bDate.h"
#include "foundation/someParams.h"
#include "framework/documents/qelFile.h"
#include "planner/kbCatalog.h"
#include "planner/plannerAnswers.h"
#include "planner/trovAgendaDocument.h"
#include "planner/trovAgendaView.h"
#include "study/document/studyDocumentSupport.h"

namespace plannerDocumentTest {

using testSupport::Restore;

class PlannerDocuments : public studyDocumentTest::StudyDocuments {
 protected:
  Restore<Ref<FileType>> plannerType{documentPreferredType[1],
                                     make<FileType>("agenda/vyx", ".agda", "QrA1", "Wrx3")};
  // 10 September 2008 unless a test sets another day.
  Ref<bDate> now = make<bDate>(10, 9, 2008);
  plannerAnswers::Given clock{{.today = [this] { return now->clone(); }}};
  // The settings question: the proposed dates accepted, unless a test answers otherwise.
  Integer asked = 0;
  std::function<Ref<someParams>(const Ref<bDate>&, const Ref<bDate>&)> answer = [](const Ref<bDate>& begin,
                                                                                   const Ref<bDate>& end) {
    return make<someParams>(std::initializer_list<Variant>{Variant("DATEBEGIN"), Variant(begin),
                                                           Variant("DATEEND"), Variant(end)});
  };
  plannerAnswers::Given settings{{.askSettings = [this](const Ref<bDate>& begin, const Ref<bDate>& end,
                                                        const Ref<kbCatalog>&, const String&) {
    ++asked;
    return answer(begin, end);
  }}};
  std::vector<Ref<trovAgendaDocument>> planners;

  void TearDown() override {
    for (const Ref<trovAgendaDocument>& d : planners) {
      d->hasChanged = false;
      if (Ref<qelDocWindow> w = d->theWindow()) w->CloseForQuit();
    }
    planners.clear();
    StudyDocuments::TearDown();
  }
  Ref<trovAgendaDocument> newPlanner() {
    auto d = trovAgendaDocument::createNew(++docManagement::nextNumber);
    planners.push_back(d);
    return d;
  }
  Ref<trovAgendaDocument> openPlanner(const Ref<FolderItem>& file) {
    auto d = trovAgendaDocument::open(file);
    planners.push_back(d);
    return d;
  }
  Ref<FolderItem> savePlanner(const Ref<trovAgendaDocument>& d, const String& name) {
    Ref<FolderItem> file = rootItem()->Child(name);
    dialogs->files = {file};
    EXPECT_TRUE(d->saveAs());
    return file;
  }
  static Ref<ddDepot> readPlanner(const Ref<FolderItem>& file) {
    auto store = make<ddDepot>();
    auto f = make<qelFile>(documentPreferredType[1]);
    EXPECT_TRUE(f->open(file, store));
    EXPECT_GT(f->read(), 0);
    f->close();
    return store;
  }
  static void writePlanner(const Ref<ddDepot>& store, const Ref<FolderItem>& file) {
    auto f = make<qelFile>(documentPreferredType[1]);
    ASSERT_TRUE(f->open(file, store));
    ASSERT_GT(f->write(), 0);
    f->close();
  }
  static String dateText(const Ref<trovAgendaDocument>& d, const String& key) {
    Ref<ddStuff> record = d->agendaView->stuff;
    const Variant v = record->at(key);
    if (auto t = v.objectAs<pPlainString>()) return t->text;
    return "<absent>";
  }
};

}  // namespace plannerDocumentTest
