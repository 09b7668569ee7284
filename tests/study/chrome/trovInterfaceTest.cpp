// The study window's chrome as a new study document shows it: the toolbar's two rows (the right one
// dropping its optional buttons below 1000 pixels), the authoring button only beside "se.ok", the zone
// bar's right group, the four side bands and the window's look.

#include <gtest/gtest.h>

#include "canvas/btnPanel.h"
#include "canvas/btnSeparTool.h"
#include "canvas/uiBitmap.h"
#include "canvas/uiCanvas.h"
#include "framework/documents/btnViewNavigator.h"
#include "graphics/bGraphics.h"
#include "menus/btnPanelStyles.h"
#include "menus/btnToolOfPanel.h"
#include "platform/Picture.h"
#include "study/document/studyDocumentSupport.h"
#include "study/pages/trovProjectView.h"
#include "tools/buttons/btnGroupSensible.h"
#include "tools/buttons/btnMenuSpecialEditor.h"

using namespace studyDocumentTest;

namespace {
String chromeMemberName(const Ref<uiSprite>& s) {
  if (auto separ = cast<btnSeparTool>(s)) return "separ";
  if (isA<btnMenuSpecialEditor>(s)) return "authoring";
  if (auto b = cast<btnTool>(s)) return b->icon[0] ? b->icon[0]->debugRememberName : "button";
  return "other";
}
std::vector<String> chromeRow(const Ref<btnGroup>& g, size_t count) {
  std::vector<String> out;
  for (size_t i = 0; i < g->spList.size() && i < count; ++i) out.push_back(chromeMemberName(g->spList[i]));
  return out;
}

class StudyChrome : public StudyDocuments {};
}  // namespace

TEST_F(StudyChrome, TheToolbarReadsItsButtonsInOrderAndDropsTheOptionalOnesWhenNarrow) {
  for (bool marker : {false, true}) {
    SCOPED_TRACE(marker ? "with se.ok" : "without se.ok");
    if (marker) testSupport::writeBytes(appFolder()->Child("se.ok"), "");
    auto d = newDocument();
    Ref<trovInterface> chrome = cast<trovInterface>(d->chrome());
    EXPECT_EQ(globTROV::superEditorMode, marker);
    // The page's own buttons follow the fixed part.
    EXPECT_EQ(
        chromeRow(chrome->toolboxGroup, 4),
        (std::vector<String>{"ico PAGEVIEW index", "ico PAGEVIEW newFolder", "ico menuTRANSFER", "separ"}));
    EXPECT_GT(chrome->toolboxGroup->spList.size(), 4u);
    EXPECT_EQ(chrome->btnOfFolderPanel, chrome->toolboxGroup->spList[0]);
    std::vector<String> right = {"BIU",     "separ",   "ico UNDO",  "ico REDO",  "separ",
                                 "ico CUT", "ico DUP", "ico PASTE", "ico TRASH", "separ"};
    if (marker) right.push_back("authoring");
    for (const char* rest :
         {"ico COPYSTYLE", "ico PASTESTYLE", "separ", "ico STYLEPAN", "ico SEARCH2", "ico PRINT2"})
      right.push_back(rest);
    Ref<uiList> bar = chrome->toolbarPanel->btnList;
    auto tools = cast<btnGroupSensible>(bar && bar->spList.size() > 1 ? bar->spList[1] : nullptr);
    ASSERT_TRUE(tools);
    std::vector<String> read = chromeRow(tools, 99);
    ASSERT_FALSE(read.empty());
    EXPECT_EQ(tools->spList[0], Ref<uiSprite>(chrome->btnBIU));
    read[0] = "BIU";
    EXPECT_EQ(read, right);
    // The separator after the text styles, the separator before the authoring menu and the two
    // style-copy buttons go; undo and redo stay.
    std::vector<bool> optional(right.size(), false);
    for (size_t i : {size_t(1), size_t(9)}) optional[i] = true;
    const size_t copyStyle = marker ? 11 : 10;
    optional[copyStyle] = optional[copyStyle + 1] = true;
    EXPECT_EQ(tools->facultatifs, optional);
    EXPECT_EQ(chrome->btnOfStylePanel, tools->spList[right.size() - 3]);
    EXPECT_EQ(chrome->btnOfSearchPanel, tools->spList[right.size() - 2]);
    EXPECT_EQ(chrome->btnOfPrintPanel, tools->spList[right.size() - 1]);
    EXPECT_EQ(chrome->btnOfSearchPanel->whichOptPanel, chrome->btnOfStylePanel->whichOptPanel);

    Ref<uiCanvas> canvas = d->theCanvas();
    Ref<Picture> pic = Picture::create(1300, 60, 32);
    auto surface = make<bGraphics>(pic->Graphics());
    // Narrow below 1000, wide again only past it.
    for (auto [w, narrow] : std::vector<std::pair<Integer, bool>>{
             {900, true}, {1200, false}, {999, true}, {1000, true}, {1001, false}}) {
      canvas->setBounds(0, 0, w, 750);
      tools->draw(make<uiEvent>(canvas), surface, nullptr);
      EXPECT_EQ(tools->montrerQuandPetit, narrow) << w;
    }
    d->theWindow()->CloseForQuit();
  }
}

