// What shows for a moment and what stands in for a missing text, as a pupil meets them: a button's name
// goes once the pointer has left it, the canvas or the window, and it is never drawn over the search
// panel's field; a field's label renamed and the rename undone shows its placeholder again.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>

#include "canvas/uiCanvas.h"
#include "e2e/e2eSupport.h"
#include "editing/uiField.h"
#include "framework/documents/qelDocWindow.h"
#include "platform/DrawnTexts.h"
#include "study/pages/trovGroupView.h"
#include "tools/buttons/btnQuickNewPages.h"

using appSession::Edition;
using appSession::Session;

namespace {
class TipsAndPlaceholders : public ::testing::TestWithParam<Edition> {};

// The boxes round the ink of each drawing of the text, in a full drawing of the canvas now, where ink shows.
std::vector<uiDriver::Box> shownTexts(uiDriver::Driver& d, const String& text) {
  std::vector<DrawnText> drawn;
  const GraphicsTarget* view = d.canvas()->bufferView->target().get();
  auto before = drawnTexts::watch([&](const DrawnText& t) {
    if (t.target == view && t.text == text && t.right > t.left) drawn.push_back(t);
  });
  d.redraw();
  drawnTexts::watch(before);
  std::vector<uiDriver::Box> out;
  for (const DrawnText& t : drawn) {
    const uiDriver::Box box{t.left, t.top, t.right - t.left, t.bottom - t.top};
    if (e2e::inked(d, box)) out.push_back(box);
  }
  return out;
}

bool overlap(const uiDriver::Box& a, const uiDriver::Box& b) {
  return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}
}  // namespace

