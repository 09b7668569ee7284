// A page's own properties applied as one undoable change, and the reversal of such a change.

#include "framework/undo/undoSupport.h"
#include "framework/view/propABLE.h"
#include "framework/view/undoProp.h"

using namespace undoTest;

namespace {

// A page with two properties of its own, as the card and planner pages have.
class settingsView : public testView, public propABLE {
 public:
  Integer paperWidth = 600;
  String calendar = "week";
  // Counts every call, including one with a null bag, because propApply increments it before its
  // null check. An unchanged count therefore proves that propApply was not called.
  Integer applied = 0;
  // Fills the bag it is given and returns that same object, creating one only when given null.
  // Keys already there are overwritten if they are the page's own and kept otherwise.
  Ref<someParams> propExtract(const Ref<uiEvent>&, const Ref<someParams>& bag) override {
    Ref<someParams> out = bag ? bag : make<someParams>();
    out->setValue("paperWidth", Variant(paperWidth));
    out->setValue("calendar", Variant(calendar));
    return out;
  }
  void propApply(const Ref<uiEvent>&, const Ref<someParams>& props) override {
    ++applied;
    if (!props) return;
    // itHas leaves the value it found in itis, so itis must be read before the next itHas. A key
    // missing from the bag leaves its field alone, which is what lets a partial bag change one
    // property.
    if (props->itHas("paperWidth")) paperWidth = props->itis.integerValue();
    if (props->itHas("calendar")) calendar = props->itis.stringValue();
  }
};

class ViewProps : public Desk {
 protected:
  Ref<settingsView> page;
  void SetUp() override {
    Desk::SetUp();
    page = make<settingsView>();
    page->ctx = make<bGContext>();
    canvas->theWorld = page;
    // The settings page replaces the fixture's page both on the canvas and as the document's
    // current view.
    doc->currentView = page;
  }
  void TearDown() override {
    // The canvas lets go of the page before the base fixture is torn down.
    if (canvas) canvas->theWorld = nullptr;
    page = nullptr;
    Desk::TearDown();
  }
  // Keys and values alternate in the list.
  static Ref<someParams> bag(std::initializer_list<Variant> pairs) { return make<someParams>(pairs); }
};

}  // namespace

TEST_F(ViewProps, ApplyingPropertiesIsOneModifySettingsStepThatUndoesAndRedoes) {
  const Integer before = undoCount();
  // Cleared first, so that the changed() check below depends on the apply alone.
  doc->hasChanged = false;
  page->propViewApply(ev, bag({"paperWidth", Integer(900)}));
  EXPECT_EQ(page->paperWidth, 900);
  EXPECT_EQ(page->calendar, "week");
  EXPECT_EQ(undoCount(), before + 1);
  EXPECT_EQ(undoItem(), "Undo Modify settings");
  EXPECT_TRUE(doc->changed());
  auto record = cast<undoProp>(doc->undoMem->undoHistory.back());
  ASSERT_TRUE(record);
  ASSERT_EQ(record->objProp->Count(), 1);
  EXPECT_EQ(record->objProp->Key(0).objectValue(), Ref<Object>(page)) << "the page is the key";

  undos::doUndo(ev);
  EXPECT_EQ(page->paperWidth, 600);
  EXPECT_EQ(redoItem(), "Redo Modify settings");
  undos::doRedo(ev);
  EXPECT_EQ(page->paperWidth, 900);
  EXPECT_EQ(undoItem(), "Undo Modify settings");
  // A second undo shows that the redo left a usable undo step: 900 goes back to 600 again.
  undos::doUndo(ev);
  EXPECT_EQ(page->paperWidth, 600);
  EXPECT_EQ(page->calendar, "week");
}

TEST_F(ViewProps, APageWithoutPropertiesRecordsNothingAndAnswersTheBagAsGiven) {
  canvas->theWorld = view;
  doc->currentView = view;
  const Integer before = undoCount();
  view->propViewApply(ev, bag({"paperWidth", Integer(900)}));
  EXPECT_EQ(undoCount(), before);
  Ref<someParams> given = bag({"x", Integer(1)});
  EXPECT_EQ(view->propViewExtract(ev, given), given);
  EXPECT_EQ(given->Count(), 1);
  EXPECT_FALSE(view->propViewExtract(ev, nullptr));
  // Its reversal changes nothing and holds no bag.
  auto record = make<undoProp>(Ref<undoABLE>(view));
  // The record does hold a bag for this page, so the empty reversal comes from the page having no
  // properties, not from an empty record.
  record->objProp->setValue(Variant(Ref<Object>(view)), Variant(bag({"paperWidth", Integer(1)})));
  Ref<undoProp> reverse = view->undoPRP(ev, record);
  ASSERT_TRUE(reverse);
  EXPECT_EQ(reverse->objProp->Count(), 0);
}

TEST_F(ViewProps, ExtractingAddsThePagesPropertiesToTheBag) {
  Ref<someParams> fresh = page->propViewExtract(ev, nullptr);
  ASSERT_TRUE(fresh);
  EXPECT_EQ(fresh->Value("paperWidth").integerValue(), 600);
  // The 1 is a stale value that extraction must replace with the page's 600, while "other" keeps
  // its 3.
  Ref<someParams> given = bag({"other", Integer(3), "paperWidth", Integer(1)});
  EXPECT_EQ(page->propViewExtract(ev, given), given);
  EXPECT_EQ(given->Value("paperWidth").integerValue(), 600);
  EXPECT_EQ(given->Value("other").integerValue(), 3);
}

TEST_F(ViewProps, TheReversalAnswersTheStateItReplacedUnderTheSameLabel) {
  // Neither the default 600 nor the 500 in the record, so a 750 in the reversal can only be the
  // state just before it was applied.
  page->paperWidth = 750;
  auto record = make<undoProp>(Ref<undoABLE>(page));
  record->snapView(ev, page);
  record->undoDescription = "Modify settings";
  record->objProp->setValue(Variant(Ref<Object>(page)), Variant(bag({"paperWidth", Integer(500)})));
  // Through the page's undo dispatch.
  auto reverse = cast<undoProp>(page->undo(ev, record));
  ASSERT_TRUE(reverse);
  EXPECT_EQ(page->paperWidth, 500);
  EXPECT_EQ(reverse->undoDescription, "Modify settings");
  EXPECT_EQ(reverse->viewID, record->viewID);
  auto held = cast<someParams>(reverse->objProp->Value(Variant(Ref<Object>(page))).objectValue());
  ASSERT_TRUE(held);
  EXPECT_EQ(held->Value("paperWidth").integerValue(), 750);

  // A record with no bag under the page applies nothing and still answers the present state.
  const Integer applied = page->applied;
  // The reversal still holds one entry, the page's present state, although there was nothing to
  // apply.
  Ref<undoProp> empty = page->undoPRP(ev, make<undoProp>(Ref<undoABLE>(page)));
  ASSERT_TRUE(empty);
  EXPECT_EQ(page->applied, applied);
  EXPECT_EQ(empty->objProp->Count(), 1);
}
