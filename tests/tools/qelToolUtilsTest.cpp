// The tool set-up: the registry after start-up, the tool buttons every window builds and the one tool
// changer they share, and the click tool.

#include "canvas/btnTool.h"
#include "canvas/uiList.h"
#include "editing/uiTextEditor.h"
#include "framework/objects/qelNote.h"
#include "platform/Beep.h"
#include "study/document/globTROV.h"
#include "tools/delegateToolChanger.h"
#include "tools/toolCenter.h"
#include "tools/toolClick.h"
#include "tools/toolPan.h"
#include "tools/toolSelect.h"
#include "tools/toolTextedit.h"
#include "tools/toolZoom.h"
#include "tools/toolsSupport.h"

using namespace toolsTest;

// Checks the tool registry, then the buttons and click tools that depend on it. The registry is
// two parallel lists, tools and keys, where a tool's index is also the number its button keeps in
// toolRepresented. The current tool is global: a button click changes it through the shared
// delegateChanger, and buttons in each window light up from it at their next frame. Tests that
// depend on a starting tool therefore set it first.
TEST(ToolSetUp, TheRegistryHoldsTheNullToolThenTheStandardToolsUnderTheirKeysOnce) {
  // Both lists are cut down to their one empty first element and put back when the test ends, so
  // other tests keep the full registry.
  testSupport::Restore<std::vector<Ref<uiSprite>>> list{theTools::toolList, {nullptr}};
  testSupport::Restore<std::vector<String>> keys{theTools::toolAccel, {String()}};

  qelToolUtils::initTheTools();
  // Position matters: slot 3 keeps its key "4b" though its tool is null here, so the later tools
  // hold their indexes and panning ends at 9.
  const std::vector<String> expectedKeys = {"", "01s", "2t", "4b", "3l", "8", "ca", "x", "z", "v"};
  EXPECT_EQ(theTools::toolAccel, expectedKeys);
  const std::vector<Ref<uiSprite>> expectedTools = {
      qelToolUtils::theToolNULL,     theTools::theToolSelecting,
      theTools::theToolEditing,      nullptr,
      qelToolUtils::theToolLinking,  qelToolUtils::theToolSpacing,
      qelToolUtils::theToolClicking, qelToolUtils::theToolCentering,
      theTools::theToolZooming,      theTools::theToolPanning};
  EXPECT_EQ(theTools::toolList, expectedTools);
  EXPECT_TRUE(cast<toolSelect>(theTools::theToolSelecting));
  EXPECT_TRUE(cast<toolTextedit>(theTools::theToolEditing));
  EXPECT_TRUE(cast<toolPan>(theTools::theToolPanning));
  EXPECT_TRUE(cast<toolZoom>(theTools::theToolZooming));
  EXPECT_TRUE(qelToolUtils::delegateChanger);
  // Four distinct click tools.
  std::set<uiSprite*> clicks = {qelToolUtils::theToolNULL.get(), qelToolUtils::theToolClicking.get(),
                                qelToolUtils::theToolLinking.get(), qelToolUtils::theToolSpacing.get()};
  // A set drops equal pointers, so a tool shared by two of the names would give a smaller size.
  EXPECT_EQ(clicks.size(), 4u);

  // A second call changes nothing.
  const auto before = theTools::toolList;
  qelToolUtils::initTheTools();
  EXPECT_EQ(theTools::toolList, before);
  EXPECT_EQ(theTools::toolAccel, expectedKeys);

  // No button for a tool that is not registered, nor for the empty element.
  EXPECT_FALSE(qelToolUtils::newBtnForTool("mode SELECT", make<toolClick>(), nullptr, "x"));
  // The list itself holds a null at slot 3, so a plain search would find a match for this one.
  EXPECT_FALSE(qelToolUtils::newBtnForTool("mode SELECT", nullptr, nullptr, "x"));
  Ref<btnTool> b = qelToolUtils::newBtnForTool("mode PAN", theTools::theToolPanning, nullptr, "Browse");
  ASSERT_TRUE(b);
  EXPECT_EQ(b->toolRepresented, 9);
  EXPECT_EQ(b->rollOverText, "Browse");
  EXPECT_EQ(b->resp.lock().get(), static_cast<ActionnABLE*>(qelToolUtils::delegateChanger.get()));
}

