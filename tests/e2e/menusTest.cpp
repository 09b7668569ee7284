// The menus as a pupil uses them: the text-style sub-menu and its keys in both editions, and a quit that
// the pupil stops at the file chooser, after which the menus are enabled as before.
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
}  // namespace

TEST_P(Menus, Session) {
  Session s(GetParam());
  e2e::TextParts texts;
  auto& d = s.driver();

  // The first step of the work-management page, typed, selected whole, made bold from the menu and
  // italic by its key.
  const auto parts = e2e::textParts(d);
  size_t stepLabel = 0;
  // The step's label, in whichever language the start-up document shows it.
  auto isStepLabel = [&](const uiDriver::Found& f) {
    const String label = uiDriver::textsOf(f.sprite).label;
    return label == "Step" || label == "Étape";
  };
  while (stepLabel < parts.size() && !isStepLabel(parts[stepLabel])) ++stepLabel;
  ASSERT_LT(stepLabel + 1, parts.size()) << e2e::describe(d);
  const uiDriver::Found name = parts[stepLabel + 1];
  d.click(name);
  d.type(s.say("Read the chapter", "Lire le chapitre"));
  d.chord("Cmd+A");
  s.runUntilIdle();
  EXPECT_TRUE(
      s.choose({s.say("Edit", "Edition"), s.say("Text Style", "Style du texte"), s.say("Bold", "Gras")}));
  Ref<textStyle> style = firstRunStyle(name);
  ASSERT_TRUE(style);
  EXPECT_TRUE(style->tBold);
  EXPECT_FALSE(style->tItalic);
  d.chord("Cmd+I");
  s.runUntilIdle();
  style = firstRunStyle(name);
  ASSERT_TRUE(style);
  EXPECT_TRUE(style->tBold);
  EXPECT_TRUE(style->tItalic);
  ASSERT_TRUE(s.frontWindow()->Modified());

  // Quit, "Save" at the question, and no file chosen: the program goes on as before the quit.
  s.dialogs().answer(s.say("Save", "Enregistrer"));
  s.dialogs().files.push_back(nullptr);
  EXPECT_TRUE(s.choose({s.say("File", "Fichier"), s.say("Quit", "Quitter")}));
  EXPECT_FALSE(s.app().hasQuit());
  EXPECT_EQ(s.windowCount(), 1u);
  // Items that only the enabling pass enables are offered again.
  MenuBar::refresh();
  Ref<MenuItem> saveAs = MenuBar::applicationBar()->Find("FileSaveas");
  ASSERT_TRUE(saveAs);
  EXPECT_TRUE(saveAs->Enabled);

  s.dialogs().answer(s.say("Close", "Fermer"));
  EXPECT_TRUE(s.quit());
}

INSTANTIATE_TEST_SUITE_P(Pupil, Menus, ::testing::Values(Edition::English, Edition::French),
                         e2e::editionParamName);
