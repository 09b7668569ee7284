// Making and changing links in the text being edited: a new link at a caret between two spaces, one undo
// step, a link under the caret edited whole, refusals that only beep, and the page destination taken
// from what the clipboard recorded.

#include <gtest/gtest.h>

#include "canvas/uiCanvas.h"
#include "dialogs/dialogHyperlink.h"
#include "dialogs/qelDialogWindow.h"
#include "editing/bClipboard.h"
#include "editing/uiEditUtils.h"
#include "editing/uiField.h"
#include "foundation/bGContext.h"
#include "framework/objects/qelNote.h"
#include "framework/objects/qelTextObjectPart.h"
#include "framework/undo/undos.h"
#include "help/Hyper.h"
#include "hyperSupport.h"
#include "platform/Beep.h"
#include "platform/ModalLoop.h"
#include "platform/Strings.h"
#include "platform/Window.h"
#include "platform/testing/platformTesting.h"
#include "store/ddID.h"
#include "store/pClassID.h"
#include "study/document/studyDocumentSupport.h"
#include "study/pages/trovView.h"
#include "study/pages/trovViewObject.h"
#include "support/uiDriver.h"
#include "text/hyperString.h"
#include "text/paragObj.h"
#include "text/textObj.h"

using namespace studyDocumentTest;

namespace {

class MakingLinks : public StudyDocuments {
 protected:
  hyperTest::LinkLayer links;
  Restore<Ref<dialogHyperlink>> dialog{Hyper::theHyperlinkDialog, nullptr};
  Restore<double> limit{platformTesting::modalLoopLimitMilliseconds, 5000};
  Ref<trovDocument> d;
  Ref<uiEvent> ev;
  Ref<qelNote> note;
  Ref<uiTextEditor> editor;
  Integer dialogsShown = 0;
  String presetText, presetDest;

  MakingLinks() { platformTesting::modalLoopHook = nullptr; }
  void SetUp() override {
    StudyDocuments::SetUp();
    d = newDocument();
    auto sub = cast<trovGroupView>(
        cast<trovViewObject>(d->AllGroupView->content().objects()->getObjBlindly(0))->cocoonedView);
    auto o = trovViewObject::create(make<pClassID>("dIRC"), sub->groupClassID);
    o->prepareCreation(d->nextNumber("dIRC"));
    sub->contentObjectInsert(o, -1);
    d->viewActivate(o->cocoonedView->pID(), nullptr, nullptr, nullptr);
    ev = eventOf(d);
    note = o->cocoonedView->noteApplyingThere(ev, 40, 40);
    editor = note->myEditor;
    ASSERT_EQ(cast<uiTextEditor>(d->theCanvas()->theEditor), editor);
  }
  // The editor's text: plain runs as they are, link runs as "[text>dest]".
  String shown() const {
    String s;
    for (size_t i = 0; i < editor->src->chops.size(); ++i) {
      if (i) s += "|";
      for (const Ref<textString>& r : editor->src->chops[i]->tString) {
        if (auto l = cast<hyperString>(r))
          s += "[" + l->tData() + ">" + l->dest + "]";
        else
          s += r->tData();
      }
    }
    return s;
  }
  void setText(const std::vector<Ref<textString>>& runs) {
    auto t = make<textObj>();
    const Integer p = t->addPrep(nullptr);
    for (const auto& r : runs) t->addQuickTxt(p, r);
    editor->src->becomesWith(t);
    editor->recalc(ev);
  }
  static Ref<textString> plain(const String& text) {
    auto r = make<textString>();
    r->setTData(text);
    return r;
  }
  void caret(Integer at, Integer selectTo = 0) {
    editor->src->char2Loc(at, editor->chBegin);
    if (selectTo > 0) {
      editor->src->char2Loc(selectTo, editor->chEnd);
      editor->chEnd->inactive = false;
    } else {
      editor->chEnd->inactive = true;
    }
  }
  // The next link dialog is answered with the mode, visible text and destination (an empty text keeps
  // what it was preset with), after noting its preset.
  void answer(Integer mode, const String& text, const String& dest) {
    platformTesting::modalLoopHook = [=, this](ModalLoop&) {
      ++dialogsShown;
      auto window = cast<qelDialogWindow>(Window::WindowAt(0));
      Ref<dialogHyperlink> dl = Hyper::theHyperlinkDialog;
      if (!window || !dl) return;
      presetText = dl->fldText->text();
      presetDest = dl->destMode[1] ? dl->destMode[1]->text() : String();
      dl->actionSelectPrincipal(dl->choicePrincipal[size_t(mode)]);
      if (!text.empty()) dl->updateVisibleTextWithIcon(text);
      if (mode > 0) dl->destMode[size_t(mode)]->changeSrcData(dest);
      uiDriver::Driver driver(window->dialogCanvas());
      driver.key("Return");
    };
  }
};

}  // namespace

