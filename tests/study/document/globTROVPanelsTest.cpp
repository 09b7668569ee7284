// The side panels of the study window, the editor that a style goes to, the scaling of pictures by style
// keys, and the binding of page titles.

#include <gtest/gtest.h>

#include "editing/uiField.h"
#include "foundation/bPoint.h"
#include "foundation/someParams.h"
#include "foundation/trace.h"
#include "framework/documents/chromeSupport.h"
#include "framework/objects/qelBitmapObjectPart.h"
#include "framework/objects/qelTextEditor.h"
#include "framework/objects/qelTextObjectPart.h"
#include "graphics/textMetrics.h"
#include "menus/optionalPanel.h"
#include "platform/ListBox.h"
#include "store/ddStuff.h"
#include "store/pTextPresenter.h"
#include "study/document/globTROV.h"
#include "text/textPresenter.h"

namespace {
using testSupport::Restore;

// The tests reach the panels and the editor through ev, chrome and canvas of the base fixture.
// They set the state on those objects directly, then check what the globTROV calls make of it.
class SidePanels : public chromeTest::Chrome {};

// A picture part that reports the rescaling asked of it and measures 77 in every mode.
class CountingPicture : public qelBitmapObjectPart {
 public:
  // A count, not a flag, so that a case can tell one rescaling from two as well as from none.
  Integer rescaled = 0;
  Integer lastMode = -1;
  double lastValue = -1;
  void automaticScaling(Integer mode, double value) override {
    ++rescaled;
    lastMode = mode;
    lastValue = value;
  }
  // No case starts with 77 in another mode, so a 77 that appears in the pair was read from the
  // part and not carried over.
  double getCurrentModeValue(Integer) override { return 77; }
};

// The entries alternate key and value, as in {"scaleMode", 4, "scaleValue", 100}.
Ref<someParams> bag(std::initializer_list<Variant> entries) {
  return make<someParams>(entries);
}

// An editor that takes no styles.
class PlainEditor : public uiEditor {};

// While it lives, traces are switched on and go to its own list box; the Restore members put the
// previous settings back when it goes out of scope. It must exist before the call whose trace is
// wanted.
struct TitleTraces {
  TitleTraces() : list(make<ListBox>()), keep(trace::putplace, list), on(trace::PUTTRACEOFF, false) {}
  // Looks for a part of a row, so the test depends on the name being traced and not on the wording
  // around it.
  bool has(const String& part) const {
    for (Integer i = 0; i < list->RowCount(); ++i)
      if (list->List(i).find(part) != String::npos) return true;
    return false;
  }
  // Must stay declared before keep: members are initialised in declaration order, and keep is
  // given this list.
  Ref<ListBox> list;
  Restore<Ref<ListBox>> keep;
  Restore<bool> on;
};
}  // namespace

TEST_F(SidePanels, ReachHideAndLayOut) {
  // Indexes 0 to 3 each reach their own panel; one past either end, or a null event, gives null.
  for (Integer i = 0; i < 4; ++i)
    EXPECT_EQ(globTROV::getOptionalInternalPanel(ev, i), chrome->optionalPanels[size_t(i)]);
  EXPECT_EQ(globTROV::getOptionalInternalPanel(ev, 4), nullptr);
  EXPECT_EQ(globTROV::getOptionalInternalPanel(ev, -1), nullptr);
  EXPECT_EQ(globTROV::getOptionalInternalPanel(nullptr, 0), nullptr);

  // Each panel gets all the state that hiding has to clear; otherwise the zeros and nulls checked
  // below would prove nothing.
  for (const auto& panel : chrome->optionalPanels) {
    panel->visible = true;
    panel->dimension = 50;
    panel->panelDisplayed = make<optionalPanel>(0, 0, 10, 10);
  }
  EXPECT_GT(chrome->optionalPanels[0]->height(), 0);
  EXPECT_GT(chrome->optionalPanels[3]->width(), 0);
  globTROV::hideAllOptionalInternalPanel(ev);
  for (const auto& panel : chrome->optionalPanels) {
    EXPECT_FALSE(panel->visible);
    EXPECT_EQ(panel->panelDisplayed, nullptr);
    EXPECT_EQ(panel->width(), 0);
    EXPECT_EQ(panel->height(), 0);
  }

  // A panel shown on the right takes its room from the page once the chrome lays out again.
  layOut();
  // The baseline is taken while the four panels are hidden, so the difference measured below is
  // due to panel 3 alone.
  const double before = chrome->worldViewMargins[1]->x;
  chrome->optionalPanels[3]->visible = true;
  globTROV::synchronizeScrollers(ev);
  EXPECT_EQ(chrome->worldViewMargins[1]->x, before + chrome->optionalPanels[3]->width());
  // A null event changes nothing: panel 3, made visible above, stays so.
  globTROV::hideAllOptionalInternalPanel(nullptr);
  EXPECT_TRUE(chrome->optionalPanels[3]->visible);
}

