// The undo and redo buttons of a study window 800 pixels wide, as a small screen gives it, narrower than the
// width at which the toolbar shows its optional buttons: they are on the toolbar and undo and redo the
// pupil's change, while the style-copy buttons are left out.
#include <gtest/gtest.h>

#include "canvas/uiCanvas.h"
#include "e2e/e2eSupport.h"
#include "framework/documents/qelDocWindow.h"
#include "study/chrome/trovInterface.h"
#include "study/pages/trovGroupView.h"
#include "study/pages/trovViewObject.h"

using appSession::Edition;
using appSession::Session;

namespace {
class UndoButtons : public ::testing::TestWithParam<Edition> {};

size_t pagesShown(uiDriver::Driver& d) {
  size_t n = 0;
  for (const auto& f : d.sprites()) n += cast<trovViewObject>(f.sprite) != nullptr;
  return n;
}
}  // namespace

TEST_P(UndoButtons, StayOnTheToolbarOfANarrowWindowAndUndoAndRedo) {
  Session s(GetParam());
  e2e::TextParts texts;
  s.frontWindow()->setSize(800, 700);
  s.runUntilIdle();
  auto& d = s.driver();
  const Integer width = s.canvas()->Width();
  ASSERT_LT(width, trovInterface::narrowWidth);

  // The narrow toolbar still leaves out the style-copy buttons, and keeps the edit buttons.
  const String copyStyle = s.say("Copy Style", "Copier le style");
  const String pasteStyle = s.say("Paste Style", "Coller le style");
  EXPECT_TRUE(e2e::none(d, [&](const auto& t) { return t.tip == copyStyle || t.tip == pasteStyle; }))
      << e2e::describe(d);
  const uiDriver::Found cut = d.byTip(s.say("Cut", "Couper"));
  ASSERT_TRUE(cut);

  // A page added to the content index: something to undo.
  d.click(d.byTip(s.say("Content Pages", "Pages de contenu")));
  s.runUntilIdle();
  const size_t before = pagesShown(d);
  d.click(d.byCommand("dIRC"));
  s.runUntilIdle();
  ASSERT_EQ(pagesShown(d), before + 1);

  // Undo and redo on the toolbar, in the top bar beside the edit buttons, left of them.
  const uiDriver::Found undo = d.byTip(s.say("Undo", "Annuler"));
  ASSERT_TRUE(undo) << e2e::describe(d);
  EXPECT_LT(undo.bounds.bottom(), cut.bounds.bottom() + 2);
  EXPECT_GT(undo.bounds.bottom(), cut.bounds.y);
  EXPECT_LT(undo.bounds.right(), cut.bounds.x);
  EXPECT_LT(undo.bounds.right(), width);
  d.click(undo);
  s.runUntilIdle();
  EXPECT_EQ(pagesShown(d), before);

  const uiDriver::Found redo = d.byTip(s.say("Redo", "Rétablir"));
  ASSERT_TRUE(redo) << e2e::describe(d);
  EXPECT_GT(redo.bounds.x, undo.bounds.x);
  EXPECT_LT(redo.bounds.right(), cut.bounds.x);
  d.click(redo);
  s.runUntilIdle();
  EXPECT_EQ(pagesShown(d), before + 1);
}

INSTANTIATE_TEST_SUITE_P(Editions, UndoButtons, ::testing::Values(Edition::English, Edition::French),
                         e2e::editionParamName);
