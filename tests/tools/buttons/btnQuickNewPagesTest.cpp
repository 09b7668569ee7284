// The quick new-page buttons of an index page: the kinds they offer, their click areas, the commands they
// send to the page shown, the timeline menu opened at the button's centre, and the outline drawn without a
// picture.

#include <gtest/gtest.h>

#include <map>

#include "foundation/bGContext.h"
#include "foundation/generalUtils.h"
#include "foundation/someParams.h"
#include "framework/objects/qelTextObjectPart.h"
#include "graphics/bGraphics.h"
#include "graphics/lowASCII.h"
#include "menus/btnPopMenu.h"
#include "menus/menuAnchor.h"
#include "menus/menuPopupText.h"
#include "platform/Dictionary.h"
#include "platform/FolderItem.h"
#include "platform/Picture.h"
#include "store/BinaryFile.h"
#include "store/ddDepot.h"
#include "store/ddFIleUtils.h"
#include "study/pages/studyPagesSupport.h"
#include "support/builtFaceLibrary.h"
#include "support/uiDriver.h"
#include "tools/buttons/btnQuickNewPages.h"
#include "tools/buttons/toolbarButtons.h"

namespace {
using testSupport::Restore;

// An index that keeps the commands its quick buttons send it.
class commandedIndex : public trovGroupView {
 public:
  std::vector<String> commands;
  void action(const Ref<uiEvent>&, const Ref<uiSprite>&, const Variant& command) override {
    commands.push_back(command.stringValue());
  }
};

// A menu that notes where it was asked to open.
class notingAnchor : public menuAnchor {
 public:
  notingAnchor() : menuAnchor(nullptr) {}
  std::vector<std::pair<double, double>> opened;
  bool popupShow(const Ref<uiEvent>&, double x, double y) override {
    opened.emplace_back(x, y);
    return true;
  }
};

class QuickNewPages : public studyPagesTest::StudyPages {
 protected:
  Ref<commandedIndex> index;

  QuickNewPages() { trovGroupView::makeQuickButton = nullptr; }
  void SetUp() override {
    StudyPages::SetUp();
    globTROV::initTROVStyles();
    toolbarButtons::lendChromeButtons();
    window->setSize(1000, 700);
    canvas->setBounds(0, 0, 1000, 700);
    Ref<trovGroupView> top = newTop();
    Ref<trovViewObject> sub = addPage(top, "anyv");
    contentOf(top);
    index = trovGroupView::create<commandedIndex>(sub->privID, make<pClassID>("anyv"));
    canvas->theWorld = index;
  }
  Ref<btnQuickNewPages> quick(size_t i) const { return cast<btnQuickNewPages>(index->bigNewButtons[i]); }
  // A timeline button whose menu offers the numerical scale, as one is made while a scale kind is offered.
  Ref<btnQuickNewPages> timelineButton() const {
    auto button = btnQuickNewPages::create("dlSH");
    auto menu = make<menuAnchor>(nullptr);
    menu->addStart(make<someParams>(), true);
    menu->addSimpleAsLast(lowASCII::getLowAsciiChar("pageTL") + generalUtils::MU("dlSN"), "dlSN");
    button->menuBtn = make<btnPopMenu>(button, menu);
    button->menuBtn->patchBecauseBadDesign = true;
    return button;
  }
};
}  // namespace

TEST_F(QuickNewPages, TheIndexMakesAButtonForEachKindOfferedWithTheTimelineMenu) {
  const std::vector<String> commands{"folder", "dlDG", "dIRC", "dlSH", "dIQA", "choose"};
  ASSERT_EQ(index->bigNewButtons.size(), commands.size());
  for (size_t i = 0; i < commands.size(); ++i) {
    ASSERT_TRUE(quick(i)) << i;
    EXPECT_EQ(quick(i)->doThisPlease, commands[i]);
    EXPECT_EQ(quick(i)->width, 68);
    EXPECT_EQ(quick(i)->delta(0), 0);
    EXPECT_EQ(bool(quick(i)->menuBtn), commands[i] == "dlSH") << i;
  }
  // Only the timeline button gets a menu, that of the three scale kinds.
  EXPECT_TRUE(btnQuickNewPages::create("dlSH")->menuBtn);
  EXPECT_FALSE(btnQuickNewPages::create("dIRC")->menuBtn);
  EXPECT_TRUE(timelineButton()->menuBtn->patchBecauseBadDesign);
}

TEST_F(QuickNewPages, TwoClicksOnTheCardButtonSendTwoCardCommandsToThePageShown) {
  uiDriver::Driver drive(canvas);
  drive.redraw();
  uiDriver::Found card =
      drive.find([&](const Ref<uiSprite>& s) { return s == Ref<uiSprite>(quick(2)); }, "card");
  ASSERT_TRUE(card);
  drive.click(card);
  drive.pause();
  drive.click(card);
  EXPECT_EQ(index->commands, (std::vector<String>{"dIRC", "dIRC"}));
}

TEST_F(QuickNewPages, TheTimelineMenuOpensAtTheButtonsCentreAndItsChoiceIsSent) {
  Ref<btnQuickNewPages> timeline = timelineButton();
  Ref<menuAnchor> offered = timeline->menuBtn->menu;
  auto noting = make<notingAnchor>();
  timeline->menuBtn->menu = noting;
  timeline->place(3, Color(0), 300, -100);
  index->ctx = make<bGContext>();
  index->ctx->z = 2;
  index->ctx->sx = 500;
  index->ctx->sy = 350;
  EXPECT_TRUE(timeline->popupShow(ev, 0, 0));
  ASSERT_EQ(noting->opened.size(), 1u);
  EXPECT_EQ(noting->opened[0], (std::pair<double, double>{(300 + 34) * 2 + 500, (-100 + 34) * 2 + 350}));
  // No menu: nothing opens.
  EXPECT_FALSE(quick(2)->popupShow(ev, 0, 0));

  Ref<menuPopupText> scale;
  for (const auto& item : offered->recyclingSimples)
    if (item->myKey == "dlSN") scale = item;
  ASSERT_TRUE(scale);
  EXPECT_NE(scale->myText.find("Numerical Scale"), String::npos);
  timeline->popupSelect(ev, nullptr, scale);
  timeline->popupSelect(ev, nullptr, nullptr);
  EXPECT_EQ(index->commands, std::vector<String>{"dlSN"});
  EXPECT_EQ(canvas->theWorld, Ref<uiLayer>(index));
}

