// The help authors' window: opening a page by its code, a new page for a code without one, saving the
// text back into the catalog, the window's layout, and the authoring keys that reach it while tracing.

#include "help/hyperEditor.h"

#include <gtest/gtest.h>

#include "assistantSupport.h"
#include "foundation/picFileUtils.h"
#include "framework/documents/qelDocWindow.h"
#include "framework/documents/winFactory.h"
#include "help/btnHelperBoy.h"
#include "help/bulleBoy.h"
#include "help/pHyperPresenter.h"
#include "platform/Beep.h"
#include "platform/EditField.h"
#include "platform/ListBox.h"
#include "platform/PushButton.h"
#include "platform/TextArea.h"

using assistantTest::Assistant;

namespace {

class HelpPageEditor : public Assistant {
 protected:
  Ref<trovDocument> d;
  Ref<uiEvent> ev;

  HelpPageEditor() { trace::PUTTRACEOFF = false; }
  void SetUp() override {
    Assistant::SetUp();
    writeHelpFile(assistantTest::threePages);
    d = newDocument();
    ev = eventOf(d);
    boyOf(d)->startTalking(ev, "I00");
  }
  // The field's text as help text lines, without the empty ones.
  static std::vector<String> fieldLines(const Ref<hyperEditor>& w) {
    std::vector<String> out;
    for (const String& l : globBulle::splitLines(w->HyperField->Text()))
      if (!l.empty()) out.push_back(l);
    return out;
  }
  static std::vector<String> listed(const Ref<hyperEditor>& w) {
    std::vector<String> out;
    for (Integer i = 0; i < w->ListCodes->RowCount(); ++i) out.push_back(w->ListCodes->List(i));
    return out;
  }
};

}  // namespace

TEST_F(HelpPageEditor, ACodeAndReturnShowItsLinesHereAndItsPageInTheBubble) {
  Ref<hyperEditor> w = globBulle::theHyperEditor();
  EXPECT_EQ(w->Title(), "HyperPresenter Editor");
  EXPECT_EQ(listed(w), (std::vector<String>{"I00", "I0-0", "C1-05"}));
  w->whichPage->setText("C1-05");
  ASSERT_TRUE(w->whichPage->onKeyDown);
  // Return opens the page and is kept from the field; other keys go to it.
  EXPECT_TRUE(w->whichPage->onKeyDown("\r"));
  EXPECT_FALSE(w->whichPage->onKeyDown("x"));
  EXPECT_EQ(w->whichPage->Text(), "C1-05");
  EXPECT_EQ(fieldLines(w),
            (std::vector<String>{"C1-05/1/I00", "1/1", "Q/0/0/Cards", "P/8", "H0/0/3/I0-0/The planner"}));
  EXPECT_EQ(bubbleOf(d)->helpPage, "C1-05");
  // The list's selection opens its row's code too.
  w->ListCodes->setListIndex(1);
  EXPECT_EQ(w->whichPage->Text(), "I0-0");
  EXPECT_EQ(bubbleOf(d)->helpPage, "I0-0");
}

TEST_F(HelpPageEditor, ACodeWithoutPageOpensANewOneThatIsNotListedUntilSaved) {
  Ref<hyperEditor> w = globBulle::theHyperEditor();
  w->whichPage->setText("C2-03");
  w->whichToEdit->Push();
  const std::vector<String> lines = fieldLines(w);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "C2-03/0/I0-0");
  EXPECT_EQ(lines.size(), 2u);
  EXPECT_EQ(listed(w).size(), 3u);
  EXPECT_EQ(bubbleOf(d)->helpPage, "C2-03");
  EXPECT_FALSE(bubbleOf(d)->helpPresenter);
  // Saved unchanged, the page holds no content: nothing changes but a beep.
  const int beeps = Beep::count();
  w->hyperSave->Push();
  EXPECT_EQ(Beep::count(), beeps + 1);
  EXPECT_FALSE(globBulle::bullePages->pageGet("C2-03"));
}

TEST_F(HelpPageEditor, SavingRegistersThePageUnderItsHeaderCodeAndTheBubbleShowsIt) {
  Ref<hyperEditor> w = globBulle::theHyperEditor();
  w->whichPage->setText("I00");
  w->HyperField->setText("C2-03/1/I0-2\n1/1\nQ/0/0/Saved here\nQ/1/1/and decoded\n");
  w->hyperSave->Push();
  Ref<hyperPresenter> page = globBulle::bullePages->pageGet("C2-03");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->subGroup, 1);
  EXPECT_EQ(page->indexCode, "I0-2");
  EXPECT_EQ(helpTest::paragraphTexts(page), (std::vector<String>{"Saved here", "and decoded"}));
  EXPECT_EQ(bubbleOf(d)->helpPage, "C2-03");
  EXPECT_EQ(bubbleOf(d)->helpPresenter, page);
  // The list is not refreshed by a save; the old page of the field's code stays.
  EXPECT_EQ(listed(w).size(), 3u);
  EXPECT_TRUE(globBulle::bullePages->pageGet("I00"));
}

