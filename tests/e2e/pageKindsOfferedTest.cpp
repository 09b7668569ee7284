// The page kinds a pupil is offered, in both editions: an index's quick buttons and the add-page dialog's
// blank pages offer diagrams, cards and questions but none of the three scale kinds, whose pages show
// nothing yet; and a study document that already holds a page of each scale kind opens, shows them, and
// saves and reopens them with their records as they were.
#include <gtest/gtest.h>

#include <QWidget>
#include <map>

#include "canvas/uiCanvas.h"
#include "e2e/e2eSupport.h"
#include "foundation/generalUtils.h"
#include "framework/documents/documentPreferredType.h"
#include "framework/documents/qelDocWindow.h"
#include "framework/documents/qelFile.h"
#include "graphics/textMetrics.h"
#include "menus/btnPopMenu.h"
#include "platform/DrawnTexts.h"
#include "platform/Strings.h"
#include "scales/trovNumericView.h"
#include "scales/trovSegmentView.h"
#include "scales/trovTimeView.h"
#include "store/ddDepot.h"
#include "store/ddID.h"
#include "store/pClassID.h"
#include "study/chrome/trovInterface.h"
#include "study/document/trovDocument.h"
#include "study/pages/trovGroupView.h"
#include "study/pages/trovViewObject.h"
#include "support/recordRows.h"
#include "support/testSupport.h"
#include "tools/buttons/btnQuickNewPages.h"
#include "tools/rollOverDisplay.h"

using appSession::Edition;
using appSession::Session;
using e2e::spriteOf;
using e2e::studyOf;

