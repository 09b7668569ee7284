// The keys and clicks of editing in place as a pupil meets them: in a dialog's date fields, a card's
// field and a diagram box, Home and End go to the text's start and end (with Shift they select to there),
// Cmd+A selects the whole text and a double click a word; a first click into the text a field offers
// selected keeps it selected, so that what the pupil types replaces it; and Shift+Tab walks the
// work-management page backwards.
#include <gtest/gtest.h>

#include <QTest>

#include "e2e/e2eSupport.h"
#include "editing/uiField.h"
#include "framework/documents/qelDocWindow.h"
#include "platform/Input.h"
#include "platform/Strings.h"
#include "platform/testing/platformTesting.h"

using appSession::Edition;
using appSession::Session;

namespace {
class FieldKeys : public ::testing::TestWithParam<Edition> {};

String textOf(const uiDriver::Found& f) {
  return uiDriver::textsOf(f.sprite).text;
}

// Where the pupil sees the field's text (or its selection band round it): inside the frame.
uiDriver::Box shownText(uiDriver::Driver& d, const uiDriver::Found& field) {
  return d.inkIn(field.bounds.inset(3));
}

// Keys as the pupil presses them, one chord or key after the other ("Home", "Shift+End", "Cmd+A").
void press(uiDriver::Driver& d, const std::vector<String>& keys) {
  for (const String& k : keys) {
    if (InStr(k, "+") > 0)
      d.chord(k);
    else
      d.key(k);
  }
}

// Rows of keys pressed with a plain caret in the middle of a text, what is typed then and what the text
// becomes.
struct KeysCase {
  std::vector<String> keys;
  String typed;
  std::function<String(const String&)> becomes;
};

std::vector<KeysCase> caretKeyCases(const String& whole) {
  return {
      {{"Home"}, "a", [](const String& t) { return "a" + t; }},
      {{"End"}, "b", [](const String& t) { return t + "b"; }},
      {{"Home", "Shift+End"}, whole, [&](const String&) { return whole; }},
      {{"End", "Shift+Home"}, whole + "1", [&](const String&) { return whole + "1"; }},
      {{"Cmd+A"}, whole, [&](const String&) { return whole; }},
  };
}

// Runs the cases on a text editor that shows its text where found: each starts from a plain click in the
// middle of what it shows.
void runCaretKeys(uiDriver::Driver& d, const uiDriver::Found& where, const String& whole,
                  const std::function<void()>& settle) {
  for (const KeysCase& c : caretKeyCases(whole)) {
    SCOPED_TRACE(Join(c.keys, " "));
    const String before = textOf(where);
    const uiDriver::Box shown = d.seenBox(where);
    d.click(shown.centreX(), shown.centreY());
    press(d, c.keys);
    d.type(c.typed);
    settle();
    EXPECT_EQ(textOf(where), c.becomes(before));
  }
}
}  // namespace

TEST_P(FieldKeys, TheNewDocumentDialogsDateFields) {
  Session s(GetParam(), {"KB.vyx", "BdeC.vyx"});
  bool played = false;
  s.playDialog([&](uiDriver::Driver& dialog) {
    played = true;
    const uiDriver::Found start = dialog.byField(s.say("Start Date", "Date de début"));
    const uiDriver::Found due = dialog.byField(s.say("Due Date", "Date d'échéance"));
    ASSERT_TRUE(start && due);
    auto dueField = cast<uiField>(due.sprite);
    ASSERT_TRUE(dueField->inEdition) << "the dialog opens on the due date, its text selected";

    // A click into the selected date, then the new date typed: it replaces the one shown.
    uiDriver::Box shown = shownText(dialog, due);
    dialog.click(shown.centreX(), shown.centreY());
    dialog.type("2027/1/9");
    dialog.redraw();
    EXPECT_EQ(textOf(due), "2027/1/9");
    // The same in the field that was not being edited: the click brings the focus with the text selected.
    shown = shownText(dialog, start);
    dialog.click(shown.centreX(), shown.centreY());
    dialog.type("2027/1/2");
    dialog.redraw();
    EXPECT_EQ(textOf(start), "2027/1/2");

    // Once the pupil has clicked in the text, a click places the caret where it lands.
    shown = shownText(dialog, start);
    dialog.click(shown.right() - 1, shown.centreY());
    dialog.type("0");
    dialog.redraw();
    EXPECT_EQ(textOf(start), "2027/1/20");

    // Home, End, Shift with them and Cmd+A, from a caret in the middle of the date.
    runCaretKeys(dialog, start, "2027/1/3", [&] { dialog.redraw(); });

    // A double click on the day of the other date selects the day, and the new day replaces it.
    shown = shownText(dialog, due);
    dialog.doubleClick(shown.right() - 2, shown.centreY());
    dialog.type("15");
    dialog.redraw();
    EXPECT_EQ(textOf(due), "2027/1/15");
    dialog.click(dialog.byLabel("OK"));
  });
  ASSERT_TRUE(s.choose({s.say("File", "Fichier"), s.say("New Document", "Nouveau document")}));
  EXPECT_TRUE(played);
  EXPECT_EQ(s.dialogsPlayed(), 1);
}

