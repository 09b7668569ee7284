// A look at the editor: a text with a link, a selection and a caret, and an empty editor showing its
// placeholder, written to PNG files (also into $ZIB_LOOK_DIR when it is set).

#include "../support/testSupport.h"
#include "../support/uiDriver.h"
#include "editorSupport.h"

using namespace editorTest;

namespace {
// The editors in the chrome of the fixture's canvas, as a page shows them.
void show(Fixture& f, canvasTest::Log& log, const std::vector<Ref<uiTextEditor>>& editors) {
  auto chrome = make<canvasTest::Root>("interface", &log);
  auto list = make<uiList>();
  for (const Ref<uiTextEditor>& e : editors) list->add(e);
  chrome->setSpriteVisible(list);
  f.stage.canvas->theInterface = chrome;
}
uiDriver::Found editorOn(uiDriver::Driver& d, const Ref<uiTextEditor>& e) {
  return d.find([&](const Ref<uiSprite>& s) { return s == Ref<uiSprite>(e); }, "the editor");
}
}  // namespace

TEST(EditorLook, SelectionCaretLinkAndPlaceholder) {
  Fixture f("Le devoir de ");
  f.ed->src->addQuickTxt(0, make<hyperString>(1, "page2", "mathématiques", bodyStyle()));
  f.ed->src->addQuickStr(0, " est pour lundi.", bodyStyle());
  // Runs added to the model directly: the text is laid out again whole.
  f.ed->src->recalcAfter(true);
  f.ed->moveTo(12, 30);
  Fixture second("Relire la leçon");
  second.ed->moveTo(12, 80);
  canvasTest::Log log;
  show(f, log, {f.ed, second.ed});

  // The first editor shows a selection over "devoir", drawn while focused; the second its caret.
  f.focus();
  f.ed->chBegin->setCH(10);
  f.ed->chEnd->setCH(4);
  f.ed->chEnd->inactive = false;
  uiDriver::Driver d(f.stage.canvas);
  testSupport::saveLook(f.stage.canvas->bufferView, "editor_selection.png");
  const uiDriver::Found first = editorOn(d, f.ed);
  ASSERT_TRUE(first);
  EXPECT_GT(d.probe(first).count(f.ed->colorSelection), 100);
  f.stage.canvas->activateEditor(f.ev, second.ed, false);
  second.ed->chBegin->setCH(7);
  second.ed->blinkVisible = true;
  f.ed->showPassiveSelect = true;
  d.redraw();
  // Both states in one picture: the selection of the first kept in the passive colour.
  testSupport::saveLook(f.stage.canvas->bufferView, "editor_caret_link.png");
  const uiDriver::Found other = editorOn(d, second.ed);
  ASSERT_TRUE(other);
  const uiDriver::Probe firstShows = d.probe(editorOn(d, f.ed)), secondShows = d.probe(other);
  EXPECT_GT(firstShows.count(f.ed->colorSelectionPassive), 100);
  EXPECT_EQ(firstShows.count(f.ed->colorSelection), 0);
  EXPECT_GT(firstShows.count(hyperString::normalColor), 0);
  EXPECT_GT(secondShows.count(second.ed->colorCaret), 5);
  EXPECT_EQ(secondShows.count(f.ed->colorSelectionPassive), 0);
  f.stage.canvas->activateEditor(f.ev, nullptr, false);
  f.stage.canvas->theInterface = nullptr;

  Fixture empty("");
  empty.ed->changeExplicText("Titre du devoir", 12, 1);
  empty.ed->moveTo(12, 30);
  canvasTest::Log emptyLog;
  show(empty, emptyLog, {empty.ed});
  uiDriver::Driver e(empty.stage.canvas);
  testSupport::saveLook(empty.stage.canvas->bufferView, "editor_placeholder.png");
  const uiDriver::Found blank = editorOn(e, empty.ed);
  ASSERT_TRUE(blank);
  // The placeholder runs from the empty editor along its line.
  uiDriver::Box line = blank.bounds;
  line.w = empty.stage.canvas->Width() - line.x;
  EXPECT_GT(e.probe(line).count(Color(0x777777)), 10);
  empty.stage.canvas->theInterface = nullptr;
}