// A named namespace: the test files of a folder are compiled together.
namespace kindsOffered {
class PageKindsOffered : public ::testing::TestWithParam<Edition> {
  const e2e::TodayIs today_{e2e::sessionDay};
};

const char* const scaleKinds[] = {"dlSH", "dlSN", "dlSZ"};

// The texts one full drawing of the canvas shows, those of the lists drawn off the canvas first included.
std::vector<String> textsShown(uiDriver::Driver& d) {
  std::vector<String> all;
  auto before = drawnTexts::watch([&](const DrawnText& t) {
    if (t.right > t.left) all.push_back(t.text);
  });
  d.redraw();
  drawnTexts::watch(before);
  return all;
}

bool anyContains(const std::vector<String>& texts, const String& part) {
  for (const String& t : texts)
    if (t.find(part) != String::npos) return true;
  return false;
}

// What names a scale kind to the pupil: its label and its description, from the translation table.
std::vector<String> scaleNames() {
  return {generalUtils::MU("dlSH"),    generalUtils::MU("dlSN"),    generalUtils::MU("dlSZ"),
          generalUtils::MU("zn 002a"), generalUtils::MU("zn 002b"), generalUtils::MU("zn 002c")};
}

// The sub-index the Content Pages tab opens, shown.
Ref<trovGroupView> openContentPages(Session& s, uiDriver::Driver& d) {
  d.click(d.byTip(s.say("Content Pages", "Pages de contenu")));
  s.runUntilIdle();
  Ref<trovDocument> doc = studyOf(s);
  auto index = cast<trovGroupView>(s.canvas()->theWorld);
  return index && doc && index != doc->AllGroupView ? index : nullptr;
}

// The Content Pages index shown in a window 800 pixels wide.
Ref<trovGroupView> openContentPagesEightHundredWide(Session& s, uiDriver::Driver& d) {
  Ref<trovGroupView> index = openContentPages(s, d);
  QWidget* window = s.canvasWidget()->window();
  window->resize(800, window->height());
  s.runUntilIdle();
  return index;
}

Ref<ddDepot> readStore(const Ref<FolderItem>& file) {
  auto store = make<ddDepot>();
  auto f = make<qelFile>(documentPreferredType[0]);
  EXPECT_TRUE(f->open(file, store));
  EXPECT_GT(f->read(), 0);
  f->close();
  return store;
}

bool isScaleOfKind(const Ref<trovView>& page, const String& kind) {
  if (sameText(kind, "dlSH")) return cast<trovTimeView>(page) != nullptr;
  if (sameText(kind, "dlSN")) return cast<trovNumericView>(page) != nullptr;
  return cast<trovSegmentView>(page) != nullptr;
}

// The kind of the page object's page; empty without one.
String kindOf(const Ref<trovViewObject>& o) {
  Ref<pClassID> code = o ? o->myKind() : nullptr;
  return code ? code->k4 : String();
}

TEST_P(PageKindsOffered, TheQuickButtonsAndTheAddPageDialogOfferTheScaleKinds) {
  Session s(GetParam());
  auto& d = s.driver();
  Ref<trovGroupView> index = openContentPages(s, d);
  ASSERT_TRUE(index);

  // The quick buttons beside the catalog: diagram, card, the timeline button with its menu of the three
  // scale kinds, question and the chooser.
  for (const char* command : {"dlDG", "dIRC", "dlSH", "dIQA", "choose"})
    EXPECT_TRUE(d.byCommand(command)) << command;
  EXPECT_FALSE(e2e::noneOfKind<btnPopMenu>(d));
  // Each button shows the picture of its own kind: the question button is not given the timeline's.
  for (const auto& [command, number] :
       std::vector<std::pair<String, Integer>>{{"dlDG", 1}, {"dIRC", 2}, {"dIQA", 4}, {"choose", 5}}) {
    auto button = cast<btnQuickNewPages>(d.byCommand(command).sprite);
    ASSERT_TRUE(button) << command;
    EXPECT_EQ(button->number, number) << command;
  }
  // The buttons offered still make their pages.
  const size_t before = index->content().objects()->spList.size();
  d.click(d.byCommand("dIQA"));
  s.runUntilIdle();
  ASSERT_EQ(index->content().objects()->spList.size(), before + 1);

  // The add-page dialog from the zone bar's new-page button, on its blank pages.
  s.playDialog([&](uiDriver::Driver& dialog) {
    dialog.redraw();
    // The blank pages' button is the lowest of the ways.
    uiDriver::Found blankWay;
    for (const auto& f : dialog.sprites())
      if (uiDriver::textsOf(f.sprite).command == "big" && (!blankWay || f.bounds.y > blankWay.bounds.y))
        blankWay = f;
    ASSERT_TRUE(blankWay) << e2e::describe(dialog);
    dialog.click(blankWay);
    const std::vector<String> blank = textsShown(dialog);
    for (const char* key : {"zn 003", "zn 001", "zn 004"})
      EXPECT_TRUE(anyContains(blank, generalUtils::MU(key))) << generalUtils::MU(key);
    for (const String& name : scaleNames()) EXPECT_TRUE(anyContains(blank, name)) << name;
    testSupport::saveLook(dialog.canvas()->bufferView,
                          "offered-blank-pages-" + e2e::editionName(GetParam()) + ".png");
    dialog.key("Escape");
  });
  d.click(d.byTip(s.say("New page", "Nouvelle page")));
  s.runUntilIdle();
  EXPECT_EQ(s.dialogsPlayed(), 1);
  EXPECT_EQ(index->content().objects()->spList.size(), before + 1);
}

// In a window 800 pixels wide the index's quick buttons all stand inside the page area, whole, and the
// pointer resting on each shows its tip level with it.
TEST_P(PageKindsOffered, TheQuickButtonsFitAWindowEightHundredPixelsWideAndTellWhatTheyAdd) {
  Session s(GetParam());
  auto& d = s.driver();
  Ref<trovGroupView> index = openContentPagesEightHundredWide(s, d);
  ASSERT_TRUE(index);
  d.redraw();
  ASSERT_EQ(s.canvas()->Width(), 800);
  const Integer right = 800 - index->interfaceRightWidth;
  const std::vector<std::pair<String, String>> tips = {{"dlDG", s.say("Diagram", "Diagramme")},
                                                       {"dIRC", s.say("Card", "Fiche")},
                                                       {"dIQA", s.say("Question", "Question")},
                                                       {"choose", s.say("New page", "Nouvelle page")}};
  for (const auto& [command, text] : tips) {
    SCOPED_TRACE(command);
    d.redraw();
    const uiDriver::Found button = d.byCommand(command);
    ASSERT_TRUE(cast<btnQuickNewPages>(button.sprite));
    const uiDriver::Box box = button.bounds;
    EXPECT_LE(box.right(), right);
    EXPECT_GE(box.w, 60) << "cut at the page's edge";
    d.moveTo(box.centreX(), box.centreY());
    d.wait(1000);
    auto tip = cast<rollOverDisplay>(s.canvas()->theRollOver);
    ASSERT_TRUE(tip);
    EXPECT_NE(tip->mode, 0);
    ASSERT_TRUE(tip->metrics);
    EXPECT_EQ(tip->metrics->tData, text);
    EXPECT_GT(tip->loc->y, box.y) << "level with the button";
    EXPECT_LT(tip->loc->y, box.bottom()) << "level with the button";
    EXPECT_GT(e2e::darkPixels(d, {Integer(tip->loc->x), Integer(tip->loc->y) - 12, tip->metrics->width, 14}),
              0);
    // The pointer leaves: the tip goes.
    d.moveTo(20, box.centreY());
    d.wait(3000);
    EXPECT_FALSE(s.canvas()->theRollOver && cast<rollOverDisplay>(s.canvas()->theRollOver)->mode != 0);
  }
}

// With the folder panel open beside the page, too, in a window 800 pixels wide.
TEST_P(PageKindsOffered, TheQuickButtonsFitBesideTheFolderPanelAtEightHundredPixels) {
  Session s(GetParam());
  auto& d = s.driver();
  Ref<trovGroupView> index = openContentPagesEightHundredWide(s, d);
  ASSERT_TRUE(index);
  d.click(d.byTip(s.say("Browse Content Pages", "Naviguer dans les pages de contenu")));
  s.runUntilIdle();
  d.redraw();
  ASSERT_GT(index->interfaceLeftWidth, 0) << "the folder panel is open";
  const Integer right = 800 - index->interfaceRightWidth;
  for (const char* command : {"dlDG", "dIRC", "dIQA", "choose"}) {
    SCOPED_TRACE(command);
    const uiDriver::Found button = d.byCommand(command);
    ASSERT_TRUE(button);
    EXPECT_LE(button.bounds.right(), right);
    EXPECT_GE(button.bounds.w, 60) << "cut at the page's edge";
  }
}

TEST_P(PageKindsOffered, ADocumentHoldingScalePagesOpensShowsThemAndKeepsTheirRecords) {
  Session s(GetParam());
  auto& d = s.driver();
  Ref<trovGroupView> index = openContentPages(s, d);
  ASSERT_TRUE(index);
  Ref<trovDocument> doc = studyOf(s);
  // A page of each scale kind, made by the program's page factory as a document of an earlier version
  // holds them.
  for (const char* kind : scaleKinds) {
    auto o = trovViewObject::create(make<pClassID>(kind), index->groupClassID);
    o->prepareCreation(doc->nextNumber(kind));
    index->contentObjectInsert(o, -1);
    index->contentPostProcessing({o}, true);
    ASSERT_TRUE(isScaleOfKind(o->cocoonedView, kind)) << kind;
  }
  s.runUntilIdle();

  const String name = s.say("scales", "échelles");
  s.dialogs().files.push_back(s.inHome(name + ".vyx"));
  ASSERT_TRUE(s.choose({s.say("File", "Fichier"), s.say("Save as...", "Enregistrer sous...")}));
  ASSERT_TRUE(s.inHome(name + ".vyx")->Exists());
  std::map<String, std::pair<Integer, std::vector<String>>> saved;
  {
    Ref<ddDepot> store = readStore(s.inHome(name + ".vyx"));
    for (const auto& sprite : index->content().objects()->spList) {
      auto o = cast<trovViewObject>(sprite);
      const String kind = kindOf(o);
      if (!o || !o->cocoonedView || !isScaleOfKind(o->cocoonedView, kind) ||
          !(sameText(kind, "dlSH") || sameText(kind, "dlSN") || sameText(kind, "dlSZ")))
        continue;
      const Integer id = o->cocoonedView->pID();
      saved[kind] = {id, testSupport::recordRows(store, id)};
      EXPECT_FALSE(saved[kind].second.empty()) << kind;
    }
  }
  ASSERT_EQ(saved.size(), 3u);

  // A second document keeps a window with menus while the first is closed.
  s.playDialog([&](uiDriver::Driver& dialog) {
    dialog.type("2027/01/15");
    dialog.click(dialog.byLabel("OK"));
  });
  ASSERT_TRUE(s.choose({s.say("File", "Fichier"), s.say("New Document", "Nouveau document")}));
  ASSERT_EQ(s.windowCount(), 2u);
  ASSERT_TRUE(s.choose({s.say("Window", "Fenêtre"), name}));
  ASSERT_EQ(s.frontWindow()->Title(), name);
  ASSERT_TRUE(s.choose({s.say("File", "Fichier"), s.say("Close", "Fermer")}));
  ASSERT_EQ(s.windowCount(), 1u);

  // Opened again from the file: each scale page is listed, and shows when its row is opened.
  s.dialogs().files.push_back(s.inHome(name + ".vyx"));
  ASSERT_TRUE(s.choose({s.say("File", "Fichier"), s.say("Open", "Ouvrir")}));
  ASSERT_EQ(s.windowCount(), 2u);
  ASSERT_TRUE(studyOf(s));
  ASSERT_EQ(s.frontWindow()->Title(), name);
  auto& r = s.driver();
  Ref<trovGroupView> reopened = openContentPages(s, r);
  ASSERT_TRUE(reopened);
  Integer shown = 0;
  for (const auto& [kind, record] : saved) {
    SCOPED_TRACE(kind);
    Ref<trovViewObject> row;
    for (const auto& sprite : reopened->content().objects()->spList)
      if (auto o = cast<trovViewObject>(sprite); o && o->insideID() == record.first) row = o;
    ASSERT_TRUE(row);
    EXPECT_TRUE(isScaleOfKind(row->cocoonedView, kind));
    r.doubleClick(spriteOf(r, row));
    s.runUntilIdle();
    EXPECT_EQ(s.canvas()->theWorld, Ref<uiLayer>(row->cocoonedView));
    shown += s.canvas()->theWorld == Ref<uiLayer>(row->cocoonedView);
    s.look("offered-scale-page-" + kind + "-" + e2e::editionName(GetParam()));
    r.click(r.byTip(s.say("Up to index", "Monter à l'index")));
    s.runUntilIdle();
  }
  EXPECT_EQ(shown, 3);

  // Saved again and read back: the scale pages' records are those first saved.
  const String again = name + "-2";
  s.dialogs().files.push_back(s.inHome(again + ".vyx"));
  ASSERT_TRUE(s.choose({s.say("File", "Fichier"), s.say("Save as...", "Enregistrer sous...")}));
  Ref<ddDepot> store = readStore(s.inHome(again + ".vyx"));
  for (const auto& [kind, record] : saved)
    EXPECT_EQ(testSupport::recordRows(store, record.first), record.second) << kind;
}

INSTANTIATE_TEST_SUITE_P(Pupil, PageKindsOffered, ::testing::Values(Edition::English, Edition::French),
                         e2e::editionParamName);

}  // namespace kindsOffered
