// Diagram links as objects: their store record written and read back, the boxes of their ends kept by
// number, copies, the objects an end accepts, and records from damaged files.

#include <cmath>
#include <functional>
#include <vector>

#include "diagram/shapes/trovArrowStyle.h"
#include "diagram/shapes/trovLinkStyle.h"
#include "diagram/trovLinkSupport.h"
#include "foundation/bShape.h"
#include "framework/objects/qelNote.h"
#include "framework/objects/qelTextObjectPart.h"
#include "graphics/paintStyle.h"
#include "store/pPoint.h"

using boxTest::expectPoint;

namespace {

// Adds nothing to its base; it gives these tests a group name of their own.
class LinkRecord : public linkTest::Links {};

Ref<ddArray> linkRecordIDs(const Ref<ddStuff>& bag) {
  return bag->at("LINKEDOBJREFID").objectAs<ddArray>();
}

// Copies the stored numbers out. A null array counts as an empty list, so a record without the
// list fails a comparison instead of crashing the test.
std::vector<Integer> linkRecordEntries(const Ref<ddArray>& a) {
  return a ? a->aPRIV : std::vector<Integer>{};
}

}  // namespace

// The record is checked twice: live, where it must hold the same objects the link works on, and
// after a save, where it must hold the right values.
TEST_F(LinkRecord, ANewFreeLinkStoresItsDefaultsAndKeepsTheStoredObjects) {
  Ref<trovLink> l = link(10, 20, 110, 70);
  Ref<ddStuff> bag = l->stuff;
  ASSERT_TRUE(bag);
  EXPECT_EQ(l->myKind()->k4, "LINK");
  EXPECT_EQ(bag->at("CLASS").objectAs<pClassID>()->k4, "LINK");
  EXPECT_EQ(l->category, 2);
  // The link works on the very objects of its record.
  EXPECT_EQ(bag->at("POSITION").objectAs<Object>().get(), static_cast<Object*>(l->loc.get()));
  // Comparing addresses matters here. If the record held a copy, moving the end would change the
  // link but leave the old position to be saved.
  EXPECT_EQ(bag->at("POSFOOT1").objectAs<Object>().get(), static_cast<Object*>(l->xyFoot[1].get()));
  EXPECT_EQ(bag->at("POSCURVE0").objectAs<Object>().get(), static_cast<Object*>(l->hPoint[0].get()));
  EXPECT_EQ(bag->at("pCentLoc1").objectAs<Object>().get(), static_cast<Object*>(l->pCentLoc[1].get()));
  EXPECT_EQ(bag->at("LINKSTYLENAME").objectAs<Object>().get(), static_cast<Object*>(l->linkStyleName.get()));
  EXPECT_EQ(bag->at("LINKEDOBJREFID").objectAs<Object>().get(), static_cast<Object*>(l->dataID.get()));
  EXPECT_FALSE(bag->at("TEXT").isNil());
  EXPECT_TRUE(l->myEditor->singleLineOnly);
  EXPECT_FALSE(l->myEditor->src->wrap);
  // The label's editor must lead back to its own link.
  EXPECT_EQ(l->myEditor->resp.lock().get(), static_cast<uiSprite*>(l.get()));
  // Never saved: the list is empty.
  EXPECT_FALSE(l->dataID->isNotEmpty());

  Ref<ddStuff> saved = savedLinkRecord(l);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->at("LINKSTYLENAME").objectAs<pPlainString>()->text, "straight");
  EXPECT_EQ(saved->at("ARRSTYLENAME0").objectAs<pPlainString>()->text, "none");
  EXPECT_EQ(saved->at("ARRSTYLENAME1").objectAs<pPlainString>()->text, "std");
  // The two curve points start on opposite sides, 50 above and 50 below zero, and each end's
  // centre starts at one half in both directions.
  expectPoint(saved->at("POSCURVE0").objectAs<pPoint>(), 0, 50);
  expectPoint(saved->at("POSCURVE1").objectAs<pPoint>(), 0, -50);
  expectPoint(saved->at("pCentLoc0").objectAs<pPoint>(), 0.5, 0.5);
  expectPoint(saved->at("pCentLoc1").objectAs<pPoint>(), 0.5, 0.5);
  expectPoint(saved->at("POSFOOT0").objectAs<pPoint>(), 10, 20);
  expectPoint(saved->at("POSFOOT1").objectAs<pPoint>(), 110, 70);
  // The position of the link is the middle of its ends: x is (10 + 110) / 2 = 60 and y is (20 +
  // 70) / 2 = 45.
  expectPoint(saved->at("POSITION").objectAs<pPoint>(), 60, 45);
  // The order of the list is fixed: the box number of end 0, that of end 1, the placement mode,
  // spatialConfig and spatialSensibility. A free end has the number 0.
  EXPECT_EQ(linkRecordEntries(linkRecordIDs(saved)),
            (std::vector<Integer>{0, 0, 1, l->spatialConfig, l->spatialSensibility}));
}

