#include <functional>

#include "canvas/btnPanel.h"
#include "canvas/canvasSupport.h"
#include "editing/uiField.h"
#include "editing/uiTextEditor.h"
#include "foundation/bVeil.h"
#include "foundation/textStyle.h"
#include "framework/documents/winFactory.h"
#include "framework/objects/qelStylePanel.h"
#include "framework/undo/undoSupport.h"
#include "menus/menuServices.h"

namespace {

using namespace undoTest;

Ref<someParams> fieldText() {
  return make<someParams>(std::initializer_list<Variant>{"font", "Verdana", "size", Integer(12)});
}

// A sub-panel that counts what its hooks are asked and styles the selection bold (or as told).
class countingSub : public qelSubPanel {
 public:
  Integer grabs = 0;
  Integer updates = 0;
  Integer walks = 0;
  // Each bag is applied in turn by one apply, as a sub-panel styling two things at once would.
  std::vector<Ref<someParams>> bags;
  // Not held: the sender can be the sub-panel itself.
  const uiSprite* lastSender = nullptr;

  void actionGrabChanges(const Ref<uiEvent>&, const Ref<uiSprite>& sender) override {
    ++grabs;
    lastSender = sender.get();
    fuzzyStyle = make<someParams>();
    fuzzyStyle->setValue("bold", Variant(true));
  }
  void actionApply(const Ref<uiEvent>& ev) override {
    if (bags.empty()) {
      qelSubPanel::actionApply(ev);
      return;
    }
    Ref<qelStylePanel> host = myPanelHost.lock();
    for (const Ref<someParams>& b : bags) host->workingView->styleApply(ev, b);
  }
  void updatePanel(const Ref<uiEvent>& ev) override {
    ++updates;
    qelSubPanel::updatePanel(ev);
  }
  void actionNextFLD(const Ref<uiEvent>& ev, const Ref<uiSprite>& from) override {
    if (from.get() == this) ++walks;
    qelSubPanel::actionNextFLD(ev, from);
  }
};

// A sprite that counts its drawings.
class drawnSprite : public uiSprite {
 public:
  Integer draws = 0;
  void draw(const Ref<uiEvent>&, const Ref<bGraphics>&, const Ref<bGraphics>&) override { ++draws; }
};

class countingPanel : public qelStylePanel {
 public:
  Integer updates = 0;
  void updatePanel(const Ref<uiEvent>& ev) override {
    ++updates;
    qelStylePanel::updatePanel(ev);
  }
};

class StylePanel : public Desk {
 protected:
  Ref<countingPanel> panel;

  void SetUp() override {
    Desk::SetUp();
    panel = qelStylePanel::create<countingPanel>();
  }
  void TearDown() override {
    panel = nullptr;
    Desk::TearDown();
  }

  // One sub-panel per entry, each with a field per flag (true: inactive).
  std::vector<Ref<countingSub>> build(const std::vector<std::vector<bool>>& layout) {
    std::vector<Ref<countingSub>> out;
    for (const auto& flags : layout) {
      auto sub = qelSubPanel::create<countingSub>(panel, 4, 6, 1, 1);
      for (bool off : flags) {
        Ref<uiField> f = uiField::create(sub, fieldText(), 80, 20, -1, nullptr, 210);
        f->inactif = off;
        sub->tabNavig.push_back(f);
      }
      panel->addSubPanel(sub);
      panel->newLine(0);
      out.push_back(sub);
    }
    return out;
  }
  Ref<uiEditor> editing() const { return cast<uiEditor>(canvas->theEditor); }

