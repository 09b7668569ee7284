// The study page base: its four stored keys, its titles and the names it answers to, and the rebuilding
// of its objects from the store.

#include <gtest/gtest.h>

#include "foundation/bDate.h"
#include "foundation/bStringArray.h"
#include "framework/objects/qelNote.h"
#include "graphics/lowASCII.h"
#include "platform/Date.h"
#include "platform/Strings.h"
#include "store/ddArray.h"
#include "study/pages/studyPagesSupport.h"
#include "study/records/globPlix.h"

using studyPagesTest::StudyPages;

namespace {
class StudyPageBase : public StudyPages {
 protected:
  // A diagram page of a new record, built through the factory with the number or the name.
  Ref<trovView> page(const String& kind, Integer number, const String& name = "") {
    return globTROV::newAnyTROVview(store()->asIDsystem(), make<pClassID>(kind), make<pClassID>("anyv"),
                                    number, name);
  }
  static String stored(const Ref<trovView>& v, const String& key) {
    auto text = v->stuff->at(key).objectAs<pPlainString>();
    return text ? text->text : String("<none>");
  }
};
}  // namespace

TEST_F(StudyPageBase, NumbersAndNamesBecomeTitlesWithTheKindsLabel) {
  const String help = Chr(4);
  struct Case {
    String kind;
    Integer language;
    String inside;
    String title, better;
  } cases[] = {
      {"dlDG", 0, "007", "007", "Diagram 007"},
      {"dlDG", 1, "007", "007", "Diagramme 007"},
      {"dlDG", 0, "  Révision  ", "Révision", "Révision"},
      {"dlDG", 0, help + "Aide" + help, "Aide" + help, "Aide" + help},
      {"dlSH", 0, "1914", "1914", "Timeline 1914"},
      {"dIRC", 1, "12", "12", "Fiche 12"},
      {"anyv", 0, "Plan", "Plan", "Plan"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind + " " + c.inside);
    generalUtils::theApplicationLanguage = c.language;
    Ref<trovView> v = page(c.kind, 0, c.inside);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->myTitle(), c.title);
    EXPECT_EQ(v->myBetterTitle(), c.better);
    EXPECT_EQ(v->myKindTitle(), globTROV::viewkind2ascii(c.kind) + c.better);
    EXPECT_EQ(v->myOfficialTitle(), globTROV::viewkind2ascii(c.kind) + c.title);
  }
  // The diagram glyph is the picture character of code 8.
  EXPECT_EQ(globTROV::viewkind2ascii("dlDG"), Chr(8));
}

TEST_F(StudyPageBase, ANewPageStoresItsNumberTodayAndAnEmptyMark) {
  const Integer numbers[] = {7, 1234};
  const String titles[] = {"007", "1234"};
  auto today = make<Date>();
  const String date = Str(today->Year()) + "/" + Str(today->Month()) + "/" + Str(today->Day());
  for (size_t i = 0; i < 2; ++i) {
    Ref<trovView> v = page("dlDG", numbers[i]);
    EXPECT_EQ(stored(v, "defaultTITLE"), titles[i]);
    EXPECT_EQ(stored(v, "templateCODE"), "");
    EXPECT_EQ(stored(v, "creationDATE"), date);
    EXPECT_EQ(stored(v, "isCHECKED"), Chr(28));
    // The fields are the stored objects themselves.
    EXPECT_EQ(v->myDefaultTitle, v->stuff->at("defaultTITLE").objectAs<pPlainString>());
  }
  // Unnamed: "Sans titre " and the identifier's dump text, in both editions.
  for (Integer language : {0, 1}) {
    generalUtils::theApplicationLanguage = language;
    Ref<trovView> v = page("dlDG", 0);
    EXPECT_EQ(stored(v, "defaultTITLE"), "Sans titre " + v->privID->serializeDUMP());
    EXPECT_EQ(v->myDefaultTitle->text, "Sans titre <" + Str(v->pID()) + ":>");
  }
}

