// The clipboard buttons: greyed by their command's rule at every frame, from the focused editor or the
// page's selection and the application clipboard, and acting through the clipboard actions.

#include "tools/buttons/btnCutCopyPasteDup.h"

#include "canvas/focusABLE.h"
#include "canvas/uiSprite.h"
#include "editing/bClipboard.h"
#include "editing/clipABLE.h"
#include "editing/uiEditUtils.h"
#include "tools/buttons/buttonsSupport.h"

using namespace buttonsTest;

namespace {
// An editor that takes the clipboard, with a selection the test sets.
class ClipEditor : public uiSprite, public focusABLE, public clipABLE {
 public:
  bool selection = false;
  // The clipboard calls in the order they came, so a test can check both which button reached the
  // editor and that no other did.
  std::vector<String> calls;
  bool focusGetting(const Ref<uiEvent>&) override { return true; }
  void focusLoosing(const Ref<uiEvent>&) override {}
  bool keyDown(const Ref<uiEvent>&, const String&) override { return false; }
  void nextBlinking(const Ref<uiEvent>&, bool) override {}
  bool mouseWheel(const Ref<uiEvent>&, Integer, Integer) override { return false; }
  bool isTemporary() override { return false; }
  bool clipCopy(const Ref<uiEvent>&, const Ref<bClipboard>&) override { return note("copy"); }
  bool clipCut(const Ref<uiEvent>&, const Ref<bClipboard>&) override { return note("cut"); }
  // Logs the call and then answers false: note() returns true, so the result is that of the
  // right-hand side.
  bool clipPaste(const Ref<uiEvent>&, const Ref<bClipboard>&) override { return note("paste") && false; }
  bool isSomethingSelected() override { return selection; }
  bool isSomethingThere() override { return true; }
  bool clipClear(const Ref<uiEvent>&) override { return note("clear"); }
  bool clipDuplicate(const Ref<uiEvent>&) override { return note("dup"); }
  void selectAll(const Ref<uiEvent>&) override {}
  void selectClear(const Ref<uiEvent>&) override {}
  bool note(const String& s) {
    calls.push_back(s);
    return true;
  }
};

// Fixture with one button for each code from 1 to 7 and one block on the page to select. The
// clipboard is the application's own, shared between tests, so it is emptied before and after each
// one.
class ClipButtons : public Buttons {
 protected:
  Ref<btnGroup> row = make<btnGroup>(4, 0, 3, 3);
  std::vector<Ref<btnCutCopyPasteDup>> buttons;
  Ref<toolsTest::Block> note;
  Ref<bClipboard> clip = uiEditUtils::theClipboard();

  void SetUp() override {
    clip->clean();
    openPage();
    row->setMarges(16, 1);
    for (Integer code = 1; code <= 7; ++code) {
      // Added in code order, so the button of a code is at index code - 1, which press() relies
      // on.
      buttons.push_back(make<btnCutCopyPasteDup>(code, nullptr));
      row->addButton(buttons.back(), true);
    }
    show(row);
    // Covers x 100 to 160 and y 100 to 140, so the tests select it with a click at its centre,
    // (130, 120).
    note = block("note", 100, 100, 60, 40);
    use(theTools::theToolSelecting);
    driver->wait(60);
  }
  void TearDown() override {
    clip->clean();
    Buttons::TearDown();
  }
  // The codes of the active buttons.
  std::vector<Integer> active() {
    std::vector<Integer> out;
    for (const auto& b : buttons)
      if (!b->inactif) out.push_back(b->which);
    return out;
  }
  // Clicks the button of a code and waits for the greying to follow. A failed ASSERT here leaves
  // only this helper, and the calling test goes on.
  void press(Integer which) {
    const uiDriver::Box b = driver->boundsOf(buttons[size_t(which - 1)]);
    ASSERT_FALSE(b.empty()) << which;
    driver->click(b.centreX(), b.centreY());
    driver->wait(60);
  }
};
}  // namespace