TEST_F(SidePanels, TheEditorThatTakesTheStyle) {
  // No editor has been given to the canvas yet, which answers false just as a null event does.
  EXPECT_FALSE(globTROV::isRealEditorInEdition(ev));
  EXPECT_FALSE(globTROV::isRealEditorInEdition(nullptr));

  auto text = make<qelTextEditor>();
  canvas->theEditor = text;
  EXPECT_EQ(globTROV::getRealEditorInEdition(ev), Ref<styleABLE>(text));

  // A panel field stands in for the editor on hold for a while.
  auto field = make<uiField>();
  canvas->theEditor = field;
  canvas->theEditorOnHold = text;
  EXPECT_EQ(globTROV::getRealEditorInEdition(ev), Ref<styleABLE>(text));
  // Being on hold is not enough: a uiField there is refused as well, and the answer is null.
  canvas->theEditorOnHold = make<uiField>();
  EXPECT_EQ(globTROV::getRealEditorInEdition(ev), nullptr);
  canvas->theEditorOnHold = nullptr;
  EXPECT_FALSE(globTROV::isRealEditorInEdition(ev));

  // An editor is present here, but it does not take styles, so the answer depends on the kind of
  // editor and not on there being one.
  canvas->theEditor = make<PlainEditor>();
  EXPECT_EQ(globTROV::getRealEditorInEdition(ev), nullptr);
  canvas->theEditor = nullptr;
}

