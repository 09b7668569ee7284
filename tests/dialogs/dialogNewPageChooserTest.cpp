// The add-page dialog asked by the study layer for an index of a document: the lists the study layer
// fills, the pupil's clicks, and the answer the index receives.

#include <gtest/gtest.h>

#include "dialogs/dialogNewPage.h"
#include "dialogs/qelDialogWindow.h"
#include "dialogs/viewTemplateChoices.h"
#include "menus/resultListBox.h"
#include "platform/ModalLoop.h"
#include "platform/Window.h"
#include "platform/testing/platformTesting.h"
#include "study/pages/studyPagesSupport.h"
#include "support/uiDriver.h"

namespace {
using testSupport::Restore;

class keepingDocument : public studyPagesTest::testStudyDocument, public globTROV::newPageDialogHolderABLE {
 public:
  Ref<Object> dialog;
  Ref<Object> studyNewPageDialog() override { return dialog; }
  void setStudyNewPageDialog(const Ref<Object>& d) override { dialog = d; }
};

class AddPageFromAnIndex : public studyPagesTest::StudyPages {
 protected:
  Restore<Variant> chosen{globTROV::chosenViewKind, Variant()};
  Restore<double> loopLimit{platformTesting::modalLoopLimitMilliseconds};
  Ref<keepingDocument> study;

  void SetUp() override {
    StudyPages::SetUp();
    globTROV::initTROVStyles();
    study = qelDocument::createWindowless<keepingDocument>(Integer(1));
    window->theDocument = study;
    study->top = newTop(study->depot);
  }
  void TearDown() override {
    platformTesting::modalLoopHook = nullptr;
    window->theDocument = doc;
    StudyPages::TearDown();
  }
  // The chooser over the index, the steps playing its window before Return or Escape.
  Variant choose(const Ref<trovGroupView>& index, const std::function<void(uiDriver::Driver&)>& steps,
                 bool cancel = false) {
    bool ran = false;
    platformTesting::modalLoopLimitMilliseconds = 5000;
    platformTesting::modalLoopHook = [&](ModalLoop&) {
      Ref<qelDialogWindow> w = cast<qelDialogWindow>(Window::WindowAt(0));
      if (!w || ran) return;
      ran = true;
      uiDriver::Driver drive(w->dialogCanvas());
      drive.redraw();
      if (steps) steps(drive);
      drive.key(cancel ? "Escape" : "Return");
    };
    Variant answer = globTROV::TPLIBdialogChooserShow(ev, index);
    platformTesting::modalLoopHook = nullptr;
    EXPECT_TRUE(ran);
    return answer;
  }
  Ref<dialogNewPage> dialog() const { return cast<dialogNewPage>(study->dialog); }
};
}  // namespace

TEST_F(AddPageFromAnIndex, ABlankCardThenARecentPageThenCancel) {
  Ref<trovGroupView> sub = indexOf(addPage(study->top, "anyv"));
  // No recent page, no library: the blank pages are offered, the first kind chosen.
  Variant answer = choose(sub, nullptr);
  ASSERT_TRUE(dialog());
  EXPECT_EQ(dialog()->currentPrincipalChoice, 5);
  EXPECT_EQ(answer.stringValue(), "dlDG");
  // With a page in a sub-index: the recent pages open; a click on the row answers the page.
  Ref<trovViewObject> card = addPage(sub, "dIRC");
  sub->contentPostProcessing({card}, true);
  dialog()->currentPrincipalChoice = 0;
  answer = choose(sub, [&](uiDriver::Driver& drive) {
    const uiDriver::Box list = drive.boundsOf(dialog()->choicePrecise);
    drive.click(list.x + 20, list.y + 14);
  });
  EXPECT_EQ(dialog()->currentPrincipalChoice, 1);
  EXPECT_EQ(answer.objectAs<trovViewObject>(), card);
  // Cancel answers nothing, also after a confirmed answer.
  EXPECT_TRUE(choose(sub, nullptr, true).isNil());
  EXPECT_TRUE(globTROV::chosenViewKind.isNil());
}
