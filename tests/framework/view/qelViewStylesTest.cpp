// qelView_styles.cpp, styles of the selection: one undoable change for the editor in edition and the
// selected objects (undone by qelView_undo.cpp), and the page's current style read back from them
// (qelView_props.cpp).

#include "editing/uiField.h"
#include "editing/uiTextEditor.h"
#include "foundation/textStyle.h"
#include "framework/undo/undoStyle.h"
#include "framework/undo/undoSupport.h"

using namespace undoTest;

namespace {

// An object that reports and takes a line size and a line colour, as drawn objects do.
class Lined : public objectTest::Styled {
 public:
  Lined(Integer size, Color colour) {
    own->setValue("lineSize", Variant(size));
    own->setValue("drawColor", Variant(colour));
  }
  void styleApply(const Ref<uiEvent>& ev, const Ref<someParams>& style) override {
    Styled::styleApply(ev, style);
    if (!style) return;
    for (const char* key : {"lineSize", "drawColor"})
      if (style->itHas(key)) own->setValue(key, style->itis);
  }
};

class ViewStyles : public Desk {
 protected:
  std::vector<Ref<objectTest::Styled>> selectTwo() {
    std::vector<Ref<objectTest::Styled>> out;
    for (int i = 0; i < 2; ++i) {
      auto s = make<objectTest::Styled>();
      for (const char* key : {"bold", "italic", "underline"}) s->own->setValue(key, Variant(false));
      view->contentObjectInsert(s, -1);
      view->content().selection->add(s);
      out.push_back(s);
    }
    return out;
  }
  // A page text editor with the focus, as while a pupil types on the page.
  Ref<uiTextEditor> pageEditing() {
    auto body = make<textStyle>();
    body->set("Verdana", 14, false, false, false, Color(0x202020));
    auto text = make<textPresenter>();
    text->defaultTextStyle = body;
    text->becomesWith("abc", nullptr);
    auto ed = make<uiTextEditor>(text, make<bPoint>(10, 30), 0);
    canvas->activateEditor(ev, ed, false);
    ed->selectAll(ev);
    return ed;
  }
  static bool boldOf(const Ref<styleABLE>& s, const Ref<uiEvent>& ev) {
    return s->styleExtract(ev, nullptr)->Lookup("bold", false).booleanValue();
  }
  static Ref<someParams> bag(std::initializer_list<Variant> pairs) { return make<someParams>(pairs); }
};

}  // namespace

TEST_F(ViewStyles, ApplyingStylesTheEditorInEditionAndEverySelectedObjectAsOneChange) {
  auto objects = selectTwo();
  Ref<uiTextEditor> page = pageEditing();
  const Integer before = undoCount();
  view->styleApply(ev, bag({"bold", true}));
  EXPECT_TRUE(boldOf(page, ev));
  for (const auto& o : objects) EXPECT_TRUE(o->own->Value("bold").booleanValue());
  // The editor's own change is its own step; the page adds one step for its objects.
  ASSERT_GE(undoCount(), before + 1);
  EXPECT_EQ(undoItem(), "Undo Modify style");
  auto record = cast<undoStyle>(doc->undoMem->undoHistory.back());
  ASSERT_TRUE(record);
  EXPECT_EQ(record->objStyles->Count(), 2) << "the editor is not part of the page's record";

  undos::doUndo(ev);
  for (const auto& o : objects) EXPECT_FALSE(o->own->Value("bold").booleanValue());
  EXPECT_EQ(redoItem(), "Redo Modify style");
  undos::doRedo(ev);
  for (const auto& o : objects) EXPECT_TRUE(o->own->Value("bold").booleanValue());
}

TEST_F(ViewStyles, AStylePanelFieldHoldingTheFocusIsNotRestyled) {
  auto objects = selectTwo();
  Ref<uiTextEditor> page = pageEditing();
  auto fieldText = make<someParams>(std::initializer_list<Variant>{"font", "Verdana", "size", Integer(12)});
  Ref<uiField> field = uiField::create(nullptr, fieldText, 80, 20, -1, nullptr, 210);
  canvas->activateEditor(ev, field, true);
  ASSERT_EQ(canvas->theEditor, Ref<focusABLE>(field));
  ASSERT_EQ(canvas->theEditorOnHold, Ref<focusABLE>(page));
  field->selectAll(ev);

  view->styleApply(ev, bag({"bold", true}));
  EXPECT_FALSE(boldOf(field, ev)) << "the panel's own field keeps its style";
  EXPECT_TRUE(boldOf(page, ev)) << "the editor on hold behind it takes the style";
  for (const auto& o : objects) EXPECT_TRUE(o->own->Value("bold").booleanValue());

  // With nothing on hold behind the field, only the selection is styled.
  canvas->activateEditor(ev, nullptr, false);
  canvas->activateEditor(ev, field, true);
  ASSERT_FALSE(canvas->theEditorOnHold);
  view->styleApply(ev, bag({"italic", true}));
  EXPECT_FALSE(field->styleExtract(ev, nullptr)->Lookup("italic", false).booleanValue());
  for (const auto& o : objects) EXPECT_TRUE(o->own->Value("italic").booleanValue());
  canvas->activateEditor(ev, nullptr, false);
}