TEST_F(StudyChrome, TheZoneBarAndTheSideBandsAreLaidOutForAStudyWindow) {
  auto d = newDocument();
  Ref<trovInterface> chrome = cast<trovInterface>(d->chrome());
  EXPECT_EQ(chromeRow(chrome->funkyGroup, 4),
            (std::vector<String>{"mode CENTEROBJ", "mode PAN", "mode CENTER", "ico ZOOMSCALE2b"}));
  ASSERT_EQ(chrome->grpViewNav.size(), 6u);
  const char* pictures[] = {"ico PAGEVIEW Prev",      "ico PAGEVIEW Next", "ico PAGEVIEW new", "",
                            "ico PAGEVIEW newFolder", "ico PAGEVIEW up"};
  for (size_t i = 0; i < 6; ++i)
    EXPECT_EQ(chrome->grpViewNav[i] ? chrome->grpViewNav[i]->icon[0]->debugRememberName : String(),
              pictures[i]);
  struct Band {
    Integer across, side;
  };
  const Band bands[] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(chrome->optionalPanels[i]->HorizOrVertical, bands[i].across);
    EXPECT_EQ(chrome->optionalPanels[i]->LeftUpOrRightBottom, bands[i].side);
    EXPECT_EQ(chrome->optionalPanels[i]->dimension, 0);
  }
  // Bottom, top, left, right, then the zone bar and the toolbar.
  ASSERT_EQ(chrome->layerOne->spList.size(), 6u);
  for (size_t i = 0; i < 4; ++i)
    EXPECT_EQ(chrome->layerOne->spList[i],
              Ref<uiSprite>(chrome->optionalPanels[std::vector<size_t>{1, 0, 2, 3}[i]]));
  EXPECT_EQ(chrome->layerOne->spList[4], Ref<uiSprite>(chrome->zonebarPanel));
  EXPECT_EQ(chrome->zonebarPanel->height(), 62);
  EXPECT_TRUE(globTROV::isStudyChrome(chrome));
  // The page tabs stand for their pages: a zone number shows its page.
  d->zoneGo(4);
  EXPECT_EQ(d->currentView, d->gameGroupView);
  d->zoneGo(1);
  EXPECT_EQ(d->currentView, d->gameGroupView);
  d->zoneGo(2);
  EXPECT_EQ(d->currentView, Ref<qelView>(d->AllGroupView));
  d->zoneGo(0);
  EXPECT_EQ(d->currentView, Ref<qelView>(d->projectView));
}

TEST_F(StudyChrome, ANewStudyWindowLooksAsThePupilSeesIt) {
  auto d = newDocument();
  Ref<uiCanvas> canvas = d->theCanvas();
  ASSERT_EQ(d->theWindow()->Width(), 1200);
  canvas->deliverPaint();
  ASSERT_TRUE(canvas->bufferView);
  testSupport::saveLook(canvas->bufferView, "studyWindowNew.png");
  // The toolbar's background is drawn across the top and the zone bar's across the bottom.
  Ref<Graphics> g = canvas->bufferView->Graphics();
  EXPECT_NE(g->Pixel(600, 2), Color(0));
  EXPECT_NE(g->Pixel(600, 745), Color(0));
}