TEST(ClipButtonCodes, ClampIntoTheRangeAndTakeTheirPictures) {
  struct Case {
    Integer code, which;
    const char* command;
  };
  // Codes below 1 become 1 and codes above 7 become 7, so -4 and 0 both cut and 9 pastes a style.
  // Code 2 is the copy button although its command reads DUP; duplicate is code 4.
  const Case cases[] = {{0, 1, "CUT"},        {1, 1, "CUT"},        {2, 2, "DUP"},
                        {3, 3, "PASTE"},      {5, 5, "TRASH"},      {6, 6, "COPYSTYLE"},
                        {7, 7, "PASTESTYLE"}, {9, 7, "PASTESTYLE"}, {-4, 1, "CUT"}};
  for (const Case& c : cases) {
    auto b = make<btnCutCopyPasteDup>(c.code, nullptr);
    EXPECT_EQ(b->which, c.which) << c.code;
    EXPECT_EQ(b->doThisPlease, c.command) << c.code;
    // A new button starts greyed, before any frame has applied its rule.
    EXPECT_TRUE(b->inactif) << c.code;
  }
}

TEST_F(ClipButtons, FollowThePageSelectionAndTheClipboard) {
  EXPECT_EQ(active(), std::vector<Integer>{});
  driver->click(130, 120);
  ASSERT_EQ(selected().size(), 1u);
  driver->wait(60);
  // A selection alone is enough for these five. Paste (3) and paste style (7) also depend on what
  // the clipboard holds, and it is still empty.
  EXPECT_EQ(active(), (std::vector<Integer>{1, 2, 4, 5, 6}));
  // Copy fills the clipboard: paste turns active.
  press(2);
  EXPECT_TRUE(clip->hasObjects());
  EXPECT_EQ(active(), (std::vector<Integer>{1, 2, 3, 4, 5, 6}));
  // Copy style empties it: paste greys, paste style turns active where something is selected.
  press(6);
  EXPECT_TRUE(clip->cStyle);
  EXPECT_EQ(active(), (std::vector<Integer>{1, 2, 4, 5, 6, 7}));
  // Cut takes the note off the page.
  press(1);
  EXPECT_TRUE(view->content().selection->spList.empty());
  // Nothing is selected any more, so what works on a selection greys. Paste is back because the
  // cut note has taken the place of the style on the clipboard.
  EXPECT_EQ(active(), (std::vector<Integer>{3}));
}

TEST_F(ClipButtons, FollowAFocusedEditorAndActOnItOnly) {
  driver->click(130, 120);
  driver->wait(60);
  // Copied from the page before the editor takes the focus, so the clipboard holds something the
  // editor could paste.
  press(2);
  ASSERT_TRUE(clip->hasObjects());
  auto editor = make<ClipEditor>();
  canvas->theEditor = editor;
  driver->wait(60);
  // The note is still selected on the page, yet only paste is active: a focused editor is asked
  // instead of the page, and this one has no selection yet.
  EXPECT_EQ(active(), std::vector<Integer>{3});
  editor->selection = true;
  driver->wait(60);
  // Duplicate only acts on the page.
  EXPECT_EQ(active(), (std::vector<Integer>{1, 2, 3, 5, 6}));
  press(2);
  press(5);
  press(3);
  EXPECT_EQ(editor->calls, (std::vector<String>{"copy", "clear", "paste"}));
  // The trash press went to the editor alone, so the note is still there and selected.
  EXPECT_EQ(selected().size(), 1u);
  canvas->theEditor = nullptr;
}

TEST_F(ClipButtons, AreGreyedAndRefuseClicksWhileADialogShows) {
  driver->click(130, 120);
  driver->wait(60);
  canvas->theDialog = make<uiSprite>();
  driver->wait(60);
  // The same click without a dialog makes 1, 2, 4, 5 and 6 active, so the empty list is the
  // dialog's doing.
  EXPECT_EQ(active(), std::vector<Integer>{});
  for (const auto& b : buttons) EXPECT_FALSE(b->mouseDown(make<uiEvent>()));
  canvas->theDialog = nullptr;
}
