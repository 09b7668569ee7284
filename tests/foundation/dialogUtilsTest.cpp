/*
 * Checks the questions of dialogUtils without showing a window. ScriptedDialogs presses the
 * buttons listed in advance and records every dialog asked, so a test first sets the buttons, then
 * calls a query function, then compares both the answer and the recorded texts. The texts come
 * from the MUdef table, in the language chosen by theApplicationLanguage, which the fixture sets
 * and puts back.
 */
#include <gtest/gtest.h>

#include "foundation/dialogUtils.h"
#include "foundation/generalUtils.h"
#include "support/scriptedResponder.h"

using namespace dialogUtils;

class Questions : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = generalUtils::theApplicationLanguage;
    // Language 0 picks the first text given to MUdef and 1 the second. The tests expect English
    // unless they change it.
    generalUtils::theApplicationLanguage = 0;
    using generalUtils::MUdef;
    // Registered under these spellings; looked up case-blind.
    MUdef("MESSshouldsave", " has been modified. Do you want to save?",
          " a été modifié. Voulez-vous l'enregistrer\u00A0?");
    MUdef("MESSshouldsave2", "You can also close the document without saving",
          "Vous pouvez aussi fermer le document sans enregistrer.");
    MUdef("bSave", "Save", "Enregistrer");
    MUdef("B annul", "Cancel", "Annuler");
    MUdef("bClose", "Close", "Fermer");
    MUdef("revert1", " is already open. Do you wish to open previous version?",
          " est déjà ouvert. Voulez-vous revenir à l'ancienne version\u00A0?");
    MUdef("bRevert", "Revert", "Revenir");
    MUdef("bCancel", "Cancel", "Annuler");
    MUdef("dlogNotFound", " not found. (May have been moved, renamed or deleted)",
          " est introuvable. (Il a pu être déplacé, renommé ou effacé)");
    MUdef("dlogNotZIBDoc", " is not a ZIB document (?)", " n'est pas un document ZIB (?)");
  }
  void TearDown() override { generalUtils::theApplicationLanguage = saved; }
  Integer saved = 1;
  ScriptedDialogs dialogs;
};

// An empty action caption becomes "OK", and an empty cancel or alternate caption hides its button.
TEST_F(Questions, GenericQuestionWithEveryCaptionEmptyHasOneOK) {
  dialogs->buttons = {DialogButton::Action};
  EXPECT_EQ(queryDialog("Message", "", "", "", ""), 1);
  ASSERT_EQ(dialogs->asked.size(), 1u);
  const auto& d = dialogs->asked[0].dialog;
  EXPECT_EQ(d.icon, 1);
  EXPECT_EQ(d.message, "Message");
  EXPECT_EQ(d.explanation, "");
  EXPECT_EQ(d.actionCaption, "OK");
  EXPECT_FALSE(d.cancelVisible);
  EXPECT_FALSE(d.alternateVisible);
}

// Action answers 1 and alternate 2. Cancel and closing without a button both answer 0, so a caller
// cannot tell these two apart.
TEST_F(Questions, GenericQuestionMapsEveryWayOfClosing) {
  struct Case {
    DialogButton pressed;
    Integer answer;
  };
  for (auto c : std::vector<Case>{{DialogButton::Action, 1},
                                  {DialogButton::Alternate, 2},
                                  {DialogButton::Cancel, 0},
                                  {DialogButton::None, 0}}) {
    // A fresh one-button script for each round, matching the single question asked in it.
    dialogs->buttons = {c.pressed};
    EXPECT_EQ(queryDialog("m", "e", "Go", "Stop", "Other"), c.answer);
  }
  const auto& d = dialogs->asked.back().dialog;
  EXPECT_EQ(d.explanation, "e");
  EXPECT_EQ(d.actionCaption, "Go");
  EXPECT_TRUE(d.cancelVisible);
  EXPECT_EQ(d.cancelCaption, "Stop");
  EXPECT_TRUE(d.alternateVisible);
  EXPECT_EQ(d.alternateCaption, "Other");
}

