// A look at the editor: a text with a link, a selection and a caret, and an empty editor showing its
// placeholder, written to PNG files (also into $ZIB_LOOK_DIR when it is set).

#include "../support/testSupport.h"
#include "editorSupport.h"

using namespace editorTest;

namespace {
Ref<Picture> drawEditors(const std::vector<Ref<uiTextEditor>>& editors, const Ref<uiEvent>& ev) {
  Ref<Picture> pic = Picture::create(360, 110);
  mathAndGraphics::fillWithColor(pic, Color(0xFFFFFF));
  Ref<bGraphics> g = make<bGraphics>(pic->Graphics(), make<bGContext>());
  for (const Ref<uiTextEditor>& e : editors) e->draw(ev, g, nullptr);
  return pic;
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

  // The first editor shows a selection over "devoir", drawn while focused; the second its caret.
  f.focus();
  f.ed->chBegin->setCH(10);
  f.ed->chEnd->setCH(4);
  f.ed->chEnd->inactive = false;
  Ref<Picture> withSelection = drawEditors({f.ed}, f.ev);
  f.stage.canvas->activateEditor(f.ev, second.ed, false);
  second.ed->chBegin->setCH(7);
  second.ed->blinkVisible = true;
  f.ed->showPassiveSelect = true;
  Ref<Picture> pic = drawEditors({f.ed, second.ed}, f.ev);
  // Both states in one picture: the selection of the first kept in the passive colour.
  testSupport::saveLook(withSelection, "editor_selection.png");
  testSupport::saveLook(pic, "editor_caret_link.png");
  EXPECT_GT(countColour(withSelection, f.ed->colorSelection), 100);
  EXPECT_GT(countColour(pic, f.ed->colorSelectionPassive), 100);
  EXPECT_GT(countColour(pic, second.ed->colorCaret), 5);
  EXPECT_GT(countColour(pic, hyperString::normalColor), 0);

  Fixture empty("");
  empty.ed->changeExplicText("Titre du devoir", 12, 1);
  empty.ed->moveTo(12, 30);
  Ref<Picture> placeholder = drawEditors({empty.ed}, empty.ev);
  testSupport::saveLook(placeholder, "editor_placeholder.png");
  EXPECT_GT(countColour(placeholder, Color(0x777777)), 10);
}
