// The subject catalog: its default subjects, its stored entries read and written, names copied from the
// settings dialog's answer, and the colour swatch.

#include <gtest/gtest.h>

#include "foundation/mathAndGraphics.h"
#include "planner/globAgenda.h"
#include "planner/kbCatalog.h"
#include "planner/plannerSupport.h"
#include "platform/FolderItem.h"
#include "platform/RGBSurface.h"
#include "store/ddDepot.h"
#include "store/pPlainString.h"
#include "store/storedValueSupport.h"

namespace {

// Separates the fields of a stored entry, in the order index, colour, name, path. It is the same
// character as the '\x7f' used further down.
const String DEL = Chr(127);

TEST(SubjectCatalog, ASwatchIsTheSubjectsColourInABlackFrame) {
  auto c = make<kbCatalog>();
  EXPECT_EQ(c->uBound(), -1);
  EXPECT_TRUE(c->isEmpty());
  c->addSubject("MAT", "Maths", Color(0xCC3333));
  EXPECT_EQ(c->uBound(), 0);
  EXPECT_EQ(c->nameAT(0), "Maths");
  EXPECT_EQ(c->nameAT(1), "");
  // One odd and one even size: the centre falls on pixel 10 of 21 and pixel 7 of 14. The coloured
  // pixel at (1, 1) shows that the frame is one pixel thick.
  for (Integer size : {21, 14}) {
    Ref<Picture> pic = c->picture(0, size);
    ASSERT_TRUE(pic);
    EXPECT_EQ(pic->Width(), size);
    EXPECT_EQ(pic->Height(), size);
    auto px = [&](Integer x, Integer y) { return pic->RGBSurface()->Pixel(x, y); };
    EXPECT_EQ(px(size / 2, size / 2), Color(0xCC3333));
    EXPECT_EQ(px(1, 1), Color(0xCC3333));
    for (Integer i = 0; i < size; ++i) {
      EXPECT_EQ(px(i, 0), Color(0x000000));
      EXPECT_EQ(px(0, i), Color(0x000000));
      EXPECT_EQ(px(i, size - 1), Color(0x000000));
      EXPECT_EQ(px(size - 1, i), Color(0x000000));
    }
  }
}

TEST(SubjectCatalog, DefaultSubjectsInEachLanguage) {
  struct Case {
    Integer language;
    const char* first;
    const char* second;
  };
  for (const Case& c : {Case{1, "Français", "Anglais"}, Case{0, "English", "Second Language"}}) {
    // Made before the catalog is filled, since the default names come out in the language in force
    // at that moment.
    plannerTest::Language texts{c.language};
    auto catalog = make<kbCatalog>();
    globAgenda::initKnowledgeBases(catalog);
    // uBound is the last index, so 9 means ten subjects. Tags count from one: index 0 carries KB01
    // and index 9 carries KB10.
    ASSERT_EQ(catalog->uBound(), 9);
    EXPECT_EQ(catalog->kbTAG[0], "KB01");
    EXPECT_EQ(catalog->kbTAG[9], "KB10");
    EXPECT_EQ(catalog->nameAT(0), c.first);
    EXPECT_EQ(catalog->nameAT(1), c.second);
    EXPECT_EQ(catalog->kbCOLOR[0], mathAndGraphics::HSB(230, 100, 60));
    EXPECT_EQ(catalog->kbCOLOR[1], mathAndGraphics::HSB(0, 60, 100));
    EXPECT_EQ(catalog->kbCOLOR[9], mathAndGraphics::HSB(320, 60, 100));
  }
}

class StoredCatalog : public ::testing::Test {
 protected:
  storedValues::Factories factories;
  plannerTest::Language english{0};
  Ref<ddDepot> store = make<ddDepot>();
  // Taken from the store, so it must stay declared after it: members are initialised in the order
  // of declaration.
  Ref<ddID> id = store->asID("TROV_KB_LIST");