TEST_P(FieldKeys, ACardsFieldAndADiagramBox) {
  Session s(GetParam(), {"KB.vyx", "BdeC.vyx"});
  e2e::TextParts texts;
  auto& d = s.driver();
  const auto settle = [&] { s.runUntilIdle(); };

  // A record card's first field, typed in and then edited with the keys.
  e2e::openNewCard(s, d);
  const auto cardParts = e2e::textParts(d);
  ASSERT_GE(cardParts.size(), 4u);
  const uiDriver::Found content = cardParts[3];
  d.clickSeen(content);
  d.type(s.say("Shield volcano", "Volcan bouclier"));
  s.runUntilIdle();
  ASSERT_EQ(textOf(content), s.say("Shield volcano", "Volcan bouclier"));
  runCaretKeys(d, content, s.say("Cone", "Cône"), settle);
  // A double click on the last word selects it.
  d.type(s.say(" of ash", " de cendre"));
  s.runUntilIdle();
  const uiDriver::Box words = d.seenBox(content);
  d.doubleClick(words.right() - 3, words.centreY());
  d.type(s.say("lava", "lave"));
  s.runUntilIdle();
  EXPECT_EQ(textOf(content), s.say("Cone of lava", "Cône de lave"));

  // A diagram box's text, written with the box tool.
  d.click(d.byTip(s.say("Up to index", "Monter à l'index")));
  s.runUntilIdle();
  Ref<trovTopoView> page = e2e::openNewDiagram(s, d);
  ASSERT_TRUE(page);
  d.click(d.byTip(s.say("Add a box", "Ajouter une boîte")));
  d.click(400, 300);
  d.type("Magma");
  s.runUntilIdle();
  d.click(d.byTip(s.say("Edit Text", "Éditer du texte")));
  s.runUntilIdle();
  const uiDriver::Found box = d.byText("Magma");
  ASSERT_TRUE(box);
  runCaretKeys(d, box, s.say("Lava", "Lave"), settle);
}

TEST_P(FieldKeys, ShiftTabWalksTheWorkManagementPageBackwards) {
  Session s(GetParam(), {"KB.vyx", "BdeC.vyx"});
  e2e::TextParts texts;
  auto& d = s.driver();
  // The steps' texts, each after its "Step" label.
  const auto parts = e2e::textParts(d);
  std::vector<uiDriver::Found> steps;
  for (size_t i = 0; i + 1 < parts.size(); ++i)
    if (textOf(parts[i]) == s.say("Step", "Étape")) steps.push_back(parts[i + 1]);
  ASSERT_GE(steps.size(), 3u);
  const uiDriver::Found name = d.byText(s.say("School assignment", "Travail scolaire"));
  ASSERT_TRUE(name);

  d.clickSeen(steps[1]);
  d.type("two");
  d.chord("Shift+Tab");
  d.type("one");
  s.runUntilIdle();
  EXPECT_EQ(textOf(steps[0]), "one");
  EXPECT_EQ(textOf(steps[1]), "two");
  EXPECT_EQ(textOf(steps[2]), "");

  // Back from the first step, as the window system sends Shift+Tab (its own key, Shift held), past the
  // due date (which cannot be changed) to the project's name, which opens as Tab opens it: the caret at
  // its end.
  for (int i = 0; i < 2; ++i) {
    platformTesting::setInputState({.shift = true});
    QTest::keyClick(d.widget(), Qt::Key_Backtab, Qt::ShiftModifier);
    platformTesting::setInputState({});
  }
  d.type(s.say("Volcanoes", "Les volcans"));
  s.runUntilIdle();
  EXPECT_EQ(textOf(name), s.say("School assignment", "Travail scolaire") + s.say("Volcanoes", "Les volcans"));
  EXPECT_EQ(textOf(steps[0]), "one");

  // Tab goes on forwards as before: the due date, then the first step.
  d.key("Tab");
  d.key("Tab");
  d.type("!");
  s.runUntilIdle();
  EXPECT_EQ(textOf(steps[0]), "one!");
}

INSTANTIATE_TEST_SUITE_P(Pupil, FieldKeys, ::testing::Values(Edition::English, Edition::French),
                         e2e::editionParamName);