namespace {
class ToolButtons : public Tools {
 protected:
  void SetUp() override { open(true); }
  uiDriver::Found button(const String& command) { return driver->byCommand(command); }
  Integer index(const Ref<uiSprite>& tool) { return theTools::isToolRegistered(tool); }
};
}  // namespace

TEST_F(ToolButtons, ClickingTheCurrentToolsButtonSwitchesBetweenTextAndSelect) {
  struct Case {
    Ref<uiSprite> current;
    const char* button;
    Ref<uiSprite> after;
  };
  // The first three cases click the button of the tool already current: select goes to text, text
  // to select, and pan to text. The last two click another tool's button, which simply becomes
  // current.
  const std::vector<Case> cases = {
      {theTools::theToolSelecting, "SELECT", theTools::theToolEditing},
      {theTools::theToolEditing, "TEXT", theTools::theToolSelecting},
      {theTools::theToolPanning, "PAN", theTools::theToolEditing},
      {theTools::theToolEditing, "SELECT", theTools::theToolSelecting},
      {theTools::theToolSelecting, "PAN", theTools::theToolPanning},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    theTools::setTool(c.current);
    uiDriver::Found b = button(c.button);
    ASSERT_TRUE(b);
    EXPECT_TRUE(cast<btnTool>(b.sprite)->rollover) << "a real tool button has a tip";
    driver->click(b);
    EXPECT_EQ(theTools::curTool(), c.after);
  }
}

TEST_F(ToolButtons, ChoosingSelectClosesTheFocusedEditor) {
  Ref<qelNote> note = view->noteCreate(nullptr, 300, 300);
  view->contentObjectInsert(note, -1);
  theTools::setTool(theTools::theToolEditing);
  canvas->activateEditor(canvas->eventClic, note->hasEditor(), false);
  // Without an open editor at this point, the final check would pass without proving anything.
  ASSERT_TRUE(canvas->theEditor);
  driver->click(button("SELECT"));
  EXPECT_EQ(theTools::curTool(), theTools::theToolSelecting);
  EXPECT_FALSE(canvas->theEditor);
}

// The press puts the null tool, index 0, in charge, and the release decides what follows. Both
// cases let go 300 pixels above the button. After 500 ms the earlier tool returns with one beep;
// after 200 ms the release still counts as a click and pan is chosen.
TEST_F(ToolButtons, WhileHeldTheNullToolRulesAndALateReleaseOutsideBeepsAndKeepsTheTool) {
  theTools::setTool(theTools::theToolEditing);
  uiDriver::Found pan = button("PAN");
  auto [x, y] = driver->clickPoint(pan);
  struct Case {
    double heldMs;
    Ref<uiSprite> after;
    Integer beeps;
  };
  const std::vector<Case> cases = {{500, theTools::theToolEditing, 1}, {200, theTools::theToolPanning, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heldMs);
    // Each case must start from the text tool, as that is the one a late release has to bring
    // back.
    theTools::setTool(theTools::theToolEditing);
    // The counter runs on across cases, so only the difference is compared.
    const Integer beeps = Beep::count();
    driver->pause();
    driver->press(x, y);
    EXPECT_EQ(theTools::curToolIndex(), 0);
    EXPECT_EQ(theTools::curTool(), qelToolUtils::theToolNULL);
    driver->moveTo(x, y - 300);
    driver->wait(c.heldMs);
    driver->release(x, y - 300);
    EXPECT_EQ(theTools::curTool(), c.after);
    EXPECT_EQ(Beep::count() - beeps, c.beeps);
  }
}