TEST_F(MakingLinks, ALinkAtACaretComesBetweenTwoSpacesAsOnePasteStep) {
  editor->changeSrcData("ab");
  caret(2);
  answer(1, "t", "-5");
  Hyper::hyperPasteFromClipboard(ev);
  EXPECT_EQ(dialogsShown, 1);
  EXPECT_EQ(presetText, Chr(1));
  EXPECT_EQ(shown(), "a [" + Chr(1) + "t>-5] b");
  EXPECT_EQ(editor->chBegin->ch, 6);
  EXPECT_TRUE(editor->chEnd->inactive);
  EXPECT_EQ(undos::doUndoGetText(ev).find("Paste Text") != String::npos, true) << undos::doUndoGetText(ev);
  undos::doUndo(ev);
  EXPECT_EQ(shown(), "ab");
  undos::doRedo(ev);
  EXPECT_EQ(shown(), "a [" + Chr(1) + "t>-5] b");
}

TEST_F(MakingLinks, ALinkUnderTheCaretIsEditedWholeInOneStep) {
  auto old = make<hyperString>(1, "-5", "old", nullptr);
  setText({plain("x "), old, plain(" y")});
  struct Case {
    Integer caretAt;
    bool edits;
  } cases[] = {{3, true}, {4, true}, {6, false}};
  for (const Case& c : cases) {
    setText({plain("x "), make<hyperString>(1, "-5", "old", nullptr), plain(" y")});
    caret(c.caretAt);
    answer(1, "", "-9");
    Hyper::hyperPasteFromClipboard(ev);
    if (c.edits) {
      EXPECT_EQ(presetText, Chr(1) + "old") << c.caretAt;
      EXPECT_EQ(shown(), "x [" + Chr(1) + "old>-9] y") << c.caretAt;
      // One undo step gives the old link back.
      undos::doUndo(ev);
      EXPECT_EQ(shown(), "x [old>-5] y") << c.caretAt;
    } else {
      EXPECT_EQ(shown(), "x [old>-5] [" + Chr(1) + ">-9]  y") << c.caretAt;
    }
  }
  // At the end of its paragraph the link before the caret is edited.
  setText({plain("x "), make<hyperString>(1, "-5", "end", nullptr)});
  caret(6);
  answer(1, "", "-9");
  Hyper::hyperPasteFromClipboard(ev);
  EXPECT_EQ(shown(), "x [" + Chr(1) + "end>-9]");
}

TEST_F(MakingLinks, RefusalsOnlyBeep) {
  setText({plain("ab")});
  caret(2);
  Beep::resetCount();
  EXPECT_FALSE(Hyper::hyperCreateAndPaste(ev, 1, "-5", "", true));
  EXPECT_EQ(Beep::count(), 1);
  EXPECT_EQ(shown(), "ab");
  // A help or new-page link is not offered to the dialog.
  setText({plain("x "), make<hyperString>(5, "dlDG", "new", nullptr)});
  caret(3);
  Hyper::hyperPasteFromClipboard(ev);
  EXPECT_EQ(dialogsShown, 0);
  EXPECT_EQ(Beep::count(), 2);
  EXPECT_EQ(shown(), "x [new>dlDG]");
  // No editor: nothing to link.
  d->theCanvas()->activateEditor(ev, nullptr, true);
  Hyper::hyperPasteFromClipboard(ev);
  EXPECT_EQ(dialogsShown, 0);
  EXPECT_EQ(Beep::count(), 3);
}

TEST_F(MakingLinks, TwoParagraphsMakeOneLinkWithASpaceForTheBreak) {
  editor->changeSrcData("one\rtwo");
  caret(1, 8);
  ASSERT_TRUE(Hyper::hyperCreateAndPaste(ev, 1, "-5", "one\rtwo", true));
  EXPECT_EQ(shown(), "[one two>-5]");
}

TEST_F(MakingLinks, ThePageDestinationComesFromTheLastCopy) {
  Ref<bClipboard> clip = uiEditUtils::theClipboard();
  clip->clean();
  EXPECT_EQ(Hyper::hyperPageDestFromClipboard(), "");
  auto context = make<bGContext>("0,-40,1");
  clip->copyView(-12, 3, "x", context);
  EXPECT_EQ(Hyper::hyperPageDestFromClipboard(), "-12#3;0,-40,1");
  clip->copyView(-12, -999, "x", context);
  clip->cObj.push_back(Variant(Ref<Object>(note)));
  EXPECT_EQ(Hyper::hyperPageDestFromClipboard(), "-12;0,-40,1;" + Str(note->pID()->no));
  // A copy made while no page view was shown names no page, whatever context it kept.
  clip->copyView(0, -999, "??", make<bGContext>("20,-140,1.5"));
  EXPECT_EQ(Hyper::hyperPageDestFromClipboard(), "");
  // A page view without a context still names its page.
  clip->clean();
  clip->copyView(-12, -999, "x", nullptr);
  EXPECT_EQ(Hyper::hyperPageDestFromClipboard(), "-12");
  clip->clean();
}
