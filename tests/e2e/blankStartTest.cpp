// With the knowledge-base template installed beside the program, a new study document is blank wherever
// no knowledge base is asked for: the start-up document, the new-document dialog's blank choice and a
// planner's school work without a template. A subject's knowledge base opened from the planner, which has
// no file for it yet, is the copy of that template.
#include <gtest/gtest.h>

#include "canvas/uiList.h"
#include "dialogs/btnBigCHoice.h"
#include "e2e/e2ePlanner.h"
#include "e2e/e2eSupport.h"
#include "framework/documents/qelDocWindow.h"
#include "graphics/textMetrics.h"
#include "menus/menuPopupText.h"
#include "menus/resultListBox.h"
#include "planner/kbCatalog.h"
#include "planner/trovAgendaDocument.h"
#include "planner/trovAgendaView.h"
#include "planner/trovSchoolwork.h"
#include "study/document/trovDocument.h"
#include "study/pages/trovGroupView.h"
#include "study/pages/trovProjectView.h"
#include "study/pages/trovViewObject.h"
#include "study/records/qelFldText.h"

using appSession::Edition;
using appSession::Session;

namespace {
class BlankStart : public ::testing::TestWithParam<Edition> {
  const e2e::TodayIs today_{e2e::sessionDay};
};

// The installed program: the shipped templates and knowledge bases beside it.
constexpr bool kInstalled = true;

// A big choice of a dialog tells its second line as its label, for the guard's life.
class BigChoiceLabels {
 public:
  BigChoiceLabels()
      : d_([](const Ref<uiSprite>& s, uiDriver::SpriteTexts& t) {
          if (auto b = cast<btnBigCHoice>(s); b && b->text[1]) t.label = b->text[1]->tData;
        }) {}

 private:
  uiDriver::Describer d_;
};

// The new-document dialog, which opens on the project templates, answered with its blank choice clicked
// where its text shows.
Session::Steps blankChoice(Session& s) {
  return [&s](uiDriver::Driver& dialog) {
    BigChoiceLabels labels;
    const uiDriver::Found blank = dialog.byLabel(s.say("blank document", "document vide"));
    ASSERT_TRUE(blank) << e2e::describe(dialog);
    auto button = cast<btnBigCHoice>(blank.sprite);
    EXPECT_EQ(button->state, 0) << "the templates are chosen first";
    dialog.clickSeen(blank);
    dialog.redraw();
    EXPECT_EQ(button->state, 1);
    dialog.click(dialog.byCommand("OK"));
  };
}

// What the front study document shows the pupil: the kind of work its work-management page names above
// the work's name ("Project", or "Knowledge Base" for a knowledge base), and the indexes that the folder
// panel lists beside its content index, with the pages they hold.
struct Shown {
  String workKind;
  Integer indexesListed = 0;
  size_t indexes = 0;
  size_t pages = 0;
};

Shown shownBy(Session& s) {
  Shown seen;
  s.runUntilIdle();
  auto& d = s.driver();
  auto doc = cast<trovDocument>(s.frontWindow()->theDocument.lock());
  auto work = cast<trovProjectView>(s.canvas()->theWorld);
  EXPECT_TRUE(doc && work) << "the study document opens on its work-management page";
  if (!doc || !work) return seen;
  seen.workKind = work->fieldNameOfProject->label();
  // The name stands where the pupil reads it, its kind in the band just above it.
  const uiDriver::Found name = d.byText(work->fieldNameOfProject->value());
  EXPECT_TRUE(name) << e2e::describe(d);
  if (name) {
    EXPECT_TRUE(e2e::inked(d, {name.bounds.x, name.bounds.y - 16, name.bounds.w, 14}));
  }
  // The folder panel: its second list holds the content index's indexes, a row of 28 pixels each.
  d.click(d.byTip(s.say("Browse Content Pages", "Naviguer dans les pages de contenu")));
  s.runUntilIdle();
  std::vector<uiDriver::Found> lists;
  for (const auto& f : d.sprites())
    if (cast<resultListBox>(f.sprite) && f.bounds.x < 20) lists.push_back(f);
  EXPECT_GE(lists.size(), 2u) << e2e::describe(d);
  if (lists.size() >= 2) {
    const uiDriver::Box rows = lists[1].bounds;
    for (Integer y = rows.y; y + 28 <= rows.bottom(); y += 28)
      seen.indexesListed += e2e::darkPixels(d, {rows.x, y, rows.w - 20, 28}) > 20;
  }
  for (const auto& sp : doc->AllGroupView->content().objects()->spList) {
    auto row = cast<trovViewObject>(sp);
    auto index = row ? cast<trovGroupView>(row->cocoonedView) : nullptr;
    if (!index) continue;
    ++seen.indexes;
    for (const auto& page : index->content().objects()->spList)
      seen.pages += cast<trovViewObject>(page) != nullptr;
  }
  return seen;
}

// The blank study document: a project, with one empty index.
void expectBlank(Session& s, const String& where) {
  SCOPED_TRACE(where);
  s.look("blank-" + where + "-" + (s.french() ? "French" : "English"));
  const Shown seen = shownBy(s);
  EXPECT_EQ(seen.workKind, s.say("Project", "Projet"));
  EXPECT_EQ(seen.indexesListed, 1);
  EXPECT_EQ(seen.indexes, 1u);
  EXPECT_EQ(seen.pages, 0u);
}

using e2e::frontPlanner;
using e2e::newPlanner;
using e2e::worksOf;

// The work's file icon clicked: its study document opens in front.
void openDocumentOf(Session& s, const Ref<trovSchoolwork>& work) {
  auto& d = s.driver();
  s.runUntilIdle();
  const uiSprite* icon = work->btnFileOpener.get();
  const uiDriver::Found opener =
      d.find([&](const Ref<uiSprite>& sp) { return sp.get() == icon; }, "the file icon");
  ASSERT_TRUE(opener) << e2e::describe(d);
  const size_t windows = s.windowCount();
  d.click(opener);
  s.runUntilIdle();
  ASSERT_EQ(s.windowCount(), windows + 1);
  ASSERT_FALSE(frontPlanner(s));
}
}  // namespace