// A value alone is held within the bounds of the current mode, so 1000 in mode 1 gives 640 and 10
// gives 32. A mode alone is held within 1 to 4 and takes its value from the part's own measure.
// With both keys the new mode's bounds apply: 100 under mode 4 becomes 256.
TEST(PictureScaling, StyleKeysWithinEachModesBounds) {
  struct Case {
    const char* name;
    double mode, value;  // the pair before
    Ref<someParams> style;
    double newMode, newValue;
    // True exactly where the pair ends up different from before. With 900 in mode 2 the value is
    // capped to the 640 already there, so the part is not asked to rescale.
    bool rescaled;
  };
  const Case cases[] = {
      {"width capped", 1, 100, bag({"scaleValue", 1000}), 1, 640, true},
      {"width raised", 1, 100, bag({"scaleValue", 10}), 1, 32, true},
      {"percent raised", 3, 50, bag({"scaleValue", 0.5}), 3, 1, true},
      {"area capped", 4, 1000, bag({"scaleValue", 300000}), 4, 250000, true},
      {"no scaling holds no value", 0, 0, bag({"scaleValue", 50}), 0, 0, false},
      {"no scaling with a value left", 0, 5, bag({"scaleValue", 50}), 0, 0, true},
      {"mode 0 becomes 1", 3, 50, bag({"scaleMode", 0}), 1, 77, true},
      {"mode 9 becomes 4", 1, 50, bag({"scaleMode", 9}), 4, 77, true},
      {"both: the new mode's bounds", 1, 100, bag({"scaleMode", 4, "scaleValue", 100}), 4, 256, true},
      {"same pair", 2, 77, bag({"scaleMode", 2}), 2, 77, false},
      {"same value", 2, 640, bag({"scaleValue", 900}), 2, 640, false},
      {"neither key", 1, 100, bag({"size", 12}), 1, 100, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs its own part and pair, because the call changes the pair in place and the
    // part's count adds up.
    auto part = make<CountingPicture>();
    auto pair = make<bPoint>(c.mode, c.value);
    globTROV::styleApplyImageScalingMode(c.style, pair, part);
    EXPECT_EQ(pair->x, c.newMode);
    EXPECT_EQ(pair->y, c.newValue);
    EXPECT_EQ(part->rescaled, c.rescaled ? 1 : 0);
    if (c.rescaled) {
      EXPECT_EQ(part->lastMode, Integer(c.newMode));
      EXPECT_EQ(part->lastValue, c.newValue);
    }
  }
  // Nothing to apply to, or nothing to apply.
  globTROV::styleApplyImageScalingMode(nullptr, make<bPoint>(1, 1), make<CountingPicture>());
  // No expectation follows; the call only has to return when there is no pair to change.
  globTROV::styleApplyImageScalingMode(bag({"scaleValue", 40}), nullptr, make<CountingPicture>());
}

TEST(PageTitles, BoundStyledAndGivenTheirPlaceholder) {
  // Language 0 selects the first of the two texts defined below, hence the "Index Name" expected
  // as placeholder.
  generalUtils::theApplicationLanguage = 0;
  generalUtils::theFontWriting = "Serif";
  generalUtils::MUdef("explicTitreDossier", "Index Name", "Nom de l'index");
  auto store = make<ddDepot>();
  auto stuff = make<ddStuff>();
  stuff->setGather(store->asID("index"));

  auto title = make<qelTextObjectPart>();
  globTROV::linkTitleEditor(stuff, title, 0, 0, 24, 1, "explicTitreDossier");
  // True because the stuff held no "USER-TITLE" yet; the second binding below finds one and
  // answers false.
  EXPECT_TRUE(title->createdAtLinkStuff);
  EXPECT_TRUE(title->singleLineOnly);
  ASSERT_TRUE(title->src);
  EXPECT_EQ(title->src->widthMinimum, 200);
  EXPECT_FALSE(title->src->wrap);
  ASSERT_TRUE(title->explicText);
  EXPECT_EQ(title->explicText->tData, "Index Name");
  EXPECT_EQ(title->explicText->tFont, "Serif");
  EXPECT_EQ(title->explicText->tSize, 24);
  EXPECT_EQ(title->explicText->forecolor(), Color(0x777777));
  auto stored = stuff->at("USER-TITLE").objectAs<pTextPresenter>();
  ASSERT_TRUE(stored);
  // The part shows the stored presenter itself and not a copy, so a change to one is a change to
  // the other.
  EXPECT_EQ(Ref<textPresenter>(stored), title->src);
  EXPECT_EQ(stored->styleExtract(1, make<someParams>())->Value("size").integerValue(), 24);

  // Bound again (a document opened): the stored text keeps its own style, the rest is set again.
  stored->becomesWith("Science", bag({"font", "Mono", "size", 30, "align", 1}));
  // The size 18 passed for this part differs from the stored 30, which shows where the argument
  // goes: the placeholder takes 18 and the stored text stays at 30.
  auto again = make<qelTextObjectPart>();
  globTROV::linkTitleEditor(stuff, again, 0, 0, 18, 2, "explicTitreDossier");
  EXPECT_FALSE(again->createdAtLinkStuff);
  EXPECT_EQ(again->src, Ref<textPresenter>(stored));
  EXPECT_EQ(stored->styleExtract(1, make<someParams>())->Value("size").integerValue(), 30);
  EXPECT_TRUE(again->singleLineOnly);
  EXPECT_EQ(again->src->widthMinimum, 200);
  EXPECT_EQ(again->explicText->tData, "Index Name");
  EXPECT_EQ(again->explicText->tSize, 18);
}

TEST(PageTitles, ATitleStoredAsSomethingElseIsReplaced) {
  // Set up before the link call, so that the trace naming the replaced key lands in this list.
  TitleTraces traces;
  auto store = make<ddDepot>();
  auto stuff = make<ddStuff>();
  stuff->setGather(store->asID("scale"));
  stuff->setAt("USER-TITLE", Variant(make<bPoint>(1, 2)));
  auto title = make<qelTextObjectPart>();
  globTROV::linkTitleEditor(stuff, title, 0, 40, 18, 3, "explicTitrePage");
  EXPECT_TRUE(title->createdAtLinkStuff);
  EXPECT_TRUE(stuff->at("USER-TITLE").objectAs<pTextPresenter>());
  EXPECT_TRUE(traces.has("USER-TITLE"));
  // The fourth argument is the vertical place of the title.
  EXPECT_EQ(title->loc->y, 40);
}