TEST_F(StudyPageBase, AStoredRecordIsReadBackAndNeverRewritten) {
  Ref<ddID> id = store()->asIDsystem();
  auto bag = make<ddStuff>();
  bag->setGather(id);
  bag->setAt("defaultTITLE", make<pPlainString>("Révision"));
  bag->setAt("creationDATE", make<pPlainString>("2008/3/5"));
  bag->setAt("isCHECKED", make<pPlainString>(Chr(29)));
  // A number where a text belongs (a damaged file) gives way to the default.
  bag->setAt("templateCODE", Integer(12));
  Ref<trovView> v = globTROV::newAnyTROVview(id, make<pClassID>("dlDG"), make<pClassID>("anyv"), 3, "");
  EXPECT_EQ(v->myTitle(), "Révision");
  EXPECT_EQ(stored(v, "creationDATE"), "2008/3/5");
  EXPECT_EQ(v->myDate->Year(), 2008);
  EXPECT_EQ(v->myDate->Month(), 3);
  EXPECT_EQ(v->myDate->Day(), 5);
  EXPECT_EQ(stored(v, "isCHECKED"), Chr(29));
  EXPECT_EQ(stored(v, "templateCODE"), "");
  EXPECT_EQ(v->myTemplateCode, v->stuff->at("templateCODE").objectAs<pPlainString>());
}

TEST_F(StudyPageBase, APageAnswersToItsIdentifierItsCodedTitleAndItsTitle) {
  Ref<trovView> v = page("dlDG", 0, "Histoire de France");
  EXPECT_EQ(v->myCodedTitle(), "HistDeFran");
  for (const String& yes : {String("histdefran"), String("HISTOIRE DE FRANCE"), Str(v->pID())})
    EXPECT_TRUE(v->alsoKnownAs(yes)) << yes;
  for (const String& no : {String("Histoire"), v->myBetterTitle() + " ", String("")})
    EXPECT_FALSE(v->alsoKnownAs(no)) << no;
  // A stored code takes the short code's place; an empty one stores the short code.
  v->setCodedTitle("HDF1");
  EXPECT_TRUE(v->alsoKnownAs("hdf1"));
  EXPECT_FALSE(v->alsoKnownAs("HistDeFran"));
  v->setCodedTitle("");
  EXPECT_EQ(stored(v, "templateCODE"), "HistDeFran");
  // A numbered page answers to its number, not to its better title.
  Ref<trovView> numbered = page("dlDG", 7);
  EXPECT_TRUE(numbered->alsoKnownAs("007"));
  EXPECT_FALSE(numbered->alsoKnownAs("Diagram 007"));
}

TEST_F(StudyPageBase, LoadingRebuildsNotesInStoredOrderAndSkipsWhatItCannotBuild) {
  // Two notes around an entry without a class, an entry of an unknown class and an entry naming nothing.
  Ref<ddID> id = store()->asIDsystem();
  auto list = make<ddArray>();
  std::vector<Integer> notes;
  for (const char* what : {"note", "none", "note", "unknown"}) {
    Ref<ddID> entry = store()->asIDsystem();
    auto bag = make<ddStuff>();
    bag->setGather(entry);
    if (String(what) == "note") {
      bag->setAt("CLASS", make<pClassID>("vNOT"));
      notes.push_back(entry->no);
    } else if (String(what) == "unknown") {
      bag->setAt("CLASS", make<pClassID>("zzzz"));
    } else {
      bag->setAt("TEXT", make<pPlainString>("stray"));
    }
    list->append(entry);
  }
  list->append(Integer(99999));
  auto bag = make<ddStuff>();
  bag->setGather(id);
  bag->setAt("CONTENT", list);

  // A card page keeps the entries it cannot build, after its own objects.
  for (const char* kind : {"dIRC", "dlSZ"}) {
    SCOPED_TRACE(kind);
    Ref<trovView> v = globTROV::newAnyTROVview(id, make<pClassID>(kind), make<pClassID>("anyv"), 0, "");
    ASSERT_EQ(v->content().objects()->uBound(), 1);
    EXPECT_EQ(v->content().objects()->getObj(0)->privID->no, notes[0]);
    EXPECT_EQ(v->content().objects()->getObj(1)->privID->no, notes[1]);
    EXPECT_TRUE(cast<qelNote>(v->content().objects()->getObj(0)));
    EXPECT_EQ(v->backgroundColor, globPlix::tableColor);
    std::vector<Integer> saved = contentOf(v);
    ASSERT_EQ(saved.size(), 5u);
    EXPECT_EQ(saved[0], notes[0]);
    EXPECT_EQ(saved[1], notes[1]);
    EXPECT_EQ(saved[4], 99999);
    // Saving twice keeps the list as it was.
    EXPECT_EQ(contentOf(v), saved);
  }
  // The diagram page builds all its kinds of objects: what it cannot build is skipped and not saved again.
  Ref<trovView> diagram = globTROV::newAnyTROVview(id, make<pClassID>("dlDG"), make<pClassID>("anyv"), 0, "");
  ASSERT_EQ(diagram->content().objects()->uBound(), 1);
  EXPECT_EQ(contentOf(diagram), (std::vector<Integer>{notes[0], notes[1]}));
}
