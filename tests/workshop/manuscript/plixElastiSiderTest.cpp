/*
 * Exercises the margin tabs of elastickers: the text a tab shows, whether it can be clicked, what
 * a click does and which tabs are drawn at all. A tab's text comes from the manuscript at its
 * anchor or, when tied, from the plan item, so most tests call withPlan before writing text and
 * placing anchors. Drawing goes to two pictures through one shared context, and the second picture
 * is read back to learn which object owns a pixel. Anchors get their positions when the page is
 * drawn, which is why tests that depend on position draw the page first.
 */
#include "workshop/manuscript/plixElastiSider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "foundation/mathAndGraphics.h"
#include "graphics/bGraphics.h"
#include "platform/Picture.h"
#include "support/testSupport.h"
#include "workshop/draw/globPlan.h"
#include "workshop/lists/plixElastiPlan.h"
#include "workshop/lists/plixPlanView.h"
#include "workshop/manuscript/editSupport.h"
#include "workshop/workshopWiring.h"

namespace {

// The picture's surface, also counting what is drawn on it.
class countedSurface : public bGraphics {
 public:
  using bGraphics::bGraphics;
  // The overrides count a call and pass it on unchanged, so the picture comes out as usual.
  // Drawing done through other methods is not counted.
  void drawRect(double x, double y, double w, double h, double r, bool oval) override {
    ++count;
    bGraphics::drawRect(x, y, w, h, r, oval);
  }
  void fillRect(double x, double y, double w, double h, double r, bool oval) override {
    ++count;
    bGraphics::fillRect(x, y, w, h, r, oval);
  }
  void drawLine(double x1, double y1, double x2, double y2, bool inWorld) override {
    ++count;
    bGraphics::drawLine(x1, y1, x2, y2, inWorld);
  }
  void drawStringCropped(const String& text, double x, double y, double w, double h) override {
    ++count;
    bGraphics::drawStringCropped(text, x, y, w, h);
  }
  int count = 0;
};

// There is no plan page until a test calls withPlan, because one test needs its absence. planItem
// uses plan directly and so must come after withPlan.
class MarginTabs : public editTest::Edit {
 protected:
  Ref<plixPlanView> plan;
  Ref<Picture> shown = Picture::create(1200, 900, 32);
  Ref<Picture> found = Picture::create(1200, 900, 32);
  Ref<bGraphics> g, finder;