TEST_F(LinkRecord, TheBoxNumbersFollowTheEndsAndAreReadBack) {
  Ref<trovBox> a = place(100, 100);
  Ref<trovBox> b = place(300, 100);
  Ref<trovLink> l = join(a, b);
  // Attaching keeps the number in step at once.
  EXPECT_EQ(l->linkedObjectRefID[0], a->privID->no);
  EXPECT_EQ(l->linkedObjectRefID[1], b->privID->no);
  Ref<ddStuff> saved = savedLinkRecord(l);
  ASSERT_TRUE(saved);
  std::vector<Integer> ids = linkRecordEntries(linkRecordIDs(saved));
  // The size is checked first because the lines below index all five entries.
  ASSERT_EQ(ids.size(), 5u);
  EXPECT_EQ(ids[0], a->privID->no);
  EXPECT_EQ(ids[1], b->privID->no);
  EXPECT_EQ(ids[2], 1);
  EXPECT_EQ(ids[3], l->spatialConfig);
  EXPECT_EQ(ids[4], l->spatialSensibility);

  // Read back: the numbers, the mode and the axes; the boxes wait for the page to resolve them.
  Ref<trovLink> back = openLink(saved);
  EXPECT_EQ(back->linkedObjectRefID[0], a->privID->no);
  EXPECT_EQ(back->linkedObjectRefID[1], b->privID->no);
  // Opening a record brings back only the number of the box. Code that runs before the page has
  // resolved it must expect a null reference here.
  EXPECT_FALSE(back->linkedObjectRef[0]);
  EXPECT_EQ(back->spatialConfig, l->spatialConfig);
  expectPoint(back->foot[1]->loc, l->foot[1]->loc->x, l->foot[1]->loc->y);

  // A detached end writes 0; a free end with a number that matched nothing writes it again.
  l->footDetach(0);
  EXPECT_EQ(l->linkedObjectRefID[0], 0);
  l->footDetach(1);
  // Set after the detach, which would otherwise zero it. This stands for a link whose box was not
  // found: keeping 4242 means that opening and saving does not wipe the number.
  l->linkedObjectRefID[1] = 4242;
  std::vector<Integer> again = linkRecordEntries(linkRecordIDs(savedLinkRecord(l)));
  ASSERT_GE(again.size(), 2u);
  EXPECT_EQ(again[0], 0);
  EXPECT_EQ(again[1], 4242);
}

