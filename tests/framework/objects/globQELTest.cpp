// The framework layer's module: its message table, the paint-style factory, identifier lists, bounds of
// object lists and the style commands of the Format menu.

#include <gtest/gtest.h>

#include "editing/uiEditUtils.h"
#include "foundation/generalUtils.h"
#include "foundation/traceCapture.h"
#include "framework/objects/globQEL.h"
#include "framework/objects/objectSupport.h"
#include "graphics/bGraphics.h"
#include "platform/Application.h"
#include "store/pPaintStyle.h"
#include "store/storedValueSupport.h"
#include "support/testSupport.h"

using objectTest::thing;

namespace {
// Registers the framework layer's messages for the test; the tables and the language are put back after.
struct Messages {
  testSupport::Restore<Ref<someParams>> query{globQEL::globStyleQuery};
  Messages() { globQEL::init(); }
  static String in(Integer language, const String& key) { return generalUtils::MU(key, language); }
};

// Every key of the framework layer, in the order the table registers them ("init02" twice).
const std::vector<String> frameworkKeys = {
    "errEXPORT:PICT=NIL", "errEXPORT:HTML=EMPTY", "errEXPORT:TEXT=EMPTY", "libError", "mustQuit",
    "shouldSave", "revert1", "init01", "init02", "init02", "init03", "init04", "LAYBTNsetup", "LAYBTNprint",
    "MESSshouldsave", "MESSshouldsave2", "exHtml", "exTxt", "exPNG", "exportProgress01", "noDocMenu",
    "noRecentMenu", "docOpen", "docRead", "docRebuild", "docWrite", "docSave", "docNotFound",
    "PDFFolderNotFound", "dlogNotFound", "dlogNotZIBDoc", "quitMac", "quitWindows", "closeDocNoSave",
    "saveScreenShot", "copyScreenShot", "splashScreen", "progressScreen", "wordCountScreen", "docScreen",
    "bYes", "bNotNow", "wantToUpApp1", "wantToUpApp2", "wantToUpApp2b", "wantToUpApp3", "wantToUpApp4",
    "wantToUpApp5", "noNetwork", "docV>appV", "currentVersion", "prob&instab", "ERRORSAVE", "docV<appV",
    "asTemplate", "fileWebNotFound", "couldNotConnect", "dlFile", "done", "Untitled-", "B annul", "B inser",
    "B copie", "B index", "undo", "redo", "undoRemOne", "undoRem", "undoObj", "undoAddOne", "undoAdd",
    "undoObj?", "undoObCut", "undoObDup", "undoObPas", "undoObCle", "undoObDrag", "undoCut", "undoPas",
    "undoDel", "undoSty", "undoRep", "undoTyp", "undoImaEdit", "undoImaCut", "undoImaPas", "undoImaDel",
    "undoNewFld", "undoNewRec", "undoNewNot", "undoLayoutInfo", "undoLayout", "undoLayout2",
    "undoLayoutImage", "INDEX", "prZon", "prPg", "prOf", "printing", "printedPages", "printedOf",
    "prTooMany1", "prTooMany2", "tplLABEL", "tplVALUE", "ro text", "ro select", "ro rec", "ro fld", "ro note",
    "ro undo", "ro redo", "ro cut", "ro copy", "ro paste", "ro del", "ro print", "ro param", "ro nav",
    "ro cent", "ro zoom", "ro textstyle", "bNew", "bOpen", "bClose", "bQuit", "bRevert", "bCancel", "bSave",
    "BOITUN",
    // The two buttons of the newer-version question.
    "Continuer", "Annuler",
    // The workshop's target band label, random-draw tip and missing-decks message.
    "dsMire", "ro haz", "hazMissing",
    // The writing workshop's section labels, steps, task menu, default tasks and task button.
    "zon1", "zon2", "zon3", "zon4", "zon5", "zon6", "zon7", "zon8", "zon9", "WP1", "WP2", "WP3", "WP4", "WP5",
    "WP6", "WPMENU1", "WPMENU2", "WPMENU3", "WPMENU4", "WPMENU5", "WPMENU6", "wp1-1", "wp1-2", "wp1-3",
    "wp2-1", "wp3-1", "wp3-2", "wp4-1", "wp5-1", "wp5-2", "wp6-1", "ro recMenu",
    // The headers and group tabs of the workshop's list pages.
    "zon3a", "zon3b", "zon3c", "zon4a", "zon4b",
    // The story plan's zone names, new-item undo and plan-item tool tip.
    "planZone1", "planZone2", "planZone3", "planZone4", "planZone5", "undoNewEla", "ro elas+",
    // The manuscript's style menu and button, and the paragraph-styles dialog.
    "menuStyl1", "menuStyl2", "menuStyl3", "menuStyl4", "menuStyl5", "ro styleMenu", "StyDia0", "StyDia1",
    "StyDia2", "Font:", "Size:", "Left:", "Right:", "First Line:", "Before:", "After:", "Leading:", "Bold",
    "Italic", "left", "centered", "right", "Modify Style:", "LOOK", "ALIGNMENT", "SPACING",
    "Chapter:", "Excerpt:", "Text:",
    // The random card draw.
    "errHAZ", "HazSECT0", "HazSECT1", "HazSECT2", "HazSECT3", "Haz1-1", "Haz1-2", "Haz1-3", "Haz1-4",
    "Haz1-5", "Haz2-1", "Haz2-2", "Haz2-3", "Haz3-1", "Haz3-2", "Haz3-3", "Haz3-4",
    // The manuscript's elasticker undo names.
    "delElas1", "delElas2", "undoApplEla",
    // The booklet's strip of controls and its messages.
    "LAYBTNima", "LAYcov", "LAYback", "LAYall", "LAYro", "LAYrv", "LAYvo", "pg/sh", "pgs/sh", "LAYoups1",
    "LAYoups2", "LAYoups3", "LAYoups4.0", "LAYoups4.1", "LAYoups4.3",
    // The booklet's count line and the message before the verso pass.
    "LAYtot", "pg", "sh", "printPrepare1", "printPrepare2", "printPrepare3",
    // The manuscript toolbar's tips and the linking words' notice.
    "ro elas?", "ro morel", "petitEx", "changedOnDisk1", "changedOnDisk2", "bSaveAsOther", "bOverwrite",
    // The offer of recovery copies at start, its lines, a recovered document's title and the offer's buttons.
    "recoveryAsk", "recoveryDamaged", "recoveryUnreadable", "recoveryNeverSaved", "recoveryUnsavedWork",
    "recoveryCopyOf", "recoveredTitle", "bRestore", "bDiscard", "bLater",
    // Recovery copies that cannot be kept: the notice, and its causes.
    "recoveryCannotKeep", "recoveryKeepTrying", "recoveryCauseFull", "recoveryCauseReadOnly",
    "recoveryCauseDenied", "recoveryCauseNoFolder", "recoveryCauseTooBig", "recoveryCauseFailing",
    "recoveryCauseOther"};
}  // namespace

