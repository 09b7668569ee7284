// The menus as a pupil uses them: the text-style sub-menu and its keys in both editions.
#include <gtest/gtest.h>

#include "app/App.h"
#include "e2e/e2eSupport.h"
#include "editing/uiTextEditor.h"
#include "foundation/textStyle.h"
#include "framework/documents/qelDocWindow.h"
#include "platform/MenuBar.h"
#include "text/paragObj.h"
#include "text/textPresenter.h"
#include "text/textString.h"

using appSession::Edition;
using appSession::Session;

namespace {
class Menus : public ::testing::TestWithParam<Edition> {};

Ref<textStyle> firstRunStyle(const uiDriver::Found& part) {
  Ref<uiTextEditor> editor = cast<uiTextEditor>(part.sprite);
  if (!editor || !editor->src || editor->src->chops.empty() || editor->src->chops[0]->tString.empty())
    return nullptr;
  return editor->src->chops[0]->tString[0]->tStyle;
}

// The text part of the first step of the work-management page, which the start-up document shows; none
// when it is not there.
uiDriver::Found firstStep(uiDriver::Driver& d) {
  const auto parts = e2e::textParts(d);
  size_t stepLabel = 0;
  // The step's label, in whichever language the start-up document shows it.
  auto isStepLabel = [&](const uiDriver::Found& f) {
    const String label = uiDriver::textsOf(f.sprite).text;
    return label == "Step" || label == "Étape";
  };
  while (stepLabel < parts.size() && !isStepLabel(parts[stepLabel])) ++stepLabel;
  return stepLabel + 1 < parts.size() ? parts[stepLabel + 1] : uiDriver::Found();
}
}  // namespace

TEST_P(Menus, Session) {
  Session s(GetParam());
  e2e::TextParts texts;
  auto& d = s.driver();

  // The first step of the work-management page, typed, selected whole, made bold from the menu and
  // italic by its key.
  const uiDriver::Found step = firstStep(d);
  ASSERT_TRUE(step) << e2e::describe(d);
  d.click(step);
  d.type(s.say("Read the chapter", "Lire le chapitre"));
  d.chord("Cmd+A");
  s.runUntilIdle();
  EXPECT_TRUE(
      s.choose({s.say("Edit", "Edition"), s.say("Text Style", "Style du texte"), s.say("Bold", "Gras")}));
  Ref<textStyle> style = firstRunStyle(step);
  ASSERT_TRUE(style);
  EXPECT_TRUE(style->tBold);
  EXPECT_FALSE(style->tItalic);
  d.chord("Cmd+I");
  s.runUntilIdle();
  style = firstRunStyle(step);
  ASSERT_TRUE(style);
  EXPECT_TRUE(style->tBold);
  EXPECT_TRUE(style->tItalic);
  ASSERT_TRUE(s.frontWindow()->Modified());

  s.dialogs().answer(s.say("Close", "Fermer"));
  EXPECT_TRUE(s.quit());
}

// The menus show the change to undo and the document's name as they are written, "&" included: text typed
// over a selection ("Delete & Insert Text" in English), and a document saved as "R&D.vyx" in the Window and
// Open Recent menus.
TEST_P(Menus, TheChangeToUndoAndTheDocumentsNameShowTheirAmpersands) {
  Session s(GetParam());
  e2e::TextParts texts;
  auto& d = s.driver();
  // The line of the menu item that begins so, as Qt is given it: a "&" to show is doubled.
  const auto menuLine = [&](const String& begins) {
    MenuBar::refresh();
    const String shown = s.frontWindow()->menuMirrorText();
    const size_t at = shown.find(begins);
    return at == String::npos ? shown : shown.substr(at, shown.find('\n', at) - at);
  };
  const uiDriver::Found step = firstStep(d);
  ASSERT_TRUE(step) << e2e::describe(d);
  d.click(step);
  d.type("Read");
  d.chord("Cmd+A");
  d.type("Write");
  s.runUntilIdle();
  const String undo = s.say("Edit > Undo", "Edition > Annuler");
  EXPECT_EQ(menuLine(undo), s.say("Edit > Undo Delete && Insert Text|Ctrl+Z",
                                  "Edition > Annuler Effacer et insérer du texte|Ctrl+Z"));

  s.dialogs().files.push_back(s.inHome("R&D.vyx"));
  ASSERT_TRUE(s.choose({s.say("File", "Fichier"), s.say("Save as...", "Enregistrer sous...")}));
  ASSERT_TRUE(s.inHome("R&D.vyx")->Exists());
  EXPECT_EQ(menuLine(s.say("Window > ", "Fenêtre > ")), s.say("Window > R&&D|off", "Fenêtre > R&&D|off"));
  const String recent = s.say("File > Open Recent > ", "Fichier > Ouvrir récent > ");
  EXPECT_EQ(menuLine(recent), recent + "R&&D.vyx");
}

INSTANTIATE_TEST_SUITE_P(Pupil, Menus, ::testing::Values(Edition::English, Edition::French),
                         e2e::editionParamName);