// An empty list and a short list are treated differently. The empty one leaves the constructor's
// values, with mode 1 and sensibility 1. As soon as one entry exists, all five values are taken
// from the list and the missing ones become 0, so {7} gives mode 0, not 1.
TEST_F(LinkRecord, AShortListReadsItsMissingEntriesAsZero) {
  struct Case {
    std::vector<Integer> stored;
    std::array<Integer, 5> read;  // both numbers, mode, configuration, sensibility
  };
  const std::vector<Case> cases = {
      {{}, {0, 0, 1, 0, 1}},  // never saved: the constructor's values
      {{12, 15}, {12, 15, 0, 0, 0}},
      {{7}, {7, 0, 0, 0, 0}},
      {{3, 4, 1, 2, 1}, {3, 4, 1, 2, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.stored));
    // The record has to be filled before the link is opened, since binding is the moment at which
    // the list is read.
    Ref<ddStuff> bag = linkRecord();
    auto ids = make<ddArray>();
    for (Integer v : c.stored) ids->append(v);
    bag->setAt("LINKEDOBJREFID", Variant(Ref<Object>(ids)));
    Ref<trovLink> l = openLink(bag);
    EXPECT_EQ(l->linkedObjectRefID[0], c.read[0]);
    EXPECT_EQ(l->linkedObjectRefID[1], c.read[1]);
    EXPECT_EQ(l->automaticShortDistMode, c.read[2]);
    EXPECT_EQ(l->spatialConfig, c.read[3]);
    EXPECT_EQ(l->spatialSensibility, c.read[4]);
  }
}

TEST_F(LinkRecord, StyleNamesFindTheirSharedStylesAndAnUnknownLineBecomesStraight) {
  struct Case {
    String line, head0, head1;
    String lineAfter;
    bool hasHead0, hasHead1;
  };
  // "CURVE" finds the curve style whatever its case and keeps its spelling, while "zigzag" matches
  // no line and is replaced by "straight". The head "feather" also matches nothing, but it leaves
  // the end bare and is not replaced.
  const std::vector<Case> cases = {
      {"curve", "circle", "none", "curve", true, false},
      {"CURVE", "std", "rhombus", "CURVE", true, true},
      {"zigzag", "feather", "std", "straight", false, true},
      {"straight", "none", "none", "straight", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line + " " + c.head0 + " " + c.head1);
    Ref<ddStuff> bag = linkRecord();
    bag->setAt("LINKSTYLENAME", Variant(Ref<Object>(make<pPlainString>(c.line))));
    bag->setAt("ARRSTYLENAME0", Variant(Ref<Object>(make<pPlainString>(c.head0))));
    bag->setAt("ARRSTYLENAME1", Variant(Ref<Object>(make<pPlainString>(c.head1))));
    Ref<trovLink> l = openLink(bag);
    ASSERT_TRUE(l->linkStyle);
    // Compared without regard to case, because the style gives its own spelling of the name and
    // the record may hold another.
    EXPECT_TRUE(sameText(l->linkStyle->getStyleName(), c.lineAfter));
    EXPECT_EQ(l->linkStyleName->text, c.lineAfter);
    // The fallback is written into the record too, so the next save stores "straight" and not the
    // unknown name.
    EXPECT_EQ(bag->at("LINKSTYLENAME").objectAs<pPlainString>()->text, c.lineAfter);
    EXPECT_EQ(bool(l->arrowStyle[0]), c.hasHead0);
    EXPECT_EQ(bool(l->arrowStyle[1]), c.hasHead1);
    // An unknown head stays stored as it was.
    EXPECT_EQ(bag->at("ARRSTYLENAME0").objectAs<pPlainString>()->text, c.head0);
  }
}

// The refused candidates are null, a note, a different link and the link itself. Both boxes are
// accepted, so the shape of a box does not matter.
TEST_F(LinkRecord, OnlyABoxCanHoldALinkEnd) {
  Ref<trovLink> l = link(0, 0, 100, 0);
  Ref<qelNote> note = qelNote::create(topo);
  Ref<trovLink> other = link(0, 50, 100, 50);
  EXPECT_FALSE(l->objectAccept(nullptr));
  EXPECT_FALSE(l->objectAccept(note));
  EXPECT_FALSE(l->objectAccept(other));
  EXPECT_FALSE(l->objectAccept(l));
  EXPECT_TRUE(l->objectAccept(place(50, 50)));
  EXPECT_TRUE(l->objectAccept(place(50, 150, "ellipse")));
}