TEST_P(BlankStart, TheStartUpDocumentIsABlankStudyDocument) {
  Session s(GetParam(), {}, kInstalled);
  ASSERT_TRUE(s.appFolder()->Child(s.say("KB.vyx", "BdeC.vyx"))->Exists());
  ASSERT_EQ(s.windowCount(), 1u);
  EXPECT_EQ(s.frontWindow()->Title(), s.say("Untitled-1", "Sans titre 1"));
  expectBlank(s, "start-up");
}

TEST_P(BlankStart, TheNewDocumentDialogsBlankChoiceGivesABlankDocument) {
  Session s(GetParam(), {}, kInstalled);
  s.playDialog(blankChoice(s));
  ASSERT_TRUE(s.choose({s.say("File", "Fichier"), s.say("New Document", "Nouveau document")}));
  EXPECT_EQ(s.dialogsPlayed(), 1);
  ASSERT_EQ(s.windowCount(), 2u);
  EXPECT_EQ(s.frontWindow()->Title(), s.say("Untitled-2", "Sans titre 2"));
  expectBlank(s, "blank-choice");
}

TEST_P(BlankStart, APlannersSchoolWorkWithoutATemplateOpensABlankDocument) {
  Session s(GetParam(), {}, kInstalled);
  Ref<trovAgendaDocument> planner = newPlanner(s);
  ASSERT_TRUE(planner);
  // The new school work from the new-document dialog's blank choice: no template.
  s.playDialog(blankChoice(s));
  s.choose({s.say("File", "Fichier"), s.say("New Document", "Nouveau document")});
  const auto works = worksOf(planner);
  ASSERT_EQ(works.size(), 1u);
  ASSERT_FALSE(works[0]->templateFile);
  openDocumentOf(s, works[0]);
  expectBlank(s, "school-work");
}

TEST_P(BlankStart, ASubjectsKnowledgeBaseFromThePlannerCopiesTheTemplate) {
  Session s(GetParam(), {}, kInstalled);
  Ref<trovAgendaDocument> planner = newPlanner(s);
  ASSERT_TRUE(planner);
  auto& d = s.driver();
  // "Work in..." a subject: its item on the planner, with the dates proposed.
  d.click(d.byTip(s.say("Work in...", "Travailler en...")));
  s.runUntilIdle();
  std::vector<uiDriver::Found> subjects;
  for (const auto& f : d.sprites())
    if (cast<menuPopupText>(f.sprite)) subjects.push_back(f);
  ASSERT_FALSE(subjects.empty()) << e2e::describe(d);
  s.playDialog([](uiDriver::Driver& dialog) { dialog.click(dialog.byCommand("OK")); });
  d.click(subjects[0]);
  s.runUntilIdle();
  const auto works = worksOf(planner);
  ASSERT_EQ(works.size(), 1u);
  ASSERT_TRUE(works[0]->isKB());
  ASSERT_FALSE(planner->agendaView->knowledgeBases->fileAT(works[0]->getKB()));
  openDocumentOf(s, works[0]);
  s.look("knowledge-base-" + e2e::editionName(GetParam()));
  // The knowledge base: its subjects' ten indexes, the panel showing as many as it has room for.
  const Shown seen = shownBy(s);
  EXPECT_EQ(seen.workKind, s.say("Knowledge Base", "Base de connaissances"));
  EXPECT_EQ(seen.indexes, 10u);
  EXPECT_GE(seen.indexesListed, 5);
}

INSTANTIATE_TEST_SUITE_P(Pupil, BlankStart, ::testing::Values(Edition::English, Edition::French),
                         e2e::editionParamName);
