// The menus as a pupil uses them: the text-style sub-menu and its keys in both editions.
#include <gtest/gtest.h>

#include "app/App.h"
#include "e2e/e2eSupport.h"
#include "editing/uiTextEditor.h"
#include "foundation/textStyle.h"
#include "framework/documents/qelDocWindow.h"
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
  const uiDriver::Found step = parts[stepLabel + 1];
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

INSTANTIATE_TEST_SUITE_P(Pupil, Menus, ::testing::Values(Edition::English, Edition::French),
                         e2e::editionParamName);