// The source is first moved away from the defaults in its line, head, curve point and mode, so
// that a copy which was merely newly built would fail the checks.
TEST_F(LinkRecord, ACopyTakesTheStateButNotTheNumbersNorTheParts) {
  Ref<trovBox> a = place(100, 100);
  Ref<trovBox> b = place(100, 300);
  Ref<trovLink> l = join(a, b);
  l->linkStyleName->text = "curve";
  // Setting the text changes the name alone; this call finds the style that belongs to it. The
  // same pair of steps is needed for the head below.
  l->updateLineStyle();
  l->arrowStyleName[0]->text = "circle";
  l->updateArrowStyle(0);
  l->hPoint[0]->becomes(20, 70);
  l->automaticShortDistMode = 0;
  l->recalcIntern(true);

  Ref<trovLink> copy = cast<trovLink>(l->clone());
  ASSERT_TRUE(copy);
  // The copy points to the same two boxes, but its stored numbers start at 0. The reference and
  // the number are thus not in step on a fresh copy.
  EXPECT_EQ(copy->linkedObjectRef[0], a);
  EXPECT_EQ(copy->linkedObjectRef[1], b);
  EXPECT_EQ(copy->linkedObjectRefID[0], 0);
  EXPECT_EQ(copy->linkedObjectRefID[1], 0);
  EXPECT_EQ(copy->automaticShortDistMode, 0);
  EXPECT_EQ(copy->spatialConfig, l->spatialConfig);
  EXPECT_EQ(copy->spatialSensibility, l->spatialSensibility);
  EXPECT_EQ(copy->foot[1]->hookIndex, l->foot[1]->hookIndex);
  expectPoint(copy->xyFoot[1], l->xyFoot[1]->x, l->xyFoot[1]->y);
  expectPoint(copy->hPoint[0], 20, 70);
  // Equal coordinates in a separate object: dragging a curve point of the copy must not bend the
  // source.
  EXPECT_NE(copy->hPoint[0], l->hPoint[0]);
  EXPECT_NE(copy->myEditor, l->myEditor);
  EXPECT_EQ(copy->myEditor->resp.lock().get(), static_cast<uiSprite*>(copy.get()));
  EXPECT_NE(copy->foot[0], l->foot[0]);
  // The ends of the copy are new and must name the copy as their owner; otherwise moving them
  // would act on the source.
  EXPECT_EQ(copy->foot[0]->boss.lock(), copy);
  EXPECT_NE(copy->menuButton(), l->menuButton());

  // Once on the page it draws as its source: curved, with its circle head.
  topo->newIDforObject(copy);
  copy->recalcIntern(true);
  EXPECT_EQ(copy->stuff->at("LINKSTYLENAME").objectAs<pPlainString>()->text, "curve");
  ASSERT_TRUE(copy->linkStyle);
  EXPECT_EQ(copy->linkStyle->getStyleName(), "curve");
  ASSERT_TRUE(copy->arrowStyle[0]);
  EXPECT_EQ(copy->arrowStyle[0]->getStyleName(), "circle");
  EXPECT_EQ(copy->linkLine->polygon.size(), 63u);
}