TEST_F(ToolButtons, TwoWindowsShowTheSameLitButton) {
  // A second window of its own, with its own chrome and buttons.
  auto window2 = qelDocWindow::create();
  window2->setSize(W, H);
  auto canvas2 = make<uiCanvas>();
  canvas2->setBounds(0, 0, W, H);
  window2->addControl(canvas2);
  // The second view shares the first document's depot, but has its own canvas and chrome.
  auto view2 = qelView::create(doc->depot->asIDsystem());
  canvas2->theWorld = view2;
  auto chrome2 = make<qelInterface>();
  chrome2->init(46);
  canvas2->theInterface = chrome2;
  {
    uiDriver::Driver second(canvas2);
    theTools::setTool(theTools::theToolEditing);
    driver->click(button("PAN"));
    // Each canvas needs a frame of its own before its buttons show the new tool.
    driver->wait(uiCanvas::framePeriod);
    second.wait(uiCanvas::framePeriod);
    for (uiDriver::Driver* d : {driver.get(), &second}) {
      EXPECT_EQ(cast<btnTool>(d->byCommand("PAN").sprite)->state, 1);
      EXPECT_EQ(cast<btnTool>(d->byCommand("TEXT").sprite)->state, 0);
      EXPECT_EQ(cast<btnTool>(d->byCommand("SELECT").sprite)->state, 0);
    }
    // Two separate buttons agree on their state because both follow the one global current tool.
    EXPECT_NE(driver->byCommand("PAN").sprite, second.byCommand("PAN").sprite);
  }
  // The canvas lets go of its page and chrome before it is cleaned up and its window closed.
  canvas2->theWorld = nullptr;
  canvas2->theInterface = nullptr;
  canvas2->cleanUpAfterClose();
  window2->CloseForQuit();
}

namespace {
class ClickTool : public Tools {
 protected:
  void SetUp() override { open(false); }
};
}  // namespace

TEST_F(ClickTool, APressOnEmptySpaceSelectsNothingDrawsNoFrameAndReachesNoOne) {
  auto a = block("a", 100, 100);
  view->selectAdd(a);
  use(qelToolUtils::theToolClicking);
  // The path runs from empty space back over the block at (100, 100). The false result says nobody
  // took the press.
  EXPECT_FALSE(driver->drag(300, 300, 90, 90));
  EXPECT_EQ(selected(), std::vector<qelObject*>{a.get()});
  EXPECT_FALSE(view->spriteFlotting);
  // On an object too: the click tool takes no press.
  EXPECT_FALSE(driver->click(110, 110));
  EXPECT_EQ(selected(), std::vector<qelObject*>{a.get()});
  // The null tool behaves the same.
  use(qelToolUtils::theToolNULL);
  // Slot 0 is the null tool's place in the registry.
  theTools::privSetTool(0);
  EXPECT_FALSE(driver->click(300, 300));
  EXPECT_EQ(selected(), std::vector<qelObject*>{a.get()});
}

TEST_F(ToolButtons, SharedRowsMakeRealToolButtonsWithTheTopToolbarsTips) {
  // The "index" family's row holds the select and text buttons only, in that order.
  Ref<uiList> index = globTROV::createSharedButtonsList(nullptr, chrome, globTROV::globBtnReference("index"));
  ASSERT_EQ(index->spList.size(), 2u);
  const std::vector<std::pair<Ref<uiSprite>, String>> expected = {
      {theTools::theToolSelecting, "Select Objects"}, {theTools::theToolEditing, "Edit Text"}};
  for (size_t i = 0; i < expected.size(); ++i) {
    auto b = cast<btnTool>(index->spList[i]);
    ASSERT_TRUE(b);
    // The button must carry the tool's place in the current registry, not its place in this row.
    EXPECT_EQ(b->toolRepresented, theTools::isToolRegistered(expected[i].first));
    EXPECT_EQ(b->rollOverText, expected[i].second);
    EXPECT_EQ(b->rollover, winFactory::ROtoptoolDisplay);
  }
  // The note tool's button leads the other families' rows; codes of tools not registered give gaps.
  Ref<uiList> diagram = globTROV::createSharedButtonsList(nullptr, chrome, "note+ link+ SELECT");
  // Three codes go in and two entries come out, so a code's position in the string is not its
  // position in the list.
  ASSERT_EQ(diagram->spList.size(), 2u);
  EXPECT_EQ(cast<btnTool>(diagram->spList[0])->toolRepresented,
            theTools::isToolRegistered(qelToolUtils::theToolNotetaking));
}
