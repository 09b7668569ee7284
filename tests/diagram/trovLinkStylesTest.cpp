// A link's style parameters: what each key of a bag changes, how the ends are placed again afterwards,
// what is stored, and what the link gives back to the style panel and to style copy and paste.

#include <limits>
#include <vector>

#include "diagram/shapes/trovArrowStyle.h"
#include "diagram/shapes/trovLinkStyle.h"
#include "diagram/trovLinkSupport.h"
#include "foundation/bColor.h"
#include "foundation/someParams.h"
#include "framework/objects/qelTextObjectPart.h"
#include "framework/view/pageSupport.h"
#include "graphics/paintStyle.h"
#include "text/textPresenter.h"

namespace {

// A link that notes every placement of its ends and whether it snapped.
class linkStylesRecording : public trovLink {
 public:
  // Holds one entry per placement, in call order, so comparing the whole list checks both how many
  // times the ends were placed and whether each placement snapped.
  std::vector<bool> snaps;
  // The flag is noted before the base class runs, and the placement itself is unchanged, so
  // positions read from this link are those of a plain one.
  void recalcIntern(bool snap) override {
    snaps.push_back(snap);
    trovLink::recalcIntern(snap);
  }
};

class LinkStyles : public linkTest::Links {
 protected:
  // A link joining two boxes, one above the other, in automatic placement with a label.
  Ref<linkStylesRecording> joined(const Ref<trovBox>& a, const Ref<trovBox>& b) {
    // The link is built by hand because trovLink::create would give a plain link that records
    // nothing. That makes the explicit Constructor call necessary before the link is used.
    auto l = make<linkStylesRecording>();
    l->Constructor(topo, make<bPoint>(a->loc->x, a->loc->y));
    // The link gets its record here, before its ends are attached and the label is filled. The
    // later save and read back look the link up by the number of this record.
    topo->newIDforObject(l);
    l->footAttach(0, a);
    l->footAttach(1, b);
    Ref<textPresenter> t = l->myEditor->src;
    t->paste(1, t->length(), "Because", nullptr);
    // The label is laid out with its new text first, and only then is the link placed around it.
    l->myEditor->recalcIntern();
    l->recalcIntern(true);
    // The setup has placed the ends at least once itself. Emptying the list leaves only what the
    // test causes.
    l->snaps.clear();
    return l;
  }
  static Ref<someParams> bag(std::initializer_list<Variant> pairs) { return make<someParams>(pairs); }
  // Gives the head that was really found, not the stored name. The marker "(none)" differs from
  // the name "none", so a null style cannot be mistaken for a style of that name.
  static String headOf(const Ref<trovLink>& l, size_t end) {
    return l->arrowStyle[end] ? l->arrowStyle[end]->getStyleName() : String("(none)");
  }
};

}  // namespace