// Every record goes through the same course: bind, check that the geometry is finite, draw, place
// again and write the store. Damage may cost the link its values but must not stop any of these
// steps.
TEST_F(LinkRecord, RecordsFromDamagedFilesOpenDrawAndSave) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the fillers capture nothing and work only on the
    // record they are given.
    void (*fill)(const Ref<ddStuff>&);
  };
  const std::vector<Case> cases = {
      {"one entry",
       [](const Ref<ddStuff>& bag) {
         auto ids = make<ddArray>();
         ids->append(3);
         bag->setAt("LINKEDOBJREFID", Variant(Ref<Object>(ids)));
       }},
      {"100,000 entries",
       [](const Ref<ddStuff>& bag) {
         auto ids = make<ddArray>();
         // The entries run over and over from -3 to 3: index 0 gives -3, index 6 gives 3 and index
         // 7 gives -3 again. The list is thus far too long and also holds negative box numbers and
         // a negative mode.
         for (Integer i = 0; i < 100000; ++i) ids->append(i % 7 - 3);
         bag->setAt("LINKEDOBJREFID", Variant(Ref<Object>(ids)));
       }},
      {"far and NaN",
       [](const Ref<ddStuff>& bag) {
         // NaN and huge values fail in different ways: NaN spreads through sums and makes
         // comparisons false, while 1e300 overflows to infinity when squared. The curve is chosen
         // so that the damaged curve point takes part in the line.
         bag->setAt("POSFOOT0", Variant(Ref<Object>(make<pPoint>(1e300, std::nan("")))));
         bag->setAt("POSCURVE1", Variant(Ref<Object>(make<pPoint>(-1e300, 1e300))));
         bag->setAt("pCentLoc0", Variant(Ref<Object>(make<pPoint>(std::nan(""), 1e300))));
         bag->setAt("LINKSTYLENAME", Variant(Ref<Object>(make<pPlainString>("curve"))));
       }},
      {"values of other kinds",
       [](const Ref<ddStuff>& bag) {
         // Each key gets a value of the wrong type: text for a point, a number for a name and a
         // point for the list.
         bag->setAt("POSCURVE0", Variant("not a point"));
         bag->setAt("LINKSTYLENAME", Variant(12));
         bag->setAt("LINKEDOBJREFID", Variant(make<pPoint>(1, 2)));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Ref<ddStuff> bag = linkRecord();
    c.fill(bag);
    Ref<trovLink> l = openLink(bag);
    // The link must end up with a list of its own even when the record held a point under that
    // key, since saving needs one to write into.
    ASSERT_TRUE(l->dataID);
    ASSERT_TRUE(l->linkStyle);
    for (double v : l->linkLine->polygon) EXPECT_TRUE(std::isfinite(v));
    EXPECT_TRUE(std::isfinite(l->bounds->w()));
    // Selecting the link first makes the drawing include what is shown only for a selected link.
    l->isSelected = true;
    linkTest::Surfaces s(200, 200);
    l->draw(ev, s.view, s.finder);
    l->recalcIntern(true);
    // The damaged link is still in the store, so writing the whole file shows that one bad record
    // does not prevent a save.
    EXPECT_FALSE(storedValues::fileOf(doc->depot).empty());
  }
}

TEST_F(LinkRecord, ALinkIsFreedWithItsLastHolder) {
  // Its ends, handles, label and menu button point back to it without keeping it alive.
  WeakRef<trovLink> gone;
  {
    // The inner block ends the life of the local references. Only a strong reference left
    // somewhere, such as a part holding its own link, could keep the link alive after it.
    Ref<trovBox> a = place(100, 100);
    Ref<trovLink> l = join(a, place(300, 100));
    // The link is drawn while selected so that parts made or used only then are covered as well.
    l->isSelected = true;
    linkTest::Surfaces s(400, 200);
    l->draw(ev, s.view, s.finder);
    gone = l;
  }
  // A cycle of strong references would make this lock succeed.
  EXPECT_FALSE(gone.lock());
}

TEST_F(LinkRecord, ObjectsMadeToBeReadBindAsNewOnesDoWhateverTheirRecordHolds) {
  // Each record is filled twice the same way: one copy bound to a link or box made new, the other to one
  // made to be read, which holds no location, names or curve points of its own until bound.
  auto samePoint = [](const Ref<bPoint>& a, const Ref<bPoint>& b) {
    // A fatal check inside a lambda leaves only the lambda, so the caller goes on with its other
    // comparisons. The coordinates are compared exactly, because both objects are expected to go
    // through the same arithmetic.
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->x, b->x);
    EXPECT_EQ(a->y, b->y);
  };
  auto storedPoint = [&](const Ref<ddStuff>& a, const Ref<ddStuff>& b, const char* key) {
    SCOPED_TRACE(key);
    samePoint(a->at(key).objectAs<pPoint>(), b->at(key).objectAs<pPoint>());
  };
  // The model has a curve, a head, colours and attached boxes, so its saved record differs from a
  // new link's defaults in many places. A value skipped while reading would show.
  Ref<trovLink> model = join(place(100, 100), place(400, 260));
  model->linkStyleName->text = "curve";
  model->updateLineStyle();
  model->arrowStyleName[0]->text = "circle";
  model->updateArrowStyle(0);
  model->paintInfo->set(Color(0x112233), Color(0x445566), 3, false, true);
  model->recalcIntern(true);
  struct Case {
    const char* what;
    // A function and not a finished record, because a bound link works on the objects of its
    // record. Two links bound to one record would share their points and match without proving
    // anything.
    std::function<Ref<ddStuff>()> record;
  };
  const std::vector<Case> linkCases = {
      {"nothing stored", [&] { return linkRecord(); }},
      {"values of other kinds",
       [&] {
         Ref<ddStuff> bag = linkRecord();
         bag->setAt("POSITION", Variant("not a point"));
         bag->setAt("POSCURVE1", Variant(3));
         bag->setAt("ARRSTYLENAME1", Variant(12));
         bag->setAt("PAINTSTYLE", Variant("no style"));
         return bag;
       }},
      {"a saved link", [&] { return savedLinkRecord(model); }},
  };
  for (const Case& c : linkCases) {
    SCOPED_TRACE(c.what);
    // The only difference between the two is how they were made; from here on both get the same
    // calls.
    Ref<trovLink> made = trovLink::create(topo, nullptr), read = trovLink::createToRead(topo);
    made->pSTUFF(c.record());
    read->pSTUFF(c.record());
    samePoint(read->loc, made->loc);
    for (size_t e = 0; e < 2; ++e) {
      samePoint(read->xyFoot[e], made->xyFoot[e]);
      samePoint(read->pCentLoc[e], made->pCentLoc[e]);
      samePoint(read->hPoint[e], made->hPoint[e]);
      EXPECT_EQ(read->arrowStyleName[e]->text, made->arrowStyleName[e]->text);
      // Styles are shared objects, so the same one must be found by both links, or none by both.
      EXPECT_EQ(read->arrowStyle[e], made->arrowStyle[e]);
      EXPECT_EQ(read->fleche[e]->polygon, made->fleche[e]->polygon);
    }
    EXPECT_EQ(read->linkStyleName->text, made->linkStyleName->text);
    EXPECT_EQ(read->linkStyle, made->linkStyle);
    EXPECT_EQ(read->linkLine->polygon, made->linkLine->polygon);
    EXPECT_EQ(read->paintInfo->toStr(), made->paintInfo->toStr());
    // A link made to be read may start on the shared default paint style, but it must have one of
    // its own once bound. Otherwise colouring this link would recolour every object still using
    // the default.
    EXPECT_FALSE(paintStyle::isSharedDefault(read->paintInfo));
    for (const char* key :
         {"POSITION", "POSFOOT0", "POSFOOT1", "pCentLoc0", "pCentLoc1", "POSCURVE0", "POSCURVE1"})
      storedPoint(read->stuff, made->stuff, key);
    // The stored names are compared as well as the live ones, since the read link had none of its
    // own to put into the record.
    for (const char* key : {"LINKSTYLENAME", "ARRSTYLENAME0", "ARRSTYLENAME1"})
      EXPECT_EQ(read->stuff->at(key).objectAs<pPlainString>()->text,
                made->stuff->at(key).objectAs<pPlainString>()->text)
          << key;
  }

  // The box differs from the "rect" one made below in shape, text and paint, so the saved record
  // has to overrule what the new box started with.
  Ref<trovBox> shaped = place(220, 140, "decision");
  write(shaped, "Water cycle", ev);
  shaped->paintInfo->set(Color(0x203040), Color(0x506070), 2, true, false);
  auto boxRecord = [&] {
    auto bag = make<ddStuff>();
    bag->setGather(doc->depot->asIDsystem());
    bag->setAt("CLASS", Variant(make<pClassID>("TBOX")));
    return bag;
  };
  const std::vector<Case> boxCases = {
      {"nothing stored", boxRecord},
      {"values of other kinds",
       [&] {
         Ref<ddStuff> bag = boxRecord();
         bag->setAt("POSITION", Variant(7));
         bag->setAt("BOXSTYLENAME", Variant(12));
         return bag;
       }},
      {"a saved box", [&] { return savedRecord(shaped); }},
  };
  for (const Case& c : boxCases) {
    SCOPED_TRACE(c.what);
    Ref<trovBox> made = trovBox::create(topo, "rect"), read = trovBox::createToRead(topo);
    made->pSTUFF(c.record());
    read->pSTUFF(c.record());
    samePoint(read->loc, made->loc);
    EXPECT_EQ(read->boxStyleName->text, made->boxStyleName->text);
    EXPECT_EQ(read->boxStyle, made->boxStyle);
    EXPECT_EQ(read->paintInfo->toStr(), made->paintInfo->toStr());
    EXPECT_FALSE(paintStyle::isSharedDefault(read->paintInfo));
    // The outline depends on the shape, so equal polygons show that the style was applied and not
    // just its name stored.
    EXPECT_EQ(read->boxShape->polygon, made->boxShape->polygon);
    EXPECT_EQ(read->bounds->w(), made->bounds->w());
    EXPECT_EQ(read->bounds->x(), made->bounds->x());
    storedPoint(read->stuff, made->stuff, "POSITION");
    EXPECT_EQ(read->stuff->at("BOXSTYLENAME").objectAs<pPlainString>()->text,
              made->stuff->at("BOXSTYLENAME").objectAs<pPlainString>()->text);
  }
}

