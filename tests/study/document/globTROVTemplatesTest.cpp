// The page-template library: read once at start-up from the folder of the edition's language, and the
// counted progress of index loading.

#include <gtest/gtest.h>

#include "foundation/progress.h"
#include "platform/Beep.h"
#include "platform/Strings.h"
#include "study/pages/studyPagesSupport.h"

namespace {
using testSupport::Restore;

// Every text the progress display was given.
class progressRecorder : public progressShowable {
 public:
  std::vector<String> shown;
  void setText(const String& text) override { shown.push_back(text); }
};

class TemplateLibrary : public studyPagesTest::StudyPages {
 protected:
  Restore<Ref<trovGroupView>> catalog{globTROV::variousViewLibrary, nullptr};
  Restore<Ref<ddDepot>> libraryStore{globTROV::PRIVtemplateStore, nullptr};
  Restore<Integer> count{globTROV::PRIVdecompteInittemplate, 0};

  // A page object numbered in the index of a library's store.
  static Ref<trovViewObject> put(const Ref<trovGroupView>& index, const String& kind, const String& title) {
    auto o = trovViewObject::create(make<pClassID>(kind), index->groupClassID);
    o->templateName = title;
    index->contentObjectInsert(o, -1);
    return o;
  }
  static void refill(const Ref<trovGroupView>& index) {
    index->prepareSerialize(index->content().contentID);
    for (const auto& s : index->content().objects()->spList)
      if (auto sub = indexOf(cast<trovViewObject>(s))) refill(sub);
  }
  // A library as the template authors make it: two categories (three cards; two diagrams and an index
  // holding a further template) and a template directly in the catalog, written with the store writer.
  void writeLibrary(const String& folder, const String& file, Integer categories = 2) {
    auto lib = make<ddDepot>();
    auto root = make<ddStuff>();
    root->setGather(lib->asIDsystem(Variant(String("TROV_DOCUMENT"))));
    auto top = trovGroupView::create(lib->asIDsystem(), make<pClassID>("anyv"));
    root->setAt("TROV_ALL_VIEW", top->privID);
    Ref<trovGroupView> cards = indexOf(put(top, "anyv", "Fiches"));
    for (const char* t : {"Personnage", "Lieu", "Objet"}) put(cards, "dIRC", t);
    Ref<trovGroupView> diagrams = indexOf(put(top, "anyv", "Schémas"));
    put(diagrams, "dlDG", "Carte mentale");
    put(diagrams, "dlDG", "Organigramme");
    put(indexOf(put(diagrams, "anyv", "Plus")), "dIQA", "Quiz");
    for (Integer i = 2; i < categories; ++i) put(top, "anyv", "Vide " + Str(i));
    put(top, "dlSH", "Frise");
    refill(top);
    auto dir = appFolder()->Child(folder);
    ASSERT_TRUE(dir->CreateAsFolder());
    studyPagesTest::saveStore(lib, dir->Child(file));
  }
  static std::vector<String> titles(const Ref<trovGroupView>& index) {
    std::vector<String> out;
    for (const auto& s : index->content().objects()->spList)
      if (auto o = cast<trovViewObject>(s)) out.push_back(o->rowTitle());
    return out;
  }
};
}  // namespace

TEST_F(TemplateLibrary, EachEditionReadsTheLibraryOfItsOwnNames) {
  struct Edition {
    Integer language;
    String folder, file, other;
  } editions[] = {{0, "Templates", "Page Templates.vPref", "Modèles"},
                  {1, "Modèles", "Modèles de page.vPref", "Templates"}};
  for (const auto& e : editions) {
    SCOPED_TRACE(e.folder);
    TearDown();
    SetUp();
    generalUtils::theApplicationLanguage = e.language;
    writeLibrary(e.folder, e.file);
    globTROV::variousViewLibrary = nullptr;
    globTROV::TPLIBinit();
    Ref<trovGroupView> catalog = globTROV::TPLIBgetCatalog();
    ASSERT_TRUE(catalog);
    EXPECT_EQ(globTROV::TPLIBgetCatalog(), catalog);
    EXPECT_EQ(titles(catalog).size(), 3u);
    std::vector<Ref<trovGroupView>> categories;
    for (const auto& s : catalog->content().objects()->spList)
      if (auto index = indexOf(cast<trovViewObject>(s))) categories.push_back(index);
    ASSERT_EQ(categories.size(), 2u);
    EXPECT_EQ(titles(categories[0]), (std::vector<String>{"Personnage", "Lieu", "Objet"}));
    ASSERT_EQ(titles(categories[1]).size(), 3u);
    // A link finds a template anywhere in the tree.
    ASSERT_TRUE(catalog->findThisView("quiz"));
    EXPECT_EQ(catalog->findThisView("quiz")->cocoonedView->viewClassID->k4, "dIQA");
    // The other edition's folder is not made, and its library is not read.
    EXPECT_FALSE(appFolder()->Child(e.other)->Exists());
  }
}

TEST_F(TemplateLibrary, WithoutALibraryStartUpMakesAnEmptyFolderAndSaysNothing) {
  Beep::resetCount();
  globTROV::TPLIBinit();
  EXPECT_FALSE(globTROV::TPLIBgetCatalog());
  auto folder = appFolder()->Child("Templates");
  EXPECT_TRUE(folder->IsFolder());
  EXPECT_EQ(folder->Count(), 0);
  EXPECT_EQ(Beep::count(), 0);
  // A library of the other language's name is not taken either.
  generalUtils::theApplicationLanguage = 1;
  writeLibrary("Modèles", "Page Templates.vPref");
  globTROV::TPLIBinit();
  EXPECT_FALSE(globTROV::TPLIBgetCatalog());
}

TEST_F(TemplateLibrary, LoadingCountsItsIndexesAndADocumentStartsAgain) {
  writeLibrary("Templates", "Page Templates.vPref", 4);
  auto display = make<progressRecorder>();
  progress::progressInit(display);
  globTROV::TPLIBinit();
  ASSERT_TRUE(globTROV::TPLIBgetCatalog());
  // The catalog and four categories, one of which holds an index: six indexes loaded.
  const std::vector<String> expected{
      "Loading templates",     "Loading templates (1)", "Loading templates (2)", "Loading templates (3)",
      "Loading templates (4)", "Loading templates (5)", "Loading templates (6)"};
  std::vector<String> loading;
  // Each content page built adds a dot to the message of the moment.
  for (const String& t : display->shown)
    if (t.rfind("Loading templates", 0) == 0 && t.back() != '.') loading.push_back(t);
  EXPECT_EQ(loading, expected);
  // A study document about to link its pages starts the count again.
  globTROV::progressInitStartGroupView();
  display->shown.clear();
  newTop();
  ASSERT_FALSE(display->shown.empty());
  EXPECT_EQ(display->shown.front(), "Loading templates (1)");
  globTROV::progressInitAnotherGroupView("Autre chose");
  EXPECT_EQ(display->shown.back(), "Autre chose");
  EXPECT_EQ(globTROV::PRIVdecompteInittemplate, 2);
  progress::progressStop();
}

TEST_F(TemplateLibrary, ADamagedLibraryStillGivesACatalog) {
  auto dir = appFolder()->Child("Templates");
  ASSERT_TRUE(dir->CreateAsFolder());
  testSupport::writeBytes(dir->Child("Page Templates.vPref"), "not a store file at all");
  globTROV::TPLIBinit();
  Ref<trovGroupView> catalog = globTROV::TPLIBgetCatalog();
  ASSERT_TRUE(catalog);
  EXPECT_EQ(catalog->content().objects()->uBound(), -1);
}
