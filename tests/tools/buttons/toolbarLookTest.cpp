// A look at the toolbar buttons: the window chrome's toolbar and zone bar made with the real buttons,
// and the study toolbar's right-hand row at a wide and a narrow width, each written to a PNG.

#include "canvas/btnSeparTool.h"
#include "graphics/textMetrics.h"
#include "menus/btnPopMenu.h"
#include "platform/Strings.h"
#include "tools/buttons/btn3choices.h"
#include "tools/buttons/btnCentering.h"
#include "tools/buttons/btnCutCopyPasteDup.h"
#include "tools/buttons/btnGroupSensible.h"
#include "tools/buttons/btnLine3menus.h"
#include "tools/buttons/btnLoneToggle.h"
#include "tools/buttons/btnMenuSpecialEditor.h"
#include "tools/buttons/btnPlainText.h"
#include "tools/buttons/btnPrintNow.h"
#include "tools/buttons/btnUndoRedo.h"
#include "tools/buttons/btnZoomscale.h"
#include "tools/buttons/buttonsSupport.h"

using namespace buttonsTest;

namespace {
// Builds toolbars from real buttons, checks which kinds the driver finds, and saves the canvas's
// buffer as a picture. The chrome makes its own row in one test, studyRow assembles one by hand
// for the two widths, and the last test lines up widgets in chosen states. Before the buffer is
// saved, the canvas must have been redrawn at its final size.
class ToolbarLook : public Buttons {
 protected:
  // Tells whether at least one sprite the driver reports is a T, so a button hidden by the row
  // counts as absent.
  template <class T>
  bool shows() {
    for (const uiDriver::Found& f : driver->sprites())
      if (cast<T>(f.sprite)) return true;
    return false;
  }
};

// The study window's right-hand row as its chrome fills it, with the authoring button.
Ref<btnGroupSensible> studyRow(const Ref<rollOverDisplayAble>& tips) {
  // Buttons are added in display order, each with a flag telling whether the row may drop it when
  // narrow. Undo and redo are optional, for example, while the print button stays at both widths
  // tested.
  auto row = make<btnGroupSensible>(-1, 0, 3, 3);
  row->setMarges(16, 1);
  row->thresholdWidth = 1000;
  auto add = [&](const Ref<uiButton>& b, bool optional) {
    row->addButton(b, true);
    // Acts on the member just added, so it must directly follow addButton.
    row->lastIsFacultatif(optional);
  };
  // A width of 0 asks for the visible handle rather than a spacer.
  auto separator = [] { return make<btnSeparTool>(26, 0); };
  add(make<btnBoldItalicUnderline>(nullptr), false);
  add(separator(), true);
  add(make<btnUndoRedo>(true, tips), true);
  add(make<btnUndoRedo>(false, tips), true);
  add(separator(), false);
  for (Integer code : {1, 2, 3, 5}) add(make<btnCutCopyPasteDup>(code, tips), false);
  add(separator(), true);
  add(btnMenuSpecialEditor::create(tips), false);
  for (Integer code : {6, 7}) add(make<btnCutCopyPasteDup>(code, tips), true);
  add(separator(), false);
  add(make<btnPrintNow>(tips), false);
  return row;
}
}  // namespace

TEST_F(ToolbarLook, TheChromeMakesItsButtonsThroughTheToolsLayer) {
  open(true);
  window->setSize(1200, 500);
  canvas->setBounds(0, 0, 1200, 500);
  driver->redraw();
  // The wait lets the buttons update themselves at a frame; the second redraw then puts that state
  // into the buffer.
  driver->wait(60);
  driver->redraw();
  EXPECT_TRUE(cast<btnBoldItalicUnderline>(chrome->btnBIU));
  EXPECT_TRUE(shows<btnUndoRedo>());
  EXPECT_TRUE(shows<btnCutCopyPasteDup>());
  EXPECT_TRUE(shows<btnPrintNow>());
  EXPECT_TRUE(shows<btnCentering>());
  EXPECT_TRUE(shows<btnZoomscale>());
  ASSERT_TRUE(canvas->bufferView);
  testSupport::saveLook(canvas->bufferView, "toolbar_chrome_1200.png");
}

TEST_F(ToolbarLook, TheStudyRowAtTwelveHundredAndAtNineHundredPixels) {
  openPage();
  auto row = studyRow(winFactory::ROtoptoolDisplay);
  show(row);
  // The two widths fall on either side of the row's threshold of 1000: at 1200 everything shows,
  // at 900 the optional members go.
  for (Integer w : {1200, 900}) {
    window->setSize(w, 120);
    canvas->setBounds(0, 0, w, 120);
    driver->redraw();
    driver->wait(60);
    driver->redraw();
    EXPECT_EQ(row->montrerQuandPetit, w < 1000);
    EXPECT_EQ(shows<btnUndoRedo>(), w >= 1000) << w;
    EXPECT_TRUE(shows<btnPrintNow>()) << w;
    EXPECT_TRUE(shows<btnMenuSpecialEditor>()) << w;
    ASSERT_TRUE(canvas->bufferView);
    testSupport::saveLook(canvas->bufferView, "toolbar_study_" + Str(w) + ".png");
  }
}

TEST_F(ToolbarLook, TheStylePanelAndQuizWidgets) {
  openPage();
  auto row = make<btnGroup>(12, 0, 1, 1);
  row->setMarges(20, 20);
  auto ends = make<btnLine3menus>(nullptr, 126, 30, nullptr, String());
  ends->troisChoix = {1, 1, 2};
  row->addButton(ends, true);
  auto toggle = make<btnLoneToggle>(nullptr, "sic locksquare", 22, 27, nullptr, String());
  toggle->state = 1;
  row->addButton(toggle, true);
  auto style = make<textMetrics>();
  style->set("", generalUtils::theFontSystem, 15, true, false);
  const char* const verdicts[] = {"PARFAIT", "PRESQUE", "MANQUÉ"};
  for (Integer code = 1; code <= 3; ++code) {
    auto b = make<btnPlainText>(nullptr, code, "verdict", 90, 32);
    b->constructText(generalUtils::MU(verdicts[code - 1]), style);
    // Only the middle button is on, so the picture shows a lit one between two unlit ones.
    b->state = code == 2 ? 1 : 0;
    row->addButton(b, true);
  }
  show(row);
  // Five members were added to the row, so this number is not simply the count of members.
  EXPECT_EQ(driver->sprites().size(), 6u);
  ASSERT_TRUE(canvas->bufferView);
  testSupport::saveLook(canvas->bufferView, "toolbar_widgets.png");
}
