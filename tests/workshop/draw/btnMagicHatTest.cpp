// The magic-hat button: its face and tip, the message while no card decks are installed, and its silence
// in a document that has no random-draw dialog.

#include <gtest/gtest.h>

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "foundation/generalUtils.h"
#include "graphics/textMetrics.h"
#include "platform/FolderItem.h"
#include "support/scriptedResponder.h"
#include "support/testSupport.h"
#include "tools/rollOverDisplay.h"
#include "workshop/draw/btnMagicHat.h"
#include "workshop/lists/projSupport.h"

namespace {

class MagicHat : public projTest::ProjectCard {
 protected:
  testSupport::Restore<Ref<FolderItem>> folder{globPlix::hazardFolder, nullptr};
  ScriptedDialogs dialogs;
  Ref<btnMagicHat> hat;

  MagicHat() { btnMagicHat::showDialog = nullptr; }
  void SetUp() override {
    ProjectCard::SetUp();
    hat = make<btnMagicHat>(nullptr);
    one->enter();
  }
  // A press on the button and a release over what is given (the button itself: a click).
  void click(const Ref<uiEvent>& ev, const Ref<uiSprite>& releasedOver) {
    auto press = make<uiEvent>(ev->stage.lock());
    press->sp = hat;
    ASSERT_TRUE(hat->mouseDown(press));
    auto release = make<uiEvent>(ev->stage.lock());
    release->sp = releasedOver;
    hat->mouseUp(press, release);
  }
};

TEST_F(MagicHat, TheButtonIsTheRandomDrawToolWithItsTip) {
  auto display = make<rollOverDisplay>(make<textMetrics>(), 1, -1, 0, 0);
  auto b = make<btnMagicHat>(display);
  EXPECT_EQ(b->kind, "ico HAZARD");
  EXPECT_EQ(b->rollOverText, generalUtils::MU("ro haz"));
  EXPECT_NE(b->rollOverText, "ro haz");
  EXPECT_EQ(b->rollover, Ref<rollOverDisplayAble>(display));
  EXPECT_FALSE(b->canBeToggled);
  EXPECT_FALSE(b->resp.lock());
}

TEST_F(MagicHat, WithoutCardDecksAClickSaysSoInTheLanguageAndChangesNothing) {
  testSupport::Restore<Integer> language{generalUtils::theApplicationLanguage};
  for (Integer lang : {0, 1}) {
    generalUtils::theApplicationLanguage = lang;
    dialogs->asked.clear();
    one->card()->showRecord(Integer(2));
    click(one->ev, hat);
    ASSERT_EQ(dialogs->asked.size(), 1u) << lang;
    EXPECT_EQ(dialogs->asked[0].kind, "msgBox");
    EXPECT_EQ(dialogs->asked[0].message, generalUtils::MU("hazMissing", lang));
    EXPECT_EQ(one->canvas->theWorld, Ref<uiSprite>(one->card()));
    EXPECT_EQ(one->card()->currentRecord, one->record(2));
  }
  EXPECT_NE(generalUtils::MU("hazMissing", 0), generalUtils::MU("hazMissing", 1));
  // A press released elsewhere is no click. The presses start no series of clicks (their clock is 0): on a
  // clock a second on, the releases are not the quick ones that a tool button takes as a click wherever
  // they land, however early in the run the test comes.
  testSupport::ManualClock clock(1e6);
  dialogs->asked.clear();
  click(one->ev, make<uiSprite>());
  click(one->ev, nullptr);
  EXPECT_TRUE(dialogs->asked.empty());
}

TEST_F(MagicHat, OnlyADocumentWithADialogHasItShown) {
  globPlix::hazardFolder = make<FolderItem>("/nonexistent-decks");
  std::vector<std::pair<Ref<Object>, Ref<uiEvent>>> shown;
  btnMagicHat::showDialog = [&shown](const Ref<Object>& dialog, const Ref<uiEvent>& ev) {
    shown.push_back({dialog, ev});
  };
  // No dialog built: nothing at all.
  click(one->ev, hat);
  EXPECT_TRUE(shown.empty());
  // A canvas outside a document window: nothing either.
  auto loose = make<uiCanvas>();
  click(make<uiEvent>(loose), hat);
  EXPECT_TRUE(shown.empty());
  auto dialog = make<Object>();
  one->doc->hazPanel = dialog;
  click(one->ev, hat);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].first, dialog);
  EXPECT_EQ(shown[0].second->stage.lock(), one->canvas);
  // Until the dialog lends how it is shown, the button only traces.
  btnMagicHat::showDialog = nullptr;
  click(one->ev, hat);
  EXPECT_EQ(shown.size(), 1u);
  EXPECT_TRUE(dialogs->asked.empty());
  one->doc->hazPanel = nullptr;
}

}  // namespace