// Every case starts from a fresh link with a straight line, no head at end 0, the "std" head at
// end 1 and mode 1. Fields that a case does not touch must therefore still show these values, both
// in the link and after saving.
TEST_F(LinkStyles, EachKeyChangesItsOwnPartAndTheRecordFollows) {
  struct Case {
    const char* what;
    // Keys and values alternate, as the parameter bag takes them.
    std::vector<Variant> params;
    // The stored name and the style found for it are expected separately, because they can part.
    // The unknown head "kite" keeps its name while no head is found, but the unknown line "zigzag"
    // falls back to "straight" in both.
    const char* lineName;
    const char* lineStyle;
    const char* names[2];
    const char* heads[2];
    Integer mode;
    // The snap flag of the single placement expected. It is true just where the mode really
    // changes: 1 to 0 snaps, 1 to 1 does not.
    bool snapped;
  };
  // A mode too large for an Integer is held at the largest one: 1e300 is read as this value, which
  // differs from 1 and so also snaps.
  constexpr Integer most = std::numeric_limits<Integer>::max();
  const Case cases[] = {
      {"curve", {"linkStyleName", "curve"}, "curve", "curve", {"none", "std"}, {"(none)", "std"}, 1, false},
      {"key case",
       {"LINKSTYLENAME", "curve"},
       "curve",
       "curve",
       {"none", "std"},
       {"(none)", "std"},
       1,
       false},
      {"unknown line",
       {"linkStyleName", "zigzag"},
       "straight",
       "straight",
       {"none", "std"},
       {"(none)", "std"},
       1,
       false},
      {"empty line",
       {"linkStyleName", ""},
       "straight",
       "straight",
       {"none", "std"},
       {"(none)", "std"},
       1,
       false},
      {"heads",
       {"arrowStyleName0", "circle", "arrowStyleName1", "none"},
       "straight",
       "straight",
       {"circle", "none"},
       {"circle", "(none)"},
       1,
       false},
      {"empty head",
       {"arrowStyleName1", ""},
       "straight",
       "straight",
       {"none", "std"},
       {"(none)", "std"},
       1,
       false},
      {"unknown head",
       {"arrowStyleName0", "kite"},
       "straight",
       "straight",
       {"kite", "std"},
       {"(none)", "std"},
       1,
       false},
      {"manual",
       {"automaticShortDistMode", Integer(0)},
       "straight",
       "straight",
       {"none", "std"},
       {"(none)", "std"},
       0,
       true},
      {"same mode",
       {"automaticShortDistMode", Integer(1)},
       "straight",
       "straight",
       {"none", "std"},
       {"(none)", "std"},
       1,
       false},
      {"huge mode",
       {"automaticShortDistMode", 1e300},
       "straight",
       "straight",
       {"none", "std"},
       {"(none)", "std"},
       most,
       true},
      {"all at once",
       {"linkStyleName", "curve", "arrowStyleName0", "rhombus", "arrowStyleName1", "circle",
        "automaticShortDistMode", Integer(0)},
       "curve",
       "curve",
       {"rhombus", "circle"},
       {"rhombus", "circle"},
       0,
       true},
      {"nothing", {}, "straight", "straight", {"none", "std"}, {"(none)", "std"}, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Ref<trovBox> a = place(100, 100), b = place(100, 300);
    Ref<linkStylesRecording> l = joined(a, b);
    l->styleApply(ev, make<someParams>(c.params));
    EXPECT_EQ(l->linkStyleName->text, c.lineName);
    // Stops the test before the next line would read the name of a null style.
    ASSERT_TRUE(l->linkStyle);
    EXPECT_EQ(l->linkStyle->getStyleName(), c.lineStyle);
    for (size_t i = 0; i < 2; ++i) {
      EXPECT_EQ(l->arrowStyleName[i]->text, c.names[i]) << i;
      EXPECT_EQ(headOf(l, i), c.heads[i]) << i;
    }
    EXPECT_EQ(l->automaticShortDistMode, c.mode);
    // One placement is expected per bag, whatever it holds. The empty bag still causes one without
    // snapping, and the bag with four keys causes one, not four.
    EXPECT_EQ(l->snaps, std::vector<bool>{c.snapped});
    // The line, the heads and the label are laid out again on the new style.
    if (l->arrowStyle[1]) {
      // Checked only where end 1 has a head; the "heads" case removes it with the name "none".
      EXPECT_FALSE(l->fleche[1]->polygon.empty());
    }
    // The label stays centred on its anchor: its left edge plus half its width must give the x of
    // editorPosition.
    EXPECT_NEAR(l->myEditor->topX + l->myEditor->topW / 2, l->editorPosition->x, 1e-9);

    // The whole store is written out and opened again, and the record is found by its number. The
    // names and mode below therefore come from stored data, not from objects shared with the live
    // link.
    Ref<ddStuff> saved = savedLinkRecord(l);
    ASSERT_TRUE(saved);
    Ref<trovLink> back = openLink(saved);
    EXPECT_EQ(back->linkStyleName->text, c.lineName);
    EXPECT_EQ(back->arrowStyleName[0]->text, c.names[0]);
    EXPECT_EQ(back->arrowStyleName[1]->text, c.names[1]);
    EXPECT_EQ(back->automaticShortDistMode, c.mode);
  }
}

TEST_F(LinkStyles, TurningToManualPutsEachEndOnTheHookNearestToWhereItIs) {
  Ref<trovBox> a = place(100, 100), b = place(100, 300);
  Ref<linkStylesRecording> l = joined(a, b);
  // The lower box moves right of the upper one; the page is not asked to follow, so end 1 stays behind.
  b->moveTo(400, 120);
  // Copied by value, because the point of the end is a shared object that the next placement may
  // move.
  const linkTest::XY stale = linkTest::xyOf(l->foot[1]->loc);
  // The expected hook is worked out from the old place of the end before the bag is applied;
  // afterwards that place is gone.
  const Integer nearest = b->calcTheClosestHook(stale.x, stale.y);
  // If the nearest hook were the one already held, an end that never looked for a new hook would
  // pass too.
  ASSERT_NE(nearest, l->foot[1]->hookIndex);
  ASSERT_GE(nearest, 1);

  // Going from mode 1 to 0 is what makes this placement snap, and so choose a hook by distance.
  l->styleApply(ev, bag({"automaticShortDistMode", Integer(0)}));
  EXPECT_EQ(l->foot[1]->hookIndex, nearest);
  boxTest::expectPoint(l->foot[1]->loc, b->hooks(nearest)->x, b->hooks(nearest)->y);
  // Manual from now on: another bag without the mode leaves each end on its hook as the box moves. (A bag
  // of colours alone leaves the link's line as it is; the head's name, the same, places it again.)
  b->moveTo(400, 160);
  l->styleApply(ev, bag({"drawColor", Color(0x3366CC), "arrowStyleName1", l->arrowStyleName[1]->text}));
  // The first bag changed the mode and snapped; the second has no mode and placed the ends without
  // snapping.
  EXPECT_EQ(l->snaps, (std::vector<bool>{true, false}));
  EXPECT_EQ(l->foot[1]->hookIndex, nearest);
  // The index is the same but the box has gone from y 120 to 160, so the end must have followed
  // its hook to the new position.
  boxTest::expectPoint(l->foot[1]->loc, b->hooks(nearest)->x, b->hooks(nearest)->y);
  ASSERT_TRUE(l->paintInfo->drawColor);
  EXPECT_EQ(l->paintInfo->drawColor->c, Color(0x3366CC));
}

TEST_F(LinkStyles, WhatALinkGivesBackAnotherTakesWhole) {
  Ref<trovBox> a = place(100, 100), b = place(100, 300), c = place(400, 100), d = place(400, 300);
  Ref<linkStylesRecording> from = joined(a, b);
  // The line, both heads and the mode all differ from what a new link has, so the second link can
  // match only by taking them from the bag.
  from->styleApply(ev, bag({"linkStyleName", "curve", "arrowStyleName0", "rhombus", "arrowStyleName1", "none",
                            "automaticShortDistMode", Integer(0), "dontQuestion", true, "lineSize",
                            Integer(3), "size", Integer(20)}));
  Ref<someParams> got = from->styleExtract(ev, nullptr);
  ASSERT_TRUE(got);
  // The fallback of each Lookup differs from the value expected, for example -1 against a mode of
  // 0, so a missing key fails instead of passing by chance.
  EXPECT_EQ(got->Lookup("linkStyleName", "").stringValue(), "curve");
  EXPECT_EQ(got->Lookup("arrowStyleName0", "").stringValue(), "rhombus");
  EXPECT_EQ(got->Lookup("arrowStyleName1", "").stringValue(), "none");
  EXPECT_EQ(got->Lookup("automaticShortDistMode", -1).integerValue(), 0);
  EXPECT_TRUE(got->Lookup("dontQuestion", false).booleanValue());
  EXPECT_EQ(got->Lookup("size", 0).integerValue(), 20);
  EXPECT_TRUE(got->HasKey("heightMinimum"));
  auto paint = make<someParams>();
  from->paintInfo->intoSomeParams(paint);
  // The keys are asked of the paint style itself, so a key it gains later is covered without
  // changing this test.
  for (const Variant& key : paint->Keys()) EXPECT_TRUE(got->HasKey(key)) << key.stringValue();

  Ref<linkStylesRecording> to = joined(c, d);
  to->styleApply(ev, got);
  // The same style object is expected, not just an equal name, since links share their styles.
  EXPECT_EQ(to->linkStyle, from->linkStyle);
  EXPECT_EQ(headOf(to, 0), "rhombus");
  EXPECT_EQ(headOf(to, 1), "(none)");
  EXPECT_EQ(to->automaticShortDistMode, 0);
  EXPECT_TRUE(to->dontQuestion);
  EXPECT_EQ(to->paintInfo->lineSize, from->paintInfo->lineSize);
  EXPECT_EQ(to->myEditor->styleExtract(ev, nullptr)->Lookup("size", 0).integerValue(), 20);
  // A bag that is given comes back with the keys added to it.
  auto given = bag({"kept", "yes"});
  // The very bag passed in must be returned, not a copy of it.
  EXPECT_EQ(to->styleExtract(ev, given), given);
  EXPECT_EQ(given->Lookup("kept", "").stringValue(), "yes");
  EXPECT_EQ(given->Lookup("linkStyleName", "").stringValue(), "curve");
}

TEST_F(LinkStyles, WhileAnotherTextIsEditedTheLabelIsLeftOutBothWays) {
  Ref<trovBox> a = place(100, 100), b = place(100, 300);
  Ref<linkStylesRecording> l = joined(a, b);
  const Integer sizeBefore = l->myEditor->styleExtract(ev, nullptr)->Lookup("size", 0).integerValue();
  // The size applied below must differ from the present one, or an unchanged label would prove
  // nothing.
  ASSERT_NE(sizeBefore, 31);
  // With another editor in this place, the size in the bag must not reach the label, while the
  // link's own keys still take effect.
  canvas->theEditor = pageTest::textEditor("elsewhere");
  l->styleApply(ev, bag({"size", Integer(31), "arrowStyleName1", "circle"}));
  EXPECT_EQ(headOf(l, 1), "circle");
  Ref<someParams> got = l->styleExtract(ev, nullptr);
  EXPECT_FALSE(got->HasKey("size"));
  EXPECT_FALSE(got->HasKey("heightMinimum"));
  EXPECT_TRUE(got->HasKey("linkStyleName"));
  EXPECT_TRUE(got->HasKey("dontQuestion"));
  // With no other text being edited, the label's old size is confirmed first; then the same size
  // key, applied again, does reach it.
  canvas->theEditor = nullptr;
  EXPECT_EQ(l->myEditor->styleExtract(ev, nullptr)->Lookup("size", 0).integerValue(), sizeBefore);
  l->styleApply(ev, bag({"size", Integer(31)}));
  EXPECT_EQ(l->styleExtract(ev, nullptr)->Lookup("size", 0).integerValue(), 31);
  EXPECT_NEAR(l->myEditor->topX + l->myEditor->topW / 2, l->editorPosition->x, 1e-9);
}