TEST_F(ViewStyles, AnEmptySelectionWithoutAnEditorChangesNothingAndRecordsNothing) {
  ASSERT_FALSE(doc->changed());
  const Integer before = undoCount();
  const String item = undoItem();
  view->styleApply(ev, bag({"bold", true}));
  EXPECT_EQ(undoCount(), before);
  EXPECT_EQ(undoItem(), item);
  EXPECT_FALSE(doc->changed());
  // Entries that take no styles are skipped.
  view->content().selection->add(placed("plain", 0, 0));
  view->styleApply(ev, bag({"bold", true}));
  EXPECT_EQ(undoCount(), before + 1);
  EXPECT_TRUE(doc->changed());
  auto record = cast<undoStyle>(doc->undoMem->undoHistory.back());
  ASSERT_TRUE(record);
  EXPECT_EQ(record->objStyles->Count(), 1) << "a page object takes styles";
}

TEST_F(ViewStyles, ExtractingMergesTheCurrentStyleIntoTheBag) {
  auto objects = selectTwo();
  // Never drawn: the current style is computed on the spot.
  EXPECT_FALSE(view->PRIVomniCurrentStyle);
  Ref<someParams> given = bag({"bold", true, "keep", Integer(7)});
  Ref<someParams> out = view->styleExtract(ev, given);
  EXPECT_EQ(out, given);
  EXPECT_FALSE(out->Value("bold").booleanValue());
  EXPECT_EQ(out->Value("keep").integerValue(), 7);
  ASSERT_TRUE(view->PRIVomniCurrentStyle);

  // Between two drawings the style of the last one stands; a drawing reads it again.
  objects[0]->own->setValue("italic", Variant(true));
  objects[1]->own->setValue("italic", Variant(true));
  EXPECT_FALSE(view->styleExtract(ev, nullptr)->Value("italic").booleanValue());
  auto pic = Picture::create(20, 20);
  auto g = make<bGraphics>();
  g->use(pic, make<bGContext>(), nullptr);
  view->drawVisible(ev, g, nullptr);
  EXPECT_TRUE(view->styleExtract(ev, nullptr)->Value("italic").booleanValue());
  // A drawing for printing leaves it alone.
  objects[1]->own->setValue("italic", Variant(false));
  g->forPrinting = true;
  view->drawVisible(ev, g, nullptr);
  EXPECT_TRUE(view->omniCurrentStyle(ev)->Value("italic").booleanValue());
}

TEST_F(ViewStyles, TheCurrentStyleTakesTheLaterOfTwoSelectedObjects) {
  view->omniStyleExtract(ev);
  EXPECT_EQ(view->omniCurrentStyle(ev)->Count(), 0) << "no editor and no selection: an empty bag";

  auto thin = make<Lined>(1, Color(0xFF0000));
  auto thick = make<Lined>(4, Color(0x0000FF));
  for (const auto& o : {thin, thick}) view->contentObjectInsert(o, -1);
  view->content().selection->add(thin);
  view->content().selection->add(thick);
  view->omniStyleExtract(ev);
  EXPECT_EQ(view->omniCurrentStyle(ev)->Value("lineSize").integerValue(), 4);
  EXPECT_EQ(view->omniCurrentStyle(ev)->Value("drawColor").colorValue(), Color(0x0000FF));
  // The selection's order counts, not the page's.
  view->content().selection->removeAll();
  view->content().selection->add(thick);
  view->content().selection->add(thin);
  view->omniStyleExtract(ev);
  EXPECT_EQ(view->omniCurrentStyle(ev)->Value("lineSize").integerValue(), 1);

  // The editor in edition writes first; the selection's entries win over its own.
  Ref<uiTextEditor> page = pageEditing();
  view->omniStyleExtract(ev);
  EXPECT_TRUE(view->omniCurrentStyle(ev)->HasKey("font"));
  EXPECT_EQ(view->omniCurrentStyle(ev)->Value("lineSize").integerValue(), 1);
  canvas->activateEditor(ev, nullptr, false);
}
