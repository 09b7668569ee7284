// A text size given from the style panel to every box of a diagram, more boxes than the history keeps
// steps: it is one step, its undo gives each box its former text back run by run (a bold word stays bold),
// its redo the size again, and the pupil's step made before it still undoes after.
#include <gtest/gtest.h>

#include "canvas/uiCanvas.h"
#include "canvas/undoStack.h"
#include "diagram/trovBox.h"
#include "diagram/trovTopoView.h"
#include "e2e/e2eSupport.h"
#include "editing/uiFieldWithMenu.h"
#include "foundation/someParams.h"
#include "framework/documents/qelDocWindow.h"
#include "framework/documents/qelDocument.h"
#include "framework/documents/qelInterface.h"
#include "framework/objects/qelTextObjectPart.h"
#include "panels/trovStylePanel.h"
#include "panels/trovTextStylePanel.h"
#include "platform/Strings.h"
#include "text/textPresenter.h"

using appSession::Edition;
using appSession::Session;

namespace {
class DiagramStyles : public ::testing::TestWithParam<Edition> {};

// The style panel shown in the front window's side.
Ref<trovStylePanel> diagramStylesPanel(Session& s) {
  auto chrome = s.canvas() ? cast<qelInterface>(s.canvas()->theInterface) : nullptr;
  if (!chrome) return nullptr;
  for (const auto& slot : chrome->optionalPanels)
    if (auto p = slot ? cast<trovStylePanel>(slot->panelDisplayed) : nullptr) return p;
  return nullptr;
}

// Each character of the box's text with its size and boldness.
String diagramStylesRuns(const Ref<trovBox>& box) {
  Ref<textPresenter> t = box->myEditor->src;
  String out = t->xtractData("|") + ":";
  for (Integer i = 1; i <= t->length(); ++i) {
    Ref<someParams> at = t->styleExtract(i, nullptr);
    out += Str(at->Value("size").integerValue()) + (at->Value("bold").booleanValue() ? "b" : "") + " ";
  }
  return out;
}
}  // namespace

TEST_P(DiagramStyles, ATextSizeOnManyBoxesIsOneStepThatUndoesEveryRun) {
  Session s(GetParam());
  e2e::TextParts texts;
  auto& d = s.driver();

  Ref<trovTopoView> page = e2e::openNewDiagram(s, d);
  ASSERT_TRUE(page);
  Ref<qelDocument> doc = s.frontWindow()->theDocument.lock();
  ASSERT_TRUE(doc && doc->undoMem);

  // The pupil's own step first: a box with a word.
  d.click(d.byTip(s.say("Add a box", "Ajouter une boîte")));
  d.click(300, 200);
  d.type("Magma");
  s.runUntilIdle();
  d.click(d.byTip(s.say("Select Objects", "Sélectionner des objets")));
  s.runUntilIdle();
  ASSERT_EQ(page->content().objects()->spList.size(), 1u);
  Ref<trovBox> magma = cast<trovBox>(page->content().objects()->spList[0]);
  ASSERT_TRUE(magma);
  ASSERT_EQ(magma->myEditor->text(), "Magma");

  // Thirty more boxes than the history keeps steps, made as a paste would; one has a bold word.
  const Integer limit = doc->undoMem->maxSize;
  std::vector<Ref<trovBox>> boxes;
  for (Integer i = 0; i < limit + 30; ++i) {
    Ref<trovBox> b = trovBox::create(page, "rect");
    page->newIDforObject(b);
    Ref<textPresenter> t = b->myEditor->src;
    t->paste(1, t->length(), "Box " + Str(i) + " here", nullptr);
    b->myEditor->recalcIntern();
    b->moveTo(120.0 + 130.0 * double(i % 8), 300.0 + 70.0 * double(i / 8));
    page->contentObjectInsert(b, -1);
    boxes.push_back(b);
  }
  boxes[3]->myEditor->src->pasteStyle(1, 3, make<someParams>(std::vector<Variant>{"bold", true}));
  boxes[3]->myEditor->recalcIntern();
  boxes[3]->recalcIntern();
  s.runUntilIdle();
  std::vector<String> before;
  for (const Ref<trovBox>& b : boxes) before.push_back(diagramStylesRuns(b));
  ASSERT_NE(before[3].find("b "), String::npos);

  // Everything selected, the style panel shown, a size typed into its size field.
  d.chord("Cmd+A");
  s.runUntilIdle();
  ASSERT_EQ(page->content().selection->spList.size(), boxes.size() + 1);
  d.chord("Cmd+/");
  s.runUntilIdle();
  Ref<trovStylePanel> panel = diagramStylesPanel(s);
  ASSERT_TRUE(panel && panel->textPanel);
  Ref<uiFieldWithMenu> sizeField = panel->textPanel->fieldSize;
  uiDriver::Found field =
      d.find([&](const Ref<uiSprite>& sp) { return sp == Ref<uiSprite>(sizeField); }, "the size field");
  ASSERT_TRUE(field);
  const Integer stepsBefore = doc->undoMem->undoQuantity();
  // Where the pupil sees its size, not the middle of the field.
  d.clickSeen(field);
  for (Integer i = 0; i < 4; ++i) d.key("Backspace");
  d.key("Delete");
  d.type("21");
  d.key("Return");
  s.runUntilIdle();
  ASSERT_EQ(sizeField->text(), "21");

  // One step, every box at the new size, the bold word still bold.
  EXPECT_EQ(doc->undoMem->undoQuantity(), std::min(stepsBefore + 1, limit));
  std::vector<String> after;
  for (const Ref<trovBox>& b : boxes) {
    after.push_back(diagramStylesRuns(b));
    const String sizes = after.back().substr(after.back().find(':'));
    EXPECT_EQ(sizes.find("12"), String::npos) << after.back();
  }
  EXPECT_NE(after[3].find("21b "), String::npos) << after[3];

  d.chord("Cmd+Z");
  s.runUntilIdle();
  for (size_t i = 0; i < boxes.size(); ++i)
    EXPECT_EQ(diagramStylesRuns(boxes[i]), before[i]) << "undo, box " << i;
  d.chord("Cmd+Shift+Z");
  s.runUntilIdle();
  for (size_t i = 0; i < boxes.size(); ++i)
    EXPECT_EQ(diagramStylesRuns(boxes[i]), after[i]) << "redo, box " << i;

  // Undone again, then the pupil's own word undoes too.
  d.chord("Cmd+Z");
  s.runUntilIdle();
  EXPECT_EQ(diagramStylesRuns(boxes[3]), before[3]);
  d.chord("Cmd+Z");
  s.runUntilIdle();
  const auto& content = page->content().objects()->spList;
  const bool magmaGone = std::find(content.begin(), content.end(), Ref<uiSprite>(magma)) == content.end();
  EXPECT_TRUE(magmaGone || magma->myEditor->text() != "Magma") << magma->myEditor->text();
}

INSTANTIATE_TEST_SUITE_P(Pupil, DiagramStyles, ::testing::Values(Edition::English, Edition::French),
                         e2e::editionParamName);
