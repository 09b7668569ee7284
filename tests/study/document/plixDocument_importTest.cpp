// Records of another workshop file appended to this document's list pages, with their labels put into the
// program's language, and the re-translation of every registered page.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editing/uiTextEditor.h"
#include "foundation/generalUtils.h"
#include "framework/documents/documentPreferredType.h"
#include "framework/documents/qelFile.h"
#include "framework/objects/qelTextObjectPart.h"
#include "platform/FolderItem.h"
#include "store/ddArray.h"
#include "store/ddDepot.h"
#include "store/ddFile.h"
#include "store/ddStuff.h"
#include "study/document/plixDocument.h"
#include "study/document/workshopDocumentSupport.h"
#include "study/records/qelField.h"
#include "workshop/lists/listsSupport.h"
#include "workshop/lists/plixCharView.h"
#include "workshop/lists/plixHintView.h"
#include "workshop/lists/plixPlaceView.h"
#include "workshop/lists/plixPropView.h"
#include "workshop/lists/plixVocaView.h"

namespace {

using testSupport::Restore;

// A workshop document whose linking makes its five list pages under their keys.
class importDocument : public plixDocument {
 public:
  void linkStuffCustom() override {
    charDBView[0] = plixCharView::create(getMeThisID("PLIX_CHAR_VIEW"));
    charDBView[1] = plixPropView::create(getMeThisID("PLIX_PROP_VIEW"));
    charDBView[2] = plixPlaceView::create(getMeThisID("PLIX_PLACE_VIEW"));
    vocaDBView[0] = plixVocaView::create(getMeThisID("PLIX_VOCA_VIEW"));
    vocaDBView[1] = plixHintView::create(getMeThisID("PLIX_HINT_VIEW"));
    viewRegister(charDBView[0], "zon3a");
    viewRegister(charDBView[1], "zon3c");
    viewRegister(charDBView[2], "zon3b");
    viewRegister(vocaDBView[0], "zon4a");
    viewRegister(vocaDBView[1], "zon4b");
  }
  Ref<plixLiDBView> list(size_t i) const {
    return cast<plixLiDBView>(i < 3 ? charDBView[i] : vocaDBView[i - 3]);
  }
};

// Pages by place: 0 characters, 1 props, 2 places, 3 vocabulary, 4 hints.
struct importDesk : listsTest::DeskOf<importDocument> {
  using DeskOf::DeskOf;
  Integer count(size_t page) const { return doc->list(page)->stack->content->uBound() + 1; }
  Ref<qelRecord> record(size_t page, Integer i) const {
    return cast<qelRecord>(doc->list(page)->stack->content->getBlindly(i));
  }
  // A new record on the page whose last field's label reads the text (its tag forgotten, as in a file
  // written before tags were kept).
  void add(size_t page, const String& lastLabel) {
    Ref<plixLiDBView> p = doc->list(page);
    p->addNewRecord(ev, true);
    Ref<qelRecord> r = p->lastRecordAdded;
    ASSERT_TRUE(r);
    auto f = cast<qelField>(r->content->getBlindly(r->content->uBound()));
    ASSERT_TRUE(f && f->myLabel);
    f->myLabel->changeSrcData(lastLabel);
    if (f->myTag) f->myTag->text.clear();
  }
};

class RecordImport : public listsTest::ListPages {
 protected:
  std::unique_ptr<importDesk> here;
  workshopDocumentTest::scratchFolder folder{"zibImport"};
  // The records of each page of the last other file written.
  std::vector<Integer> otherCounts;