TEST_F(Questions, SaveBeforeClosing) {
  // One entry is used up by each question, in order, so the four calls below answer 1, 0, 2 and 0.
  dialogs->buttons = {DialogButton::Action, DialogButton::Cancel, DialogButton::Alternate,
                      DialogButton::None};
  EXPECT_EQ(queryDlogSave("Histoire"), 1);
  EXPECT_EQ(queryDlogSave("Histoire"), 0);
  EXPECT_EQ(queryDlogSave("Histoire"), 2);
  EXPECT_EQ(queryDlogSave("Histoire"), 0);
  const auto& d = dialogs->asked[0].dialog;
  // The name is put between quotes and joined directly to the registered text, which therefore has
  // to begin with its own space.
  EXPECT_EQ(d.message, "\"Histoire\" has been modified. Do you want to save?");
  EXPECT_EQ(d.explanation, "You can also close the document without saving");
  EXPECT_EQ(d.actionCaption, "Save");
  EXPECT_EQ(d.cancelCaption, "Cancel");
  EXPECT_TRUE(d.cancelVisible);
  EXPECT_EQ(d.alternateCaption, "Close");
  EXPECT_TRUE(d.alternateVisible);
}

// The language is read when the question is asked: the change made here, after the texts were
// registered, is enough to turn message and captions into French.
TEST_F(Questions, SaveBeforeClosingInFrench) {
  generalUtils::theApplicationLanguage = 1;
  dialogs->buttons = {DialogButton::Alternate};
  EXPECT_EQ(queryDlogSave("Histoire"), 2);
  const auto& d = dialogs->asked[0].dialog;
  EXPECT_EQ(d.message, "\"Histoire\" a été modifié. Voulez-vous l'enregistrer\u00A0?");
  EXPECT_EQ(d.actionCaption, "Enregistrer");
  EXPECT_EQ(d.alternateCaption, "Fermer");
}

// This question offers no alternate button, so its answers are just 1 to go back to the saved
// version and 0 to keep the open one.
TEST_F(Questions, RevertToTheSavedVersion) {
  dialogs->buttons = {DialogButton::Action, DialogButton::Cancel};
  EXPECT_EQ(queryDlogRevert("Notes"), 1);
  EXPECT_EQ(queryDlogRevert("Notes"), 0);
  const auto& d = dialogs->asked[0].dialog;
  EXPECT_EQ(d.message, "\"Notes\" is already open. Do you wish to open previous version?");
  EXPECT_EQ(d.explanation, "");
  EXPECT_EQ(d.actionCaption, "Revert");
  EXPECT_TRUE(d.cancelVisible);
  EXPECT_EQ(d.cancelCaption, "Cancel");
  EXPECT_FALSE(d.alternateVisible);
}

// More a notice than a question: it answers 1 even when closed without a button. The second
// argument picks the text, 1 for a file not found and 2 for one that is not a ZIB document.
TEST_F(Questions, MissingFileShowsItsPathAndAnswersOne) {
  auto f = make<FolderItem>("/tmp/gone/Histoire.vyx");
  dialogs->buttons = {DialogButton::None, DialogButton::Action};
  EXPECT_EQ(queryDlogNotFound(f, 1), 1);
  EXPECT_EQ(queryDlogNotFound(f, 2), 1);
  const auto& d = dialogs->asked[0].dialog;
  EXPECT_EQ(d.message, "\"Histoire.vyx\" not found. (May have been moved, renamed or deleted)");
  EXPECT_EQ(d.explanation, "/tmp/gone/Histoire.vyx");
  // Spaces surround this caption, unlike the plain "OK" that queryDialog puts in for an empty one.
  EXPECT_EQ(d.actionCaption, " OK ");
  EXPECT_FALSE(d.cancelVisible);
  EXPECT_FALSE(d.alternateVisible);
  EXPECT_EQ(dialogs->asked[1].dialog.message, "\"Histoire.vyx\" is not a ZIB document (?)");
  EXPECT_THROW(queryDlogNotFound(nullptr, 1), NilObjectException);
}