TEST(FrameworkMessages, EveryKeyHasATextInBothLanguages) {
  Messages messages;
  const auto& table = globQEL::messageTable();
  ASSERT_EQ(table.size(), frameworkKeys.size());
  for (size_t i = 0; i < table.size(); ++i) EXPECT_EQ(table[i].key, frameworkKeys[i]) << "entry " << i;
  // 126 keys of which "init02" twice, the two buttons, the band, tip and message, the workshop's 32, its
  // list pages' 5, its story plan's 7, its manuscript styles' 29, the random draw's 17, the
  // elastickers' 3, the booklet's controls' 15, its covers' and printing's 6 and the manuscript
  // toolbar's 3, the 4 of the question before writing over a file changed on the disk, the print
  // progress's 3, the recovery copies' 10 and the 9 of copies that cannot be kept.
  EXPECT_EQ(frameworkKeys.size(),
            127u + 2u + 3u + 32u + 5u + 7u + 29u + 17u + 3u + 15u + 6u + 3u + 4u + 3u + 10u + 9u);
  for (const String& key : frameworkKeys) {
    SCOPED_TRACE(key);
    for (Integer language : {0, 1}) {
      EXPECT_TRUE(generalUtils::MUdictionary(language)->HasKey(key));
      EXPECT_FALSE(Messages::in(language, key).empty());
    }
  }
}