  RecordImport() { generalUtils::theApplicationLanguage = 0; }
  void SetUp() override {
    ListPages::SetUp();
    generalUtils::MUdef("tstExpl", "Explanation", "Explication");
    here = std::make_unique<importDesk>(5);
  }
  void TearDown() override {
    here.reset();
    ListPages::TearDown();
  }
  Ref<FolderItem> fileNamed(const String& name) const { return folder.file(name); }
  // Another document made in the language, one record per page with the last label given, written to a
  // file; `edit` may change its store before it is written.
  Ref<FolderItem> otherFile(
      const String& name, Integer language, const std::vector<String>& labels,
      const std::function<void(const Ref<ddStuff>&, const Ref<ddDepot>&)>& edit = nullptr) {
    Restore<Integer> lang{generalUtils::theApplicationLanguage, language};
    importDesk other(9);
    for (size_t page = 0; page < 5; ++page) other.add(page, labels[page]);
    otherCounts.clear();
    for (size_t page = 0; page < 5; ++page) otherCounts.push_back(other.count(page));
    Ref<FolderItem> file = fileNamed(name);
    other.doc->f = make<qelFile>(documentPreferredType[0]);
    EXPECT_TRUE(other.doc->f->open(file, other.doc->depot));
    EXPECT_TRUE(other.doc->saveFile());
    if (edit) {
      auto again = make<qelFile>(documentPreferredType[0]);
      again->open(file, nullptr);
      again->read();
      auto root = make<ddStuff>();
      root->setGather(again->ddf->depot->asIDsystem(Variant(String("TROV_DOCUMENT"))));
      edit(root, again->ddf->depot);
      again->write();
      again->close();
    }
    return file;
  }
  static String lastLabel(const Ref<qelRecord>& r) {
    return cast<qelField>(r->content->getBlindly(r->content->uBound()))->label();
  }
};

TEST_F(RecordImport, VocabularyFromAFrenchFileComesInEnglishAndTheVocabularyPageIsShown) {
  Ref<FolderItem> file =
      otherFile("fr.vyx", 1, {"Explication", "Explication", "x", "Explication", "Explication"});
  here->add(3, "Explication");
  const std::vector<Integer> before = {here->count(0), here->count(1), here->count(2), here->count(3),
                                       here->count(4)};
  here->doc->importRecords(here->ev, file, 4);
  const std::vector<Integer> after = {here->count(0), here->count(1), here->count(2), here->count(3),
                                      here->count(4)};
  EXPECT_EQ(after, (std::vector<Integer>{before[0], before[1], before[2], before[3] + 1, before[4] + 1}));
  // Every record of the two pages is in English, the one that was there before included.
  for (size_t page : {size_t(3), size_t(4)})
    for (Integer i = 0; i < here->count(page); ++i)
      EXPECT_NE(lastLabel(here->record(page, i)), "Explication") << page << " " << i;
  EXPECT_EQ(lastLabel(here->record(3, before[3] - 1)), "Explanation");
  EXPECT_EQ(lastLabel(here->record(3, before[3])), "Explanation");
  EXPECT_EQ(lastLabel(here->record(4, before[4])), "Explanation");
  EXPECT_EQ(here->doc->currentView, here->doc->vocaDBView[0]);
}

TEST_F(RecordImport, CharactersPlacesAndPropsInTheSameLanguageKeepTheirLabels) {
  Ref<FolderItem> file = otherFile("en.vyx", 0, {"c", "o", "l", "v", "h"});
  const Integer chars = here->count(0), props = here->count(1), places = here->count(2);
  const Integer words = here->count(3);
  here->doc->importRecords(here->ev, file, 3);
  ASSERT_EQ(here->count(0), chars + otherCounts[0]);
  ASSERT_EQ(here->count(1), props + otherCounts[1]);
  ASSERT_EQ(here->count(2), places + otherCounts[2]);
  EXPECT_EQ(here->count(3), words);
  // In the other file's order: the record added there comes last.
  EXPECT_EQ(lastLabel(here->record(0, here->count(0) - 1)), "c");
  EXPECT_EQ(lastLabel(here->record(1, here->count(1) - 1)), "o");
  EXPECT_EQ(lastLabel(here->record(2, here->count(2) - 1)), "l");
  EXPECT_EQ(here->doc->currentView, here->doc->charDBView[0]);
}

TEST_F(RecordImport, TheLanguageOfTheFileComesFromItsStamps) {
  struct Case {
    const char* name;
    std::function<void(const Ref<ddStuff>&, const Ref<ddDepot>&)> edit;
    String label;  // of the imported vocabulary record
  };
  const std::vector<Case> cases = {
      // One element: written before the language was kept, taken as French.
      {"one.vyx",
       [](const Ref<ddStuff>& root, const Ref<ddDepot>&) {
         Ref<ddArray> data = root->at("PERM_DATA").objectAs<ddArray>();
         while (data->uBound() > 0) data->remove(data->uBound());
         root->setAt("PERM_DATA", Variant(data));
       },
       "Explanation"},
      // Empty: taken as made in the program's language.
      {"empty.vyx",
       [](const Ref<ddStuff>& root, const Ref<ddDepot>&) {
         Ref<ddArray> data = root->at("PERM_DATA").objectAs<ddArray>();
         while (data->uBound() >= 0) data->remove(data->uBound());
         root->setAt("PERM_DATA", Variant(data));
       },
       "Explication"},
  };
  for (const Case& c : cases) {
    Ref<FolderItem> file = otherFile(c.name, 0, {"a", "b", "c", "Explication", "e"}, c.edit);
    const Integer words = here->count(3);
    here->doc->importRecords(here->ev, file, 4);
    ASSERT_EQ(here->count(3), words + 1) << c.name;
    EXPECT_EQ(lastLabel(here->record(3, words)), c.label) << c.name;
  }
}

TEST_F(RecordImport, OtherKindsMissingFilesAndOtherRecordNames) {
  Ref<FolderItem> file = otherFile("k.vyx", 0, {"a", "b", "c", "d", "e"});
  auto counts = [this] {
    std::vector<Integer> out;
    for (size_t page = 0; page < 5; ++page) out.push_back(here->count(page));
    return out;
  };
  const std::vector<Integer> start = counts();
  here->doc->viewActivate(here->doc->charDBView[1]->pID(), -999, nullptr, nullptr, nullptr);
  // Kind 5 reads the file and appends nothing; the page shown stays.
  here->doc->importRecords(here->ev, file, 5);
  EXPECT_EQ(counts(), start);
  EXPECT_EQ(here->doc->currentView, here->doc->charDBView[1]);
  // A path that does not exist: nothing, not even a file made.
  Ref<FolderItem> missing = fileNamed("absent.vyx");
  here->doc->importRecords(here->ev, missing, 4);
  EXPECT_EQ(counts(), start);
  EXPECT_FALSE(missing->Exists());
  EXPECT_EQ(here->doc->currentView, here->doc->charDBView[1]);
  // A file whose document record bears the workshop's own name imports too.
  Ref<FolderItem> plix =
      otherFile("plix.vyx", 0, {"a", "b", "c", "d", "e"}, [](const Ref<ddStuff>&, const Ref<ddDepot>& store) {
        store->directChangeID("PLIX_DOCUMENT", store->asIDsystem(Variant(String("TROV_DOCUMENT"))));
      });
  here->doc->importRecords(here->ev, plix, 4);
  EXPECT_EQ(here->count(3), start[3] + 1);
  EXPECT_EQ(here->count(4), start[4] + 1);
}

TEST_F(RecordImport, ATruncatedFileImportsOnlyTheRecordsReadWhole) {
  Ref<FolderItem> file = otherFile("cut.vyx", 0, {"a", "b", "c", "d", "e"});
  const auto size = std::filesystem::file_size(file->AbsolutePath());
  const Integer words = here->count(3);
  for (auto keep : {size * 3 / 4, size / 2, size / 8}) {
    std::filesystem::resize_file(file->AbsolutePath(), keep);
    here->doc->importRecords(here->ev, file, 4);
    // Whatever came whole is appended, each record with its fields.
    EXPECT_LE(here->count(3), words + 1);
    for (Integer i = words; i < here->count(3); ++i) EXPECT_GE(here->record(3, i)->content->uBound(), 0);
  }
}

TEST_F(RecordImport, RetranslationOfEveryPageFollowsTheDocumentsLanguage) {
  here->add(0, "Explication");
  here->add(3, "Explication");
  // Made in the program's language: nothing changes.
  here->doc->docLang = 0;
  here->doc->translateLinkedStuff();
  EXPECT_EQ(lastLabel(here->record(0, here->count(0) - 1)), "Explication");
  // Without a language stamp: every page from French.
  here->doc->docLang = -1;
  here->doc->translateLinkedStuff();
  EXPECT_EQ(lastLabel(here->record(0, here->count(0) - 1)), "Explanation");
  EXPECT_EQ(lastLabel(here->record(3, here->count(3) - 1)), "Explanation");
  EXPECT_EQ(here->doc->docLang, -1);
}

}  // namespace
