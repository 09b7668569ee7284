#pragma once
// Runs a dialog's modal request with scripted steps: the steps run once its window is open, with a
// driver on the window's canvas; a request the steps leave open ends by the loop's time limit and fails
// the test. The pressed look of the OK and Cancel buttons is recorded instead of waited for.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "canvas/builtLibrary.h"
#include "canvas/uiButton.h"
#include "canvas/uiCanvas.h"
#include "dialogs/dialogControler.h"
#include "dialogs/qelDialogWindow.h"
#include "foundation/generalUtils.h"
#include "foundation/someParams.h"
#include "framework/objects/globQEL.h"
#include "platform/Graphics.h"
#include "platform/ModalLoop.h"
#include "platform/Picture.h"
#include "platform/Window.h"
#include "platform/testing/platformTesting.h"
#include "study/document/globTROV.h"
#include "support/testSupport.h"
#include "support/uiDriver.h"

namespace dialogTest {

// One pause of the pressed look: its length and whether the OK or Cancel button showed pressed then.
struct PressedLook {
  double milliseconds = 0;
  bool okPressed = false;
  bool cancelPressed = false;
};

class DialogFixture : public canvasTest::BuiltLibrary {
 protected:
  using Steps = std::function<void(uiDriver::Driver&)>;

  DialogFixture() {
    // The texts read in English.
    generalUtils::theApplicationLanguage = 0;
  }
  // Asks the dialog with the bag; the steps play the open window.
  Ref<someParams> ask(const Ref<dialogControler>& d, const Ref<uiEvent>& ev, const Ref<someParams>& bag,
                      const Steps& steps) {
    playNext(steps);
    Ref<someParams> answer = d->askUser(ev, bag);
    checkPlayed();
    return answer;
  }

  // The steps play the next dialog window that runs modally, whoever asks it.
  void playNext(const Steps& steps) {
    lastWindow = nullptr;
    platformTesting::modalLoopLimitMilliseconds = 5000;
    platformTesting::modalLoopHook = [this, steps](ModalLoop&) {
      lastWindow = cast<qelDialogWindow>(Window::WindowAt(0));
      if (!lastWindow) return;
      uiDriver::Driver driver(lastWindow->dialogCanvas());
      steps(driver);
    };
  }
  // The window ran and the steps closed it.
  void checkPlayed() {
    platformTesting::modalLoopHook = nullptr;
    EXPECT_TRUE(lastWindow) << "the dialog window never ran";
    if (!lastWindow) return;
    EXPECT_FALSE(lastWindow->runTimedOut()) << "the dialog stayed open";
    EXPECT_TRUE(lastWindow->hasClosed());
  }

  void SetUp() override {
    canvasTest::BuiltLibrary::SetUp();
    // The texts of the buttons and labels, in the language of the tests.
    globQEL::initQELtranslationDict();
    globTROV::initTROVtranslationDict();
    dialogControler::pressedLookWait = [this](double ms) {
      PressedLook look{ms, false, false};
      if (watched) {
        look.okPressed =
            watched->defaultOKbtn && watched->defaultOKbtn->pressed && watched->defaultOKbtn->mOver;
        look.cancelPressed = watched->defaultCancelBtn && watched->defaultCancelBtn->pressed &&
                             watched->defaultCancelBtn->mOver;
      }
      looks.push_back(look);
      if (duringLook) duringLook();
    };
  }
  void TearDown() override {
    dialogControler::pressedLookWait = nullptr;
    platformTesting::modalLoopHook = nullptr;
  }
  testSupport::Restore<double> loopLimit{platformTesting::modalLoopLimitMilliseconds};

  // The dialog whose buttons the pressed looks report.
  Ref<dialogControler> watched;
  std::vector<PressedLook> looks;
  // Runs inside a pause of the pressed look.
  std::function<void()> duringLook;
  // The window of the last request.
  Ref<qelDialogWindow> lastWindow;
};

// The dialog's ground reaches down to its bottom margin: beside the OK button, from its top to its bottom,
// the left margin shows the tiled grid and none of the bottom band, which shows in the margin below it
// alone; and the canvas is the dialog's whole window.
inline void expectGroundDownToTheBottomMargin(uiDriver::Driver& drive, const Ref<dialogControler>& d) {
  drive.redraw();
  ASSERT_TRUE(d->fondBOT && d->defaultOKbtn);
  const Ref<Picture>& shown = drive.canvas()->bufferView;
  ASSERT_TRUE(shown);
  EXPECT_EQ(Integer(shown->Width()), d->dlogWin->Width());
  EXPECT_EQ(Integer(shown->Height()), d->dlogWin->Height());
  const Color band = d->fondBOT->Graphics()->Pixel(1, 1);
  const uiDriver::Box ok = drive.boundsOf(d->defaultOKbtn);
  ASSERT_FALSE(ok.empty());
  const Integer bottom = Integer(shown->Height());
  const uiDriver::Probe beside = drive.probe({2, ok.y, d->margBorderW - 4, ok.h});
  EXPECT_GT(beside.pixels, 0);
  EXPECT_EQ(beside.count(band), 0) << "the bottom band reaches up beside the OK button";
  const uiDriver::Probe margin =
      drive.probe({2, ok.bottom() + 2, d->margBorderW - 4, bottom - ok.bottom() - 4});
  EXPECT_GT(margin.share(band), 0.9) << "the bottom margin shows the band";
}

inline Ref<uiCanvas> canvasOf(const Ref<dialogControler>& d) {
  return d->dlogWin ? d->dlogWin->dialogCanvas() : nullptr;
}

}  // namespace dialogTest