TEST(FrameworkMessages, LookupsAnswerTheRegisteredTexts) {
  Messages messages;
  struct Case {
    const char* key;
    const char* english;
    const char* french;
  };
  const std::vector<Case> cases = {
      {"Undo", "Undo ", "Annuler "},
      {"init02", "Loading Libraries", "Chargement des librairies"},
      {"Untitled-", "Untitled-", "Sans titre "},
      {"INDEX", "INDEX", "INDEX"},
      {"MESSshouldSave", " has been modified. Do you want to save?",
       " a été modifié. Voulez-vous l'enregistrer\u00A0?"},
      {"MESSSHOULDSAVE2", "You can also close the document without saving",
       "Vous pouvez aussi fermer le document sans enregistrer."},
      {"exPng", "Exporting to PNG image format", "Exporter au format d'image PNG"},
      {"DocSave", "Saving [", "Sauvegarde de ["},
      {"docV>appV", "This document was created by a newer version!",
       "Ce document a été créé par une version plus récente\u00A0!"},
      {"docV<appV", "This document was created by an older version.",
       "Ce document a été créé par une version plus ancienne."},
      {"Continuer", "Continue", "Continuer"},
      {"Annuler", "Cancel", "Annuler"},
      {"undoObj?", " Object(s)", " objet(s)"},
      {"BOITUN", "ico BOITUN", "ico GRITSO"},
      {"saveScreenShot", "Screenshot saved into file: ", "Screenshot saved into file: "},
      {"docScreen", "Untitled", "Untitled"},
      {"bRestore", "Restore", "Restaurer"},
      {"bDiscard", "Discard", "Abandonner"},
      {"bLater", "Later", "Plus tard"},
      {"recoveredTitle", " (recovered)", " (récupéré)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(Messages::in(0, c.key), c.english);
    EXPECT_EQ(Messages::in(1, c.key), c.french);
  }
  for (const char* key : {"saveScreenShot", "copyScreenShot", "splashScreen", "docScreen"})
    EXPECT_EQ(Messages::in(0, key), Messages::in(1, key)) << key;
  generalUtils::theApplicationLanguage = 1;
  EXPECT_EQ(generalUtils::MU("redo"), "Rétablir ");
}

TEST(FrameworkModule, ThePaintStyleFactoryIsRegistered) {
  storeTest::FactoriesGuard registry;
  testSupport::Restore<Integer> code{globQEL::TYP_paintStyle};
  globQEL::initPaintPersistent();
  EXPECT_EQ(globQEL::TYP_paintStyle, generalUtils::codeFour2int("pntS"));
  auto made = storedValues::as<pPaintStyle>(
      ddFIleUtils::ddCreateInstanceFrom(Ref<ddDepot>(), globQEL::TYP_paintStyle));
  ASSERT_TRUE(made);
  EXPECT_EQ(made->lineSize, 1);
  EXPECT_TRUE(made->drawColor && made->fillColor);
}

TEST(FrameworkModule, FillIDlistSkipsWhatIsNotAStoredObject) {
  storedValues::Factories factories;
  auto store = make<ddDepot>();
  auto list = make<qelList>();
  auto first = thing("first"), loose = thing("loose"), last = thing("last");
  first->setPID(store->asID("first"));
  last->setPID(store->asID("last"));
  for (const Ref<uiSprite>& s :
       {Ref<uiSprite>(first), Ref<uiSprite>(make<uiSprite>()), Ref<uiSprite>(loose), Ref<uiSprite>(last)})
    list->add(s);
  auto ids = make<ddArray>();
  ids->aPRIV = {42, 43};
  globQEL::fillIDlist(ids, list, false);
  EXPECT_EQ(ids->aPRIV, (std::vector<Integer>{first->pID()->no, last->pID()->no}));
  globQEL::fillIDlist(ids, list, true);
  EXPECT_EQ(ids->aPRIV, (std::vector<Integer>{first->pID()->no, 0, last->pID()->no}));
  globQEL::fillIDlist(ids, make<qelList>(), true);
  EXPECT_TRUE(ids->aPRIV.empty());
}

TEST(FrameworkModule, MinBoundsHoldEveryObject) {
  auto list = make<qelList>();
  auto empty = globQEL::getMinBoundsOf(list);
  EXPECT_FALSE(empty->unDef);
  EXPECT_EQ(empty->toStr(), make<bRect>(0, 0, 0, 0)->toStr());

  auto a = thing("a");
  a->bounds = make<bRect>(10, 20, 30, 40);
  list->add(a);
  EXPECT_EQ(globQEL::getMinBoundsOf(list)->toStr(), a->bounds->toStr());

  auto b = thing("b");
  b->bounds = make<bRect>(-5, 50, 10, 20);
  list->add(b);
  list->add(thing("no bounds"));
  EXPECT_EQ(globQEL::getMinBoundsOf(list)->toStr(), make<bRect>(-5, 20, 45, 50)->toStr());
}

TEST(FrameworkModule, AStyleToggleAppliedTwiceReturnsToTheStart) {
  Messages messages;
  objectTest::PageStage page;
  auto word = make<objectTest::Styled>();
  page.select(word);

  globQEL::toggleSomeStyle(page.ev, "bold");
  EXPECT_TRUE(word->own->thisAsBoolean("bold"));
  page.view->draw(page.ev, make<bGraphics>(), nullptr);  // a redraw reads the style of the selection again
  globQEL::toggleSomeStyle(page.ev, "bold");
  EXPECT_TRUE(word->own->HasKey("bold"));
  EXPECT_FALSE(word->own->thisAsBoolean("bold"));
  EXPECT_FALSE(word->own->HasKey("italic"));

  // Plain text sets all three off, absent or not, and applies the view's other entries unchanged.
  word->own->setValue("italic", true);
  word->dontQuestion = true;
  page.view->draw(page.ev, make<bGraphics>(), nullptr);
  globQEL::toggleNoStyle(page.ev);
  for (const char* key : {"bold", "italic", "underline"}) {
    EXPECT_TRUE(word->own->HasKey(key)) << key;
    EXPECT_FALSE(word->own->thisAsBoolean(key)) << key;
  }
  EXPECT_TRUE(globQEL::globStyleQuery->thisAsBoolean("dontQuestion"));
  EXPECT_TRUE(word->dontQuestion);

  // A window that shows no page view: nothing happens.
  page.canvas->theWorld = make<uiLayer>();
  globQEL::toggleSomeStyle(page.ev, "bold");
  globQEL::toggleNoStyle(page.ev);
  globQEL::toggleSomeStyle(nullptr, "bold");
  EXPECT_FALSE(word->own->thisAsBoolean("bold"));
}

TEST(FrameworkModule, CopyThenPasteStyle) {
  // An application of the test's own, so that the clipboard the test makes goes with it.
  int argc = 1;
  char name[5] = "test";
  char* argv[2] = {name, nullptr};
  Application app{argc, argv};
  Messages messages;
  objectTest::PageStage from, to;
  auto source = make<objectTest::Styled>();
  source->own->setValue("underline", true);
  source->paintInfo = make<paintStyle>();
  source->paintInfo->lineSize = 4;
  from.select(source);
  auto target = make<objectTest::Styled>();
  target->paintInfo = make<paintStyle>();
  to.select(target);

  auto clip = uiEditUtils::theClipboard();
  clip->cObj = {Variant(thing("copied"))};
  clip->cString = "copied text";
  globQEL::clipCopyStyle(from.ev, from.view);
  EXPECT_TRUE(clip->cObj.empty());
  EXPECT_TRUE(clip->cString.empty());
  ASSERT_TRUE(clip->cStyle);
  EXPECT_EQ(clip->cViewCode, from.view->codeOfView());

  globQEL::clipPasteStyle(to.ev, to.view);
  EXPECT_TRUE(target->own->thisAsBoolean("underline"));
  EXPECT_EQ(target->paintInfo->lineSize, 4);
  // The clipboard keeps the style: it pastes again.
  target->paintInfo->lineSize = 1;
  target->own->Clear();
  globQEL::clipPasteStyle(to.ev, to.view);
  EXPECT_TRUE(target->own->thisAsBoolean("underline"));
  EXPECT_EQ(target->paintInfo->lineSize, 4);

  // With no copied style only a trace line is written.
  clip->open();
  TraceCapture traces;
  target->own->Clear();
  globQEL::clipPasteStyle(to.ev, to.view);
  EXPECT_TRUE(traces.has("editPasteStyle .. theClipboard.cStyle=NIL"));
  EXPECT_FALSE(target->own->HasKey("underline"));
}