TEST_P(TipsAndPlaceholders, AButtonsNameGoesOnceThePointerLeavesItTheCanvasOrTheWindow) {
  Session s(GetParam());
  auto& d = s.driver();
  const String name = s.say("Find", "Chercher");
  const uiDriver::Found find = d.byTip(name);
  ASSERT_TRUE(find) << e2e::describe(d);
  const size_t before = shownTexts(d, name).size();
  // Left for an empty place of the page, or the canvas, or the window losing its focus.
  const std::vector<std::pair<const char*, std::function<void()>>> leavings = {
      {"to the page", [&] { d.moveTo(d.canvas()->Width() / 2, d.canvas()->Height() / 2); }},
      {"out of the canvas",
       [&] {
         QEvent leave(QEvent::Leave);
         QCoreApplication::sendEvent(d.widget(), &leave);
       }},
      {"to another window",
       [&] {
         QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
         QCoreApplication::sendEvent(d.widget(), &out);
       }},
  };
  for (const auto& [how, leave] : leavings) {
    SCOPED_TRACE(how);
    const auto [x, y] = d.clickPoint(find);
    d.moveTo(x, y);
    d.wait(2000);
    const std::vector<uiDriver::Box> shown = shownTexts(d, name);
    ASSERT_GT(shown.size(), before) << "the name shows while the pointer rests";
    leave();
    d.wait(2500);
    // What the window shows now, drawn or not since: the same as the canvas drawn afresh, without the name.
    std::vector<uiDriver::Pixels> now;
    for (const uiDriver::Box& box : shown) now.push_back(d.pixels(box));
    EXPECT_EQ(shownTexts(d, name).size(), before);
    for (size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(d.pixels(shown[i]).values, now[i].values);
    QFocusEvent in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(d.widget(), &in);
  }
}

TEST_P(TipsAndPlaceholders, TheFindButtonsNameStaysClearOfTheSearchField) {
  Session s(GetParam());
  auto& d = s.driver();
  const String name = s.say("Find", "Chercher");
  const uiDriver::Found find = d.byTip(name);
  ASSERT_TRUE(find) << e2e::describe(d);
  d.click(find);
  s.runUntilIdle();
  const uiDriver::Found field = d.byKind<uiField>();
  ASSERT_TRUE(field) << "the search panel shows its field";
  // The pointer goes away from the button it clicked, then comes back to rest on it.
  d.moveTo(d.canvas()->Width() / 2, d.canvas()->Height() / 2);
  d.wait(2500);
  const size_t before = shownTexts(d, name).size();
  const auto [x, y] = d.clickPoint(find);
  d.moveTo(x, y);
  d.wait(2000);
  const std::vector<uiDriver::Box> shown = shownTexts(d, name);
  ASSERT_GT(shown.size(), before) << "the name shows";
  s.look("tips-find-" + e2e::editionName(GetParam()));
  for (const uiDriver::Box& box : shown) EXPECT_FALSE(overlap(box, field.bounds));
}

// The quick new-page buttons stand in a column beside an index: the name of the one the pointer rests on
// shows level with it, over none of the other buttons' pictures.
TEST_P(TipsAndPlaceholders, AQuickButtonsNameShowsLevelWithItOverNoOtherButton) {
  Session s(GetParam());
  auto& d = s.driver();
  d.click(d.byTip(s.say("Content Pages", "Pages de contenu")));
  s.runUntilIdle();
  auto index = cast<trovGroupView>(s.canvas()->theWorld);
  ASSERT_TRUE(index);
  std::vector<uiDriver::Found> buttons;
  std::vector<String> names;
  for (const Ref<uiButton>& button : index->bigNewButtons) {
    auto quick = cast<btnQuickNewPages>(button);
    if (!quick) continue;
    // The timeline button's menu takes its pointer (and shows no name).
    if (quick->menuBtn) continue;
    for (const uiDriver::Found& b : d.sprites())
      if (b.sprite == Ref<uiSprite>(quick)) {
        buttons.push_back(b);
        names.push_back(quick->tip());
      }
  }
  ASSERT_GE(buttons.size(), 3u) << e2e::describe(d);
  for (size_t i = 0; i < buttons.size(); ++i) {
    const uiDriver::Found& b = buttons[i];
    const String& name = names[i];
    SCOPED_TRACE(name);
    ASSERT_FALSE(name.empty());
    d.moveTo(d.canvas()->Width() / 2, d.canvas()->Height() / 2);
    d.wait(2500);
    const size_t before = shownTexts(d, name).size();
    const auto [x, y] = d.clickPoint(b);
    d.moveTo(x, y);
    d.wait(800);
    const std::vector<uiDriver::Box> shown = shownTexts(d, name);
    ASSERT_GT(shown.size(), before) << "the name shows";
    for (const uiDriver::Box& box : shown)
      for (const uiDriver::Found& other : buttons)
        if (other.sprite != b.sprite) {
          EXPECT_FALSE(overlap(box, other.bounds)) << other.bounds;
        }
  }
  s.look("tips-quick-buttons-" + e2e::editionName(GetParam()));
}

TEST_P(TipsAndPlaceholders, AFieldLabelsRenameUndoneShowsItsPlaceholderAgain) {
  Session s(GetParam());
  e2e::TextParts texts;
  auto& d = s.driver();
  e2e::openNewCard(s, d);
  d.click(d.byTip(s.say("Add a Field", "Ajouter un champ")));
  s.runUntilIdle();
  auto parts = e2e::textParts(d);
  ASSERT_EQ(parts.size(), 6u);
  const uiDriver::Found label = parts[4], value = parts[5];
  const String hint = s.say("Field", "Champ");
  const auto hintShown = [&] {
    for (const uiDriver::Box& box : shownTexts(d, hint))
      if (overlap(box, label.bounds)) return true;
    return false;
  };
  ASSERT_TRUE(hintShown()) << "a new field's label shows its placeholder";

  // Renamed, then undone with the toolbar's button once the pupil has left the label, or with the
  // keys while still typing in it; then the pupil writes on in the value.
  for (const bool whileTyping : {false, true}) {
    SCOPED_TRACE(whileTyping ? "undone while typing" : "undone after leaving the label");
    d.clickSeen(label);
    d.type(s.say("Where", "Où"));
    if (!whileTyping) d.clickSeen(value);
    s.runUntilIdle();
    ASSERT_EQ(uiDriver::textsOf(label.sprite).text, s.say("Where", "Où"));
    ASSERT_FALSE(hintShown());
    if (whileTyping) {
      d.chord("Cmd+Z");
    } else {
      const uiDriver::Found undo = d.byTip(s.say("Undo", "Annuler"));
      ASSERT_TRUE(undo) << e2e::describe(d);
      d.click(undo);
    }
    s.runUntilIdle();
    EXPECT_EQ(uiDriver::textsOf(label.sprite).text, "");
    d.clickSeen(value);
    d.type(s.say(" Iceland", " Islande"));
    s.runUntilIdle();
    EXPECT_TRUE(hintShown()) << "the label shows its placeholder again";
  }
  s.look("label-undone-" + e2e::editionName(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Pupil, TipsAndPlaceholders, ::testing::Values(Edition::English, Edition::French),
                         e2e::editionParamName);