  void SetUp() override {
    Edit::SetUp();
    globPlan::initGlobPlan();
    workshopWiring::wire();
    auto ctx = make<bGContext>();
    // World (0, 0) falls on pixel (600, 100). The helper hit repeats these two numbers, so they
    // must change together.
    ctx->sx = 600;
    ctx->sy = 100;
    g = make<bGraphics>(shown->Graphics(), ctx);
    finder = make<bGraphics>(found->Graphics(), ctx);
  }
  void withPlan() {
    plan = plixPlanView::create(workshop->depot->asIDsystem());
    workshop->planView = plan;
    view = edit;
    canvas->theWorld = edit;
  }
  Ref<plixElastiPlan> planItem(const String& s) {
    Ref<plixElastiPlan> it = plan->newElasPlanObject(ev, 0, -60);
    it->myEditor->src->becomesWith(s, nullptr);
    plan->contentObjectInsert(it, -1);
    plan->sortElastiPlan();
    return it;
  }
  // Whether the tab took its place in the picking picture.
  bool hit(const Ref<plixElasticker>& e) {
    const Ref<bPoint>& at = e->sideKick->loc;
    // Samples 5 units inside the tab's top left corner: a tab at (-350, 20) is read at pixel (255,
    // 125). The cast makes both sides pointers to the same base class, so they compare by
    // identity.
    return finder->findColor(found->Graphics()->Pixel(Integer(at->x + 600 + 5), Integer(at->y + 100 + 5)))
               .get() == static_cast<CLKIDactivable*>(e->sideKick.get());
  }
};

TEST_F(MarginTabs, AFreeTabShowsItsParagraphFromTheAnchor) {
  withPlan();
  write("Il était une fois.\rUn loup.\r" + String(80, 'x'));
  struct {
    Integer ch;
    // Position 10 is the "u" of "une", and the extract stops at the paragraph's return. The first
    // two paragraphs with their returns fill 1 to 28, so 29 is the first x, and the 80 of them are
    // cut to 50.
    String expected;
  } cases[] = {{10, "une fois."}, {29, String(50, 'x')}};
  for (const auto& c : cases) {
    Ref<plixElasticker> e = stick(c.ch);
    e->sideKick->draw(ev, g, finder);
    EXPECT_EQ(e->sideKick->extract, c.expected);
    EXPECT_TRUE(hit(e));
  }
}

TEST_F(MarginTabs, WithoutAPlanPageNothingIsDrawnNorClickable) {
  write("Il était une fois.");
  Ref<plixElasticker> e = stick(3);
  e->sideKick->draw(ev, g, finder);
  EXPECT_FALSE(hit(e));
}

TEST_F(MarginTabs, ATiedTabShowsItsItemAndAGoneItemLeavesTheLastText) {
  withPlan();
  write("Il était une fois.");
  Ref<plixElastiPlan> item = planItem("Le loup arrive");
  auto quiet = cast<plixElastiPlan>(plan->content().objects()->getBlindly(1));
  ASSERT_TRUE(quiet && quiet->quiet);
  Ref<plixElasticker> tied = stick(3), onQuiet = stick(5);
  tied->elastiPlanID->becomes(item->privID);
  onQuiet->elastiPlanID->becomes(quiet->privID);
  // Emptied first, so that text found here afterwards could only come from the drawing.
  onQuiet->sideKick->extract = "";
  tied->sideKick->draw(ev, g, finder);
  onQuiet->sideKick->draw(ev, g, finder);
  EXPECT_EQ(tied->sideKick->extract, "Le loup arrive");
  EXPECT_EQ(onQuiet->sideKick->extract, "");
  EXPECT_TRUE(hit(tied));
  // The elasticker still holds the identifier of the removed item. Drawing finds no item for it
  // and must keep the extract from the earlier draw.
  plan->actionRemove(ev, item, "x");
  tied->sideKick->draw(ev, g, finder);
  EXPECT_EQ(tied->sideKick->extract, "Le loup arrive");
  EXPECT_TRUE(hit(tied));
}

TEST_F(MarginTabs, PlanItemsAreTiedToTheFirstElastickerPointingToThem) {
  withPlan();
  write("Il était une fois un loup.");
  Ref<plixElastiPlan> twice = planItem("deux fois"), never = planItem("jamais");
  never->prepareJumper(0, edit, nullptr, nullptr);
  // The free one comes first by insertion and by anchor alike, so 1 is the next elasticker in
  // either order. An item without one gets -1.
  Ref<plixElasticker> free = stick(2), first = stick(9), second = stick(4);
  first->elastiPlanID->becomes(twice->privID);
  second->elastiPlanID->becomes(twice->privID);
  plan->viewEntering(ev);
  EXPECT_EQ(twice->placedOnPage, 1);
  EXPECT_EQ(never->placedOnPage, -1);
  EXPECT_TRUE(free);
}

TEST_F(MarginTabs, ClickingATabPutsTheCaretAtItsAnchorAndScrolls) {
  String many;
  for (Integer i = 0; i < 120; ++i) many += "Une ligne du manuscrit.\r";
  write(many);
  focusText();
  select(1, 1);
  Ref<plixElasticker> e = stick(2400);
  page()->draw(ev, g, nullptr);
  const Integer before = edit->ctx->sy;
  EXPECT_TRUE(e->sideKick->mouseDown(ev));
  EXPECT_EQ(part()->chBegin->ch, 2400);
  EXPECT_NE(edit->ctx->sy, before);
}

TEST_F(MarginTabs, OnlyTheTabsInSightDraw) {
  withPlan();
  String many;
  for (Integer i = 0; i < 150; ++i) many += "Une ligne du manuscrit.\r";
  write(many);
  select(5, 5);
  // 200 anchors down the whole text: their page tabs run far below the window, their margin tabs far
  // above and below it.
  std::vector<Ref<plixElasticker>> all;
  // The last anchor is 2 + 199 * 17 = 3385, still inside the 150 * 24 = 3600 characters.
  for (Integer k = 0; k < 200; ++k) all.push_back(stick(2 + k * 17));
  page()->draw(ev, g, nullptr);
  // Shares the context of g, so both surfaces agree on what is in view.
  auto counted = make<countedSurface>(shown->Graphics(), g->Context());
  std::vector<int> drawn;
  for (const Ref<plixElasticker>& e : all) {
    const int before = counted->count;
    e->draw(ev, counted, nullptr);
    drawn.push_back(counted->count - before);
  }
  const Ref<plixElasticker>& middle = edit->bagOfElas[100];
  auto shows = [&](double x, double y, double w, double h) { return counted->inView(x, y, w, h); };
  // The second case means something only if this tab really is in the window.
  ASSERT_TRUE(shows(middle->sideKick->loc->x, middle->sideKick->loc->y, 1, 1));
  struct {
    Ref<plixElasticker> e;
    bool draws;
  } cases[] = {
      {all.front(), true},           // its page tab is in sight
      {middle, true},                // its margin tab is in the middle of the window
      {all.back(), false},           // both far below
      {edit->bagOfElas[60], false},  // its page tab below the window, its margin tab above it
  };
  for (const auto& c : cases) {
    // bagOfElas has an order of its own while drawn follows the order of creation, so the
    // elasticker is looked up to find its count.
    const size_t k = size_t(std::find(all.begin(), all.end(), c.e) - all.begin());
    ASSERT_LT(k, all.size());
    EXPECT_EQ(drawn[k] > 0, c.draws) << k;
  }
  // The window holds a few dozen tabs of the stack and of the page: the others draw nothing at all.
  const auto drew = std::count_if(drawn.begin(), drawn.end(), [](int n) { return n > 0; });
  EXPECT_GT(drew, 20);
  EXPECT_LT(drew, 100);
}

TEST_F(MarginTabs, LookOfAManuscriptWithElastickersAndANote) {
  withPlan();
  write(
      "Chapitre un\rLe brouillard couvrait le port quand Lena vit le gardien du phare pour la premiere "
      "fois.\r\"Personne ne monte au phare la nuit\", dit-il.\rElle y monta quand meme, marche apres "
      "marche, jusqu'a la lampe.");
  Ref<plixElastiPlan> opening = planItem("Lena arrive au port");
  auto ending = cast<plixElastiPlan>(plan->content().objects()->getBlindly(5));
  Ref<plixElasticker> a = stick(14), b = stick(60), c = stick(110), d = stick(150);
  a->elastiPlanID->becomes(opening->privID);
  a->setMyColor(mathAndGraphics::HSB(120, 60, 70));
  c->elastiPlanID->becomes(ending->privID);
  c->setMyColor(mathAndGraphics::HSB(30, 70, 80));
  EXPECT_TRUE(b && d);
  Ref<qelNote> n = edit->noteCreate(ev, 300, 40);
  n->myEditor->src->becomesWith("Penser au phare", nullptr);
  n->myEditor->recalcIntern();
  edit->contentObjectInsert(n, -1);
  edit->contentPostProcessing({n}, true);
  focusText();
  // The caret shares a line with the anchor at 14, which gives that elasticker its connector and
  // leaves titligne[1] non-zero at the end.
  select(62, 62);
  canvas->setBounds(0, 0, 1000, 560);
  edit->width = 1000;
  edit->height = 560;
  edit->ctx->sx = 520;
  edit->ctx->sy = 100;
  edit->ctx->z = 0.85;
  edit->placeElastickers();
  auto look = Picture::create(1000, 560, 32);
  auto picked = Picture::create(1000, 560, 32);
  mathAndGraphics::fillWithColor(look, Color(0xFFFFFF));
  mathAndGraphics::fillWithColor(picked, Color(0xFFFFFF));
  auto lg = make<bGraphics>(look->Graphics(), make<bGContext>());
  auto lf = make<bGraphics>(picked->Graphics(), make<bGContext>());
  edit->draw(ev, lg, lf);
  // Drawn twice: the anchors are placed by the first drawing of the page.
  edit->draw(ev, lg, lf);
  testSupport::saveLook(look, "manuscript_elastickers.png");
  // Around the sheet the page shows its own colour.
  EXPECT_EQ(look->Graphics()->Pixel(10, 540), globPlix::tableColor);
  EXPECT_EQ(a->sideKick->extract, "Lena arrive au port");
  EXPECT_NE(a->titligne[1], 0);
}

}  // namespace