TEST_F(QuickNewPages, WithoutItsPictureAButtonDrawsItsOutlineAndStaysClickable) {
  auto pic = Picture::create(100, 100, 32);
  auto finderPic = Picture::create(100, 100, 32);
  auto view = make<bGraphics>(pic->Graphics());
  auto finder = make<bGraphics>();
  finder->initIDALL();
  finder->use(finderPic, nullptr, finder);
  Restore<std::vector<Ref<Picture>>> icons{globTROV::PRIVicobigGroupView, std::vector<Ref<Picture>>(6)};
  generalUtils::appLibrary = make<Dictionary>();
  quick(2)->place(2, Color(0xFF0000), 10, 10);
  quick(2)->draw(ev, view, finder);
  EXPECT_EQ(pic->Graphics()->Pixel(10, 40), Color(0xFF0000));
  EXPECT_NE(pic->Graphics()->Pixel(40, 40), Color(0xFF0000));
  EXPECT_EQ(finder->findColor(finderPic->Graphics()->Pixel(40, 40)), Ref<CLKIDactivable>(quick(2)));
  // The timeline button's area belongs to its menu button, which sends nothing.
  Ref<btnQuickNewPages> timeline = timelineButton();
  timeline->place(3, Color(0xFF0000), 10, 10);
  timeline->draw(ev, nullptr, finder);
  EXPECT_EQ(finder->findColor(finderPic->Graphics()->Pixel(40, 40)), Ref<CLKIDactivable>(timeline->menuBtn));
}

// An index page with the program's pictures: glyphs, check boxes and the quick buttons. The picture is
// saved as index_page.png.
TEST_F(QuickNewPages, AnIndexPageShowsItsQuickButtonsPictures) {
  Restore<std::vector<Ref<Picture>>> icons{globTROV::PRIVicobigGroupView, std::vector<Ref<Picture>>(6)};
  generalUtils::appLibrary = testSupport::builtFaceLibrary();
  ASSERT_TRUE(generalUtils::appLibrary) << ZIB_FACELIB;
  // The glyphs take their pictures from the library now there is one.
  Restore<std::vector<Ref<imageChar>>> glyphs{lowASCII::lowASCIItable};
  Restore<bool> glyphsMade{lowASCII::lowASCIIinit};
  lowASCII::initLowASCII();

  index->myTitleEditor->src->becomesWith("Histoire", nullptr);
  // Made here without the page factory, which gives an index its glyph.
  index->myChar = globTROV::viewkind2ascii("anyv");
  for (const char* kind : {"dIRC", "dlDG", "dlSH", "dIQA"}) addPage(index, kind);
  index->selectAddAlone(index->content().objects()->getObj(1));
  cast<trovViewObject>(index->content().objects()->getObj(2))->cocoonedView->myCheck->text =
      lowASCII::getLowAsciiChar("chk1");
  auto pic = Picture::create(1000, 700, 32);
  auto ctx = make<bGContext>();
  ctx->sx = 500;
  ctx->sy = 350;
  auto view = make<bGraphics>(pic->Graphics(), ctx);
  view->setForeColor(Color(0xFFFFFF));
  view->fillRect(-500, -350, 1000, 700, 0, false);
  index->width = 1000;
  index->height = 700;
  index->drawVisible(ev, view, nullptr);
  testSupport::saveLook(pic, "index_page.png");
  // Each button beside the catalog shows the picture of its own command, whatever its place.
  const std::map<String, Integer> pictures{{"dlDG", 1}, {"dIRC", 2}, {"dlSH", 3}, {"dIQA", 4}, {"choose", 5}};
  ASSERT_EQ(index->bigNewButtons.size(), pictures.size() + 1);
  for (size_t i = 1; i < index->bigNewButtons.size(); ++i) {
    Integer inked = 0;
    const Integer x0 = quick(i)->loc->xi() + 500, y0 = quick(i)->loc->yi() + 350;
    for (Integer y = y0; y < y0 + 68; y += 2)
      for (Integer x = x0; x < x0 + 68; x += 2) inked += pic->Graphics()->Pixel(x, y) != Color(0xFFFFFF);
    EXPECT_GT(inked, 40) << i;
    Ref<Picture> icon = globTROV::getICOBIGforGroupView(pictures.at(quick(i)->doThisPlease));
    ASSERT_TRUE(icon) << quick(i)->doThisPlease;
    // The icon alone, drawn the same way on the same ground.
    auto alone = Picture::create(68, 68, 32);
    auto g = make<bGraphics>(alone->Graphics());
    g->setForeColor(Color(0xFFFFFF));
    g->fillRect(0, 0, 68, 68, 0, false);
    g->drawPicture(icon, 0, 0);
    Integer differing = 0;
    for (Integer y = 0; y < 68; y += 2)
      for (Integer x = 0; x < 68; x += 2)
        differing += pic->Graphics()->Pixel(x0 + x, y0 + y) != alone->Graphics()->Pixel(x, y);
    EXPECT_EQ(differing, 0) << quick(i)->doThisPlease;
  }
}