TEST_F(LinkRecord, AnObjectBoundAgainStoresPointsOfItsOwnAndLeavesItsFormerRecordAsItWas) {
  // A link and a box leave their record (as when they go to another document) and are bound to a new one:
  // the points the former record holds stay its own, and only the new record follows the object.
  auto fresh = [&](const char* kind) {
    // A new record holding nothing but its class, so every point found in it later was put there
    // by binding the object.
    auto bag = make<ddStuff>();
    bag->setGather(doc->depot->asIDsystem());
    bag->setAt("CLASS", Variant(make<pClassID>(kind)));
    return bag;
  };
  struct Case {
    const char* kind;
    Ref<qelObject> object;
    // The keys under which this kind of object stores points. Each is checked on its own, since
    // one point still shared would be enough to damage the former record.
    std::vector<const char*> keys;
  };
  const std::vector<Case> cases = {
      {"LINK",
       join(place(100, 100), place(400, 260)),
       {"POSITION", "POSFOOT0", "POSFOOT1", "pCentLoc0", "pCentLoc1", "POSCURVE0", "POSCURVE1"}},
      {"TBOX", place(300, 50), {"POSITION", "MINWH", "MODEANDSCALE"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const Ref<qelObject>& o = c.object;
    // Holding the former record here keeps it readable after the object has let go of it.
    const Ref<ddStuff> former = o->stuff;
    ASSERT_TRUE(former);
    // The coordinates are copied as numbers because the object's position is moved further down.
    const double x = o->loc->x, y = o->loc->y;
    // The object leaves its old record before it is bound to the new one. At binding it still has
    // its points, and these must reach the new record as separate objects.
    o->linkNone();
    o->pSTUFF(fresh(c.kind));
    ASSERT_TRUE(o->stuff);
    for (const char* key : c.keys) {
      SCOPED_TRACE(key);
      Ref<pPoint> was = former->at(key).objectAs<pPoint>(), now = o->stuff->at(key).objectAs<pPoint>();
      ASSERT_TRUE(was && now);
      // Different objects with equal coordinates: the values have to carry over, but the points
      // themselves may not.
      EXPECT_NE(was, now);
      EXPECT_EQ(was->x, now->x);
      EXPECT_EQ(was->y, now->y);
    }
    // The new record must hold the object's live position itself, or the move below would not
    // reach it.
    EXPECT_EQ(o->stuff->at("POSITION").objectAs<Object>().get(), static_cast<Object*>(o->loc.get()));
    // Moving by 40 and 30 tells the two records apart: the former one must still show x and y,
    // while the new one must show both shifts without any further call.
    o->moveTo(x + 40, y + 30);
    expectPoint(former->at("POSITION").objectAs<pPoint>(), x, y);
    expectPoint(o->stuff->at("POSITION").objectAs<pPoint>(), x + 40, y + 30);
  }
}