TEST_F(HelpPageEditor, AWiderAndTallerWindowMovesAndStretchesTheControls) {
  Ref<hyperEditor> w = globBulle::theHyperEditor();
  w->Show();
  EXPECT_EQ(w->Width(), 1031);
  EXPECT_EQ(w->Height(), 355);
  struct Start {
    Ref<Control> c;
    Integer left, top, width, height;
    bool moves, widens, lengthens;
  } rows[] = {
      {w->HyperField, 7, 40, 866, 307, false, true, true},
      {w->hyperSave, 439, 10, 80, 20, true, false, false},
      {w->whichPage, 576, 10, 205, 22, true, false, false},
      {w->whichToEdit, 793, 11, 80, 20, true, false, false},
      {w->ListCodes, 885, 10, 136, 325, true, false, true},
  };
  for (const Start& r : rows) {
    EXPECT_EQ(r.c->Left(), r.left);
    EXPECT_EQ(r.c->Top(), r.top);
  }
  w->setSize(1031 + 100, 355 + 50);
  for (const Start& r : rows) {
    EXPECT_EQ(r.c->Left(), r.left + (r.moves ? 100 : 0)) << r.left;
    EXPECT_EQ(r.c->Width(), r.width + (r.widens ? 100 : 0)) << r.left;
    EXPECT_EQ(r.c->Height(), r.height + (r.lengthens ? 50 : 0)) << r.left;
  }
}

TEST_F(HelpPageEditor, TheAuthoringKeysShowTheEditorAndPutTheBubblesPageIntoIt) {
  Ref<bulleBoy> b = bubbleOf(d);
  EXPECT_FALSE(globBulle::existingHyperEditor());
  EXPECT_TRUE(b->keyDown(ev, "E"));
  EXPECT_TRUE(globBulle::DEBOG_EDIT_BULLES);
  ASSERT_TRUE(globBulle::editorVisible());
  // In editing mode every page shown goes into the window.
  b->goToPage(ev, "I0-0");
  EXPECT_EQ(globBulle::theHyperEditor()->whichPage->Text(), "I0-0");
  boyOf(d)->stopTalking(ev);
  EXPECT_FALSE(globBulle::editorVisible());
  boyOf(d)->startTalking(ev, "C1-05");
  EXPECT_TRUE(globBulle::editorVisible());
  EXPECT_EQ(globBulle::theHyperEditor()->whichPage->Text(), "C1-05");
  b->keyDown(ev, "e");
  EXPECT_FALSE(globBulle::DEBOG_EDIT_BULLES);
  EXPECT_FALSE(globBulle::editorVisible());
  // "m" on a code without a page gives a new page for it.
  b->zapToPage(ev, "C6-09");
  b->keyDown(ev, "m");
  EXPECT_EQ(fieldLines(globBulle::theHyperEditor())[0], "C6-09/0/I0-0");
  // Snap mode whitens the view; its snapshot goes to the application folder.
  b->keyDown(ev, "h");
  EXPECT_TRUE(b->snapMode);
  d->theCanvas()->drawRemote();
  testSupport::Restore<Integer> numbers(picFileUtils::snapshots, 1);
  b->keyDown(ev, "s");
  EXPECT_TRUE(appFolder()->Child("Screen 0001.PNG")->Exists());
}

TEST_F(HelpPageEditor, ASnapshotIntoAFolderThatCannotBeWrittenSaysSoAndGoesOn) {
  Ref<bulleBoy> b = bubbleOf(d);
  b->keyDown(ev, "h");
  d->theCanvas()->drawRemote();
  SpecialFolder::setApplicationFolder(root + "/no such folder");
  testSupport::Restore<Integer> numbers(picFileUtils::snapshots, 1);
  dialogs->asked.clear();
  EXPECT_TRUE(b->keyDown(ev, "s"));
  EXPECT_FALSE(make<FolderItem>(root + "/no such folder/Screen 0001.PNG")->Exists());
  ASSERT_FALSE(dialogs->asked.empty());
  EXPECT_EQ(dialogs->asked[0].kind, "msgBox");
  EXPECT_TRUE(boyOf(d)->talking);
}

TEST_F(HelpPageEditor, WithoutADocumentWindowSavingStillRegistersThePage) {
  Ref<hyperEditor> w = globBulle::theHyperEditor();
  Ref<bulleBoy> b = bubbleOf(d);
  for (Integer i = Window::WindowCount() - 1; i >= 0; --i)
    if (auto dw = cast<qelDocWindow>(Window::WindowAt(i))) dw->Close();
  ASSERT_FALSE(winFactory::frontDocWindow());
  w->HyperField->setText("C2-04/1/I00\n1/1\nQ/0/0/Alone\n");
  w->hyperSave->Push();
  Ref<hyperPresenter> page = globBulle::bullePages->pageGet("C2-04");
  ASSERT_TRUE(page);
  EXPECT_EQ(helpTest::paragraphTexts(page), std::vector<String>{"Alone"});
  // No window to show it in: the bubble keeps its page.
  EXPECT_EQ(b->helpPage, "I00");
}

TEST_F(HelpPageEditor, TheAuthorsKeysReadWriteAndStoreTheHelpPages) {
  Ref<bulleBoy> b = bubbleOf(d);
  const Ref<hyperPresenter> shown = b->helpPresenter;
  ASSERT_TRUE(shown);
  // Read again from the help text: the bubble keeps the page it holds.
  EXPECT_TRUE(b->keyDown(ev, "Y"));
  EXPECT_EQ(b->helpPresenter, shown);
  EXPECT_NE(globBulle::bullePages->pageGet("I00"), shown);
  // Written out as help text beside the program.
  EXPECT_TRUE(b->keyDown(ev, "t"));
  EXPECT_TRUE(appFolder()->Child("help_plain.u8")->Exists());
  // Into the help-page store and back: the same codes, now stored pages.
  EXPECT_TRUE(b->keyDown(ev, "w"));
  globBulle::bullePages->pageDict->Clear();
  EXPECT_TRUE(b->keyDown(ev, "R"));
  for (const char* code : {"I00", "I0-0", "C1-05"})
    EXPECT_TRUE(cast<pHyperPresenter>(globBulle::bullePages->pageGet(code))) << code;
}