  Ref<kbCatalog> fresh() {
    auto c = make<kbCatalog>();
    globAgenda::initKnowledgeBases(c);
    return c;
  }
  // Writes under the id that a catalog later reads, so entries have to be stored before setPID is
  // called on that catalog.
  void storeEntry(const String& tag, const String& text) {
    auto bag = make<ddStuff>();
    bag->setGather(id);
    bag->setAt(tag, Variant(make<pPlainString>(text)));
  }
};

TEST_F(StoredCatalog, ANewPlannerStoresEachSubjectAndWritesItAtSave) {
  auto c = fresh();
  // Nothing is stored under this id yet, so setPID puts an empty text under each tag. The texts
  // are filled only when fileOf writes the store, which is why the edits below need no further
  // call.
  c->setPID(id);
  for (Integer i = 0; i < 10; ++i)
    EXPECT_EQ(c->stuff->at(c->kbTAG[size_t(i)]).objectAs<pPlainString>()->text, "");
  c->kbNAME[3] = "Biology";
  c->setFileAT(3, make<FolderItem>("/kb/Biology.vyx"));
  // Index 10 is one past the last subject; the call must leave the catalog as it is.
  c->setFileAT(10, make<FolderItem>("/kb/nowhere.vyx"));
  Ref<ddDepot> reopened = storedValues::storeOf(storedValues::fileOf(store));
  auto bag = make<ddStuff>();
  // The reopened store has ids of its own, so the record is found again by its number.
  Ref<ddID> same = reopened->toID(Variant(id->no));
  ASSERT_NE(same, nullptr);
  bag->setGather(same);
  // A subject without a file still ends with a separator, leaving the path field empty.
  EXPECT_EQ(bag->at("KB01").objectAs<pPlainString>()->text,
            "0" + DEL + kbCatalog::colourText(mathAndGraphics::HSB(230, 100, 60)) + DEL + "English" + DEL);
  EXPECT_EQ(bag->at("KB04").objectAs<pPlainString>()->text,
            "3" + DEL + kbCatalog::colourText(c->kbCOLOR[3]) + DEL + "Biology" + DEL + "/kb/Biology.vyx");

  auto again = fresh();
  again->setPID(same);
  EXPECT_EQ(again->nameAT(3), "Biology");
  EXPECT_EQ(again->pathAT(3), "/kb/Biology.vyx");
  // The path is kept as text even though no file comes back for it.
  EXPECT_EQ(again->fileAT(3), nullptr);
  EXPECT_EQ(again->kbCOLOR[3], c->kbCOLOR[3]);
}

TEST_F(StoredCatalog, EntriesFillTheSubjectTheyName) {
  // The index inside the text picks the subject, not the tag: this entry goes to subject 5 and
  // subject 1 keeps its defaults.
  storeEntry("KB02", "5" + DEL + "RGB:200.30.40" + DEL + "Mathematics" + DEL);
  storeEntry("KB03", "12" + DEL + "RGB:1.2.3" + DEL + "Lost");
  // Only two fields: the colour is taken, while the missing name and path read as empty.
  storeEntry("KB04", "3" + DEL + "RGB:1.2.3");
  // Two colour parts instead of three give yellow, 255, 255, 0.
  storeEntry("KB05", "4" + DEL + "RGB:10.20" + DEL + "N");
  // The prefix before the colon is not checked, so the colour reads 10, 20, 30. The fifth field is
  // dropped and the path stays "/p".
  storeEntry("KB06", "5" + DEL + "X:10.20.30" + DEL + "Mathematics" + DEL + "/p" + DEL + "more");
  // Nothing but separators, so every field is empty, and an empty index counts as 0.
  storeEntry("KB07", String(100000, '\x7f'));
  auto defaults = fresh();
  auto c = fresh();
  c->setPID(id);
  EXPECT_EQ(c->nameAT(1), defaults->nameAT(1));
  EXPECT_EQ(c->kbCOLOR[1], defaults->kbCOLOR[1]);
  // Index 12 is ignored: the subject of its tag keeps its defaults.
  EXPECT_EQ(c->nameAT(2), defaults->nameAT(2));
  EXPECT_EQ(c->kbCOLOR[3], RGB(1, 2, 3));
  EXPECT_EQ(c->nameAT(3), "");
  EXPECT_EQ(c->pathAT(3), "");
  EXPECT_EQ(c->kbCOLOR[4], RGB(255, 255, 0));
  // A later entry for the same subject wins.
  EXPECT_EQ(c->kbCOLOR[5], RGB(10, 20, 30));
  EXPECT_EQ(c->pathAT(5), "/p");
  // The hostile entry reads as subject 0, yellow, without a name.
  EXPECT_EQ(c->nameAT(0), "");
  EXPECT_EQ(c->kbCOLOR[0], RGB(255, 255, 0));
}

TEST_F(StoredCatalog, NamesCopiedAndAccessorsOutOfRange) {
  auto c = fresh();
  auto answer = make<kbCatalog>();
  answer->copyNames(c);
  EXPECT_EQ(answer->kbNAME, c->kbNAME);
  // A separator inside a name would split its stored entry, so copyNames removes it. Only names
  // are copied; the colours compared below must not move.
  answer->kbNAME[3] = "Bio" + DEL + "logy";
  const auto colours = c->kbCOLOR;
  c->copyNames(answer);
  EXPECT_EQ(c->nameAT(3), "Biology");
  EXPECT_EQ(c->nameAT(4), "Geography");
  EXPECT_EQ(c->kbCOLOR, colours);
  // The appended subject takes index 10 and loses the separator from its name too, which makes 11
  // the first index out of range.
  c->append(Color(0x123456), "KB11", "Latin" + DEL);
  EXPECT_EQ(c->nameAT(10), "Latin");
  EXPECT_EQ(c->nameAT(-1), "");
  EXPECT_EQ(c->nameAT(11), "");
  EXPECT_EQ(c->fileAT(11), nullptr);
  EXPECT_EQ(c->windowAT(-1), nullptr);
  c->setFileAT(11, make<FolderItem>("/x"));
  EXPECT_EQ(c->fileAT(11), nullptr);
  EXPECT_EQ(c->myKind()->k4, "KBdb");
}

}  // namespace