  // A page text editor that has the focus, as while a pupil types on the page.
  Ref<uiTextEditor> pageEditing() {
    auto body = make<textStyle>();
    body->set("Verdana", 14, false, false, false, Color(0x202020));
    auto text = make<textPresenter>();
    text->defaultTextStyle = body;
    text->becomesWith("abc", nullptr);
    auto ed = make<uiTextEditor>(text, make<bPoint>(10, 30), 0);
    canvas->activateEditor(ev, ed, false);
    return ed;
  }
  std::vector<Ref<objectTest::Styled>> selectTwo() {
    std::vector<Ref<objectTest::Styled>> out;
    for (int i = 0; i < 2; ++i) {
      auto s = make<objectTest::Styled>();
      for (const char* key : {"bold", "italic", "underline"}) s->own->setValue(key, Variant(false));
      view->contentObjectInsert(s, -1);
      view->content().selection->add(s);
      out.push_back(s);
    }
    panel->workingView = view;
    return out;
  }
};

TEST_F(StylePanel, BuildsItsRowsAndStartsEverySubPanelAvailable) {
  EXPECT_EQ(panel->margeX, 4);
  EXPECT_EQ(panel->margeY, 14);
  EXPECT_EQ(panel->outMargeX, 13);
  EXPECT_EQ(panel->outMargeY, 22);
  auto subs = build({{false}, {false, false}});
  ASSERT_EQ(panel->subPanels.size(), 2u);
  for (const auto& s : subs) {
    EXPECT_TRUE(s->available);
    EXPECT_EQ(s->outMargeX, 0);
    EXPECT_EQ(s->margeX, 4);
    EXPECT_EQ(s->margeY, 6);
    EXPECT_EQ(s->myPanelHost.lock(), Ref<qelStylePanel>(panel));
    EXPECT_GE(panel->has(s), 0);
  }
  EXPECT_EQ(subs[0]->outMargeY, 0);
  // Each row starts below the one before, by the panel's row spacing.
  EXPECT_EQ(subs[1]->outMargeY, std::max<Integer>(0, subs[0]->height()) + 14);

  // Two on a row: the second starts after the first's width and the gap.
  auto row = qelStylePanel::create<countingPanel>();
  auto a = qelSubPanel::create<countingSub>(row, 0, 0, 1, 1);
  a->biggestWidth = 30;
  auto b = qelSubPanel::create<countingSub>(row, 0, 0, 1, 1);
  row->addSubPanel(a);
  row->addSubPanel(b);
  EXPECT_EQ(b->outMargeX, 30 + 4);
  EXPECT_EQ(b->outMargeY, a->outMargeY);
}

TEST_F(StylePanel, TabWalksTheActiveFieldsAcrossSubPanels) {
  struct Case {
    const char* what;
    std::vector<std::vector<bool>> layout;  // per sub-panel, per field: inactive
    int fromSub;
    int fromField;  // -1: the sub-panel itself
    int toSub;      // -1: the focus does not move
    int toField;
  };
  const std::vector<Case> cases = {
      {"to the next field", {{false, false}, {false}}, 0, 0, 0, 1},
      {"over an inactive field", {{false, true, false}, {false}}, 0, 0, 0, 2},
      {"to the next sub-panel", {{false, false}, {false}}, 0, 1, 1, 0},
      {"the rest inactive hands over", {{false, true, true}, {true, false}}, 0, 0, 1, 1},
      {"from the very last field, round to the first", {{false}, {true}, {false, false}}, 2, 1, 0, 0},
      {"a sub-panel asked itself starts at its first", {{true, false}}, 0, -1, 0, 1},
      {"the only active field keeps the focus", {{false, true}}, 0, 0, -1, -1},
      {"a sub-panel without fields ends the walk", {{false}, {}}, 0, 0, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    panel = qelStylePanel::create<countingPanel>();
    canvas->activateEditor(ev, nullptr, false);
    auto subs = build(c.layout);
    Ref<countingSub> from = subs[size_t(c.fromSub)];
    Ref<uiSprite> sender =
        c.fromField < 0 ? Ref<uiSprite>(from) : Ref<uiSprite>(from->tabNavig[size_t(c.fromField)]);
    // The walk starts with the field being edited, as when its Tab key is typed.
    if (c.fromField >= 0) canvas->activateEditor(ev, from->tabNavig[size_t(c.fromField)], true);
    const Ref<uiEditor> before = editing();
    from->action(ev, sender, Variant("TAB"));
    EXPECT_EQ(from->grabs, 1);
    EXPECT_EQ(from->lastSender, sender.get());
    if (c.toSub < 0)
      EXPECT_EQ(editing(), before);
    else
      EXPECT_EQ(editing(), Ref<uiEditor>(subs[size_t(c.toSub)]->tabNavig[size_t(c.toField)]));
  }
}

TEST_F(StylePanel, TabWithNoActiveFieldAnywhereStopsAfterOneTurn) {
  for (size_t count : {1u, 3u}) {
    SCOPED_TRACE(count);
    panel = qelStylePanel::create<countingPanel>();
    auto subs = build(std::vector<std::vector<bool>>(count, {true, true}));
    subs[0]->action(ev, subs[0]->tabNavig[1], Variant("TAB"));
    // Every sub-panel was offered the Tab once from its start, then the walk returned.
    for (const auto& s : subs) EXPECT_EQ(s->walks, 1);
    EXPECT_FALSE(canvas->theEditor);
    // And the next walk is offered a whole turn again.
    subs[0]->actionNextFLD(ev, subs[0]->tabNavig[1]);
    for (const auto& s : subs) EXPECT_EQ(s->walks, 2);
  }
}

TEST_F(StylePanel, TabFromOtherSendersMovesOnlyFromTheSubPanelsFields) {
  auto subs = build({{true, false, false}});
  // A field that is not the sub-panel's: its first active field.
  Ref<uiField> stranger = uiField::create(subs[0], fieldText(), 80, 20, -1, nullptr, 210);
  subs[0]->actionNextFLD(ev, stranger);
  EXPECT_EQ(editing(), Ref<uiEditor>(subs[0]->tabNavig[1]));
  // A sender that is neither a field nor the sub-panel: nothing moves.
  subs[0]->actionNextFLD(ev, make<drawnSprite>());
  EXPECT_EQ(editing(), Ref<uiEditor>(subs[0]->tabNavig[1]));
  // A sub-panel from another panel hands the Tab to the first sub-panel.
  auto other = qelSubPanel::create<countingSub>(panel, 0, 0, 1, 1);
  canvas->activateEditor(ev, nullptr, false);
  panel->actionNextFLD(ev, other);
  EXPECT_EQ(editing(), Ref<uiEditor>(subs[0]->tabNavig[1]));
}

TEST_F(StylePanel, KeysAndControlsApplyAndGiveTheFocusBack) {
  struct Case {
    const char* command;
    bool applied;
    bool pageEditorBack;
  };
  const std::vector<Case> cases = {
      {"ENTER", true, true},
      {"ESC", false, true},
      {"TAB", true, false},
      {"BOLD", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    view->content().selection->removeAll();
    panel = qelStylePanel::create<countingPanel>();
    auto subs = build({{false, false}});
    auto objects = selectTwo();
    Ref<uiTextEditor> page = pageEditing();
    Ref<uiField> field = subs[0]->tabNavig[0];
    canvas->activateEditor(ev, field, true);
    ASSERT_EQ(canvas->theEditorOnHold, Ref<focusABLE>(page));
    const Integer before = undoCount();
    const Integer updatesBefore = subs[0]->updates;

    subs[0]->action(ev, field, Variant(c.command));

    EXPECT_EQ(undoCount(), before + (c.applied ? 1 : 0));
    for (const auto& o : objects) EXPECT_EQ(o->own->Value("bold").booleanValue(), c.applied);
    // The panel shows the selection's style again: after an apply, and in place of one on Escape.
    EXPECT_EQ(subs[0]->updates, updatesBefore + 1);
    if (c.pageEditorBack) {
      EXPECT_EQ(canvas->theEditor, Ref<focusABLE>(page));
      EXPECT_FALSE(canvas->theEditorOnHold);
    } else {
      EXPECT_EQ(canvas->theEditor, Ref<focusABLE>(subs[0]->tabNavig[1]));
      EXPECT_EQ(canvas->theEditorOnHold, Ref<focusABLE>(page));
    }
    canvas->activateEditor(ev, nullptr, false);
  }
}

TEST_F(StylePanel, OneApplyIsOneUndoStep) {
  auto subs = build({{false}});
  auto objects = selectTwo();
  auto italic = make<someParams>();
  italic->setValue("italic", Variant(true));
  auto underline = make<someParams>();
  underline->setValue("underline", Variant(true));
  subs[0]->bags = {italic, underline};
  const Integer before = undoCount();

  subs[0]->action(ev, subs[0]->tabNavig[0], Variant("ENTER"));
  EXPECT_EQ(undoCount(), before + 1);
  for (const auto& o : objects) {
    EXPECT_TRUE(o->own->Value("italic").booleanValue());
    EXPECT_TRUE(o->own->Value("underline").booleanValue());
  }
  // One Undo takes both changes back from both objects.
  undos::doUndo(ev);
  for (const auto& o : objects) {
    EXPECT_FALSE(o->own->Value("italic").booleanValue());
    EXPECT_FALSE(o->own->Value("underline").booleanValue());
  }
  EXPECT_EQ(undoCount(), before);
}

TEST_F(StylePanel, WithoutAPageViewApplyingDoesNothing) {
  auto subs = build({{false}});
  auto objects = selectTwo();
  panel->workingView = nullptr;
  const Integer before = undoCount();
  for (const char* command : {"ENTER", "TAB", "BOLD"}) {
    SCOPED_TRACE(command);
    subs[0]->action(ev, subs[0]->tabNavig[0], Variant(command));
    EXPECT_EQ(undoCount(), before);
    EXPECT_EQ(subs[0]->updates, 0);
    for (const auto& o : objects) EXPECT_FALSE(o->own->Value("bold").booleanValue());
  }
}

TEST_F(StylePanel, FindsTheSubPanelOfAButton) {
  auto subs = build({{false}, {false}, {false}});
  auto shared = make<drawnSprite>();
  subs[0]->addBlindly(shared);
  subs[2]->addBlindly(shared);
  struct Case {
    const char* what;
    Ref<uiSprite> sprite;
    Integer index;
  };
  const std::vector<Case> cases = {
      {"a child of the second", nullptr, 1},
      {"held by two: the last wins", shared, 2},
      {"held by none", make<drawnSprite>(), -1},
  };
  auto child = make<drawnSprite>();
  subs[1]->addBlindly(child);
  for (Case c : cases) {
    SCOPED_TRACE(c.what);
    if (!c.sprite) c.sprite = child;
    panel->curPanel = subs[0];
    panel->curPanIndex = 0;
    panel->findPanelOfButton(c.sprite);
    EXPECT_EQ(panel->curPanIndex, c.index);
    EXPECT_EQ(panel->curPanel, c.index < 0 ? Ref<qelSubPanel>() : Ref<qelSubPanel>(subs[size_t(c.index)]));
  }
}

TEST_F(StylePanel, AnUnavailableSubPanelIsNotDrawnAndTheDrawingRefreshesThePanel) {
  auto subs = build({{}, {}});
  auto shown = make<drawnSprite>();
  auto hidden = make<drawnSprite>();
  subs[0]->addBlindly(shown);
  subs[1]->addBlindly(hidden);
  subs[1]->available = false;
  // The window's side slot draws the panel into its rectangle at every frame.
  class Host : public uiSprite {
   public:
    Ref<qelStylePanel> panel;
    void draw(const Ref<uiEvent>& e, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override {
      panel->drawIntoBounds(e, view, finder, make<bRect>(400, 0, 180, 400));
    }
  };
  canvasTest::Log log;
  auto side = make<canvasTest::Root>("side", &log);
  auto host = make<Host>();
  host->panel = panel;
  side->setSpriteVisible(host);
  canvas->theWorld = side;
  canvas->deliverPaint();
  canvas->pleaseRedraw(0);
  canvas->nextFrame();
  canvas->theWorld = view;
  // Every drawing of the panel refreshed it from the selection first.
  EXPECT_GE(panel->updates, 1);
  EXPECT_EQ(shown->draws, panel->updates);
  // Neither into the picture nor into the finder: nothing of it can be clicked.
  EXPECT_EQ(hidden->draws, 0);
}

TEST_F(StylePanel, ARuleStartsTheNextRowHigher) {
  auto sub = qelSubPanel::create<countingSub>(panel, 4, 8, 1, 1);
  sub->addNiceUnderline();
  ASSERT_FALSE(sub->spList.empty());
  auto rule = cast<btnHandleline>(sub->spList.back());
  ASSERT_TRUE(rule);
  EXPECT_EQ(rule->dansMargeX, 13);
  EXPECT_EQ(rule->posY, 4);
  if (rule->theLine) {
    EXPECT_EQ(rule->theLine->mode, 4);
  }
  // A plain new row would start at the rule's height plus the row gap.
  EXPECT_EQ(sub->renduY, 4 + rule->height + 8 - 10);
  EXPECT_EQ(sub->renduX, 0);
}

TEST_F(StylePanel, TheStyleTabGetsAStylePanel) {
  menuServices::newStylePanel = nullptr;
  menuServices::newBaseStylePanel = nullptr;
  winFactory::wire();
  EXPECT_TRUE(cast<qelStylePanel>(menuServices::makeStylePanel()));
  // One a higher layer gave is kept.
  auto own = qelStylePanel::create<countingPanel>();
  menuServices::newStylePanel = [own]() -> Ref<optionalPanel> { return own; };
  winFactory::wire();
  EXPECT_EQ(menuServices::makeStylePanel(), Ref<optionalPanel>(own));
}

}  // namespace
