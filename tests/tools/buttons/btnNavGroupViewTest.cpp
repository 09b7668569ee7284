// The navigation buttons of a study window: their pictures and tips by slot, where their clicks go, which
// ones are inactive on each kind of page, and no hover look while inactive.
#include "tools/buttons/btnNavGroupView.h"

#include "study/pages/navigationSupport.h"

using namespace navigationTest;

namespace {
// An index that keeps the clicks it is told of.
class listeningIndex : public trovGroupView {
 public:
  std::vector<Ref<uiSprite>> told;
  void action(const Ref<uiEvent>&, const Ref<uiSprite>& sender, const Variant&) override {
    told.push_back(sender);
  }
};

class NavButtons : public Navigation {
 protected:
  std::vector<bool> inactive() const {
    std::vector<bool> out;
    for (const auto& b : nav->grpViewNav)
      if (b) out.push_back(b->inactif);
    return out;
  }
};
}  // namespace

TEST_F(NavButtons, EachSlotHasItsPictureAndTip) {
  const struct {
    Integer slot;
    const char* tip;
  } slots[] = {{0, "Previous page"}, {1, "Next page"}, {2, "New page"}, {4, "New index"}, {5, "Up to index"}};
  for (const auto& s : slots) {
    Ref<btnNavGroupView> b = btnNavGroupView::create(s.slot);
    ASSERT_TRUE(b) << s.slot;
    EXPECT_EQ(b->rollOverText, s.tip);
    EXPECT_TRUE(b->icon[0]) << s.slot;
    EXPECT_TRUE(b->icon[1]) << s.slot;
    EXPECT_FALSE(b->canBeToggled);
    EXPECT_FALSE(b->resp.lock());
  }
  EXPECT_FALSE(btnNavGroupView::create(3));
  EXPECT_FALSE(btnNavGroupView::create(6));
}

TEST_F(NavButtons, EveryButtonIsInactiveOffTheStudyPagesAndNewIndexStaysActiveOnThem) {
  Ref<trovViewObject> page = addPage(firstIndex(), "dIRC");
  // Slots 0, 1, 2, 4, 5: previous, next, new page, new index, up.
  struct Case {
    const char* name;
    Ref<qelView> shown;
    std::vector<bool> inactive;
  };
  const Case cases[] = {
      {"work page", nav->project, {true, true, true, true, true}},
      {"quiz", nav->quiz, {true, true, true, true, true}},
      {"top index", nav->top, {true, true, true, false, true}},
      {"sub-index", firstIndex(), {true, true, false, false, false}},
      {"content page", page->cocoonedView, {false, false, false, false, false}},
  };
  for (const Case& c : cases) {
    show(c.shown);
    EXPECT_EQ(inactive(), c.inactive) << c.name;
  }
  // A page held directly by the top index: no new page, no up.
  Ref<trovViewObject> loose = addPage(nav->top, "dIRC");
  show(loose->cocoonedView);
  EXPECT_EQ(inactive(), (std::vector<bool>{false, false, true, false, true}));
}

TEST_F(NavButtons, AnInactiveButtonNeverShowsItsHoverLookNorTakesAPress) {
  Ref<btnNavGroupView> b = nav->grpViewNav[0];
  b->inactif = true;
  b->mOver = 1;
  b->draw(ev, nullptr, nullptr);
  EXPECT_EQ(b->mOver, 0);
  EXPECT_FALSE(b->mouseDown(ev));
  b->inactif = false;
  b->mOver = 1;
  b->draw(ev, nullptr, nullptr);
  EXPECT_EQ(b->mOver, 1);
}

TEST_F(NavButtons, AClickGoesToTheResponderElseToTheOpenIndex) {
  auto open = trovGroupView::create<listeningIndex>(nav->depot->asIDsystem(), make<pClassID>("anyv"));
  auto top = trovGroupView::create<listeningIndex>(nav->depot->asIDsystem(), make<pClassID>("anyv"));
  nav->deepViewing = {nav->top, open};
  for (Integer slot : {0, 1, 2, 4, 5}) {
    Ref<btnNavGroupView> b = nav->grpViewNav[size_t(slot)];
    if (slot > 2) b->resp = top;
    b->action(ev, b, Variant());
  }
  ASSERT_EQ(open->told.size(), 3u);
  ASSERT_EQ(top->told.size(), 2u);
  EXPECT_EQ(open->told[0], nav->grpViewNav[0]);
  EXPECT_EQ(top->told[1], nav->grpViewNav[5]);
  // Without its document the button asks the window's; without either it tells nobody.
  Ref<btnNavGroupView> lone = btnNavGroupView::create(0);
  lone->action(ev, lone, Variant());
  EXPECT_EQ(open->told.size(), 4u);
  window->theDocument.reset();
  lone->action(ev, lone, Variant());
  EXPECT_EQ(open->told.size(), 4u);
  window->theDocument = nav;
}
