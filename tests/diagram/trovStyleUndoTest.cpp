// A style given to selected boxes and links, undone and redone: each way the page comes back exactly as it
// was, its objects' styles, texts, places and stored records, and a record keeps only what the style changes.

#include <cstdio>
#include <string>
#include <vector>

#include "canvas/undoMerged.h"
#include "diagram/trovLinkSupport.h"
#include "foundation/someParams.h"
#include "framework/undo/undoStyle.h"
#include "framework/undo/undos.h"
#include "graphics/paintStyle.h"
#include "text/paragPresenter.h"

namespace {

// Every value a style bag holds, written out in its order; numbers with all their digits.
std::string bagText(const Ref<someParams>& bag) {
  std::string out;
  if (!bag) return out;
  for (Integer i = 0; i < bag->Count(); ++i) {
    const Variant& v = bag->valueAt(i);
    char number[40];
    std::snprintf(number, sizeof number, "%.17g", v.doubleValue());
    out += bag->Key(i).stringValue() + "=";
    if (v.isObject())
      out += "#" + std::to_string(unsigned(v.colorValue().value));
    else if (v.isString())
      out += v.stringValue();
    else
      out += number;
    out += ";";
  }
  return out;
}

std::string pointText(const Ref<bPoint>& p) {
  char out[80];
  std::snprintf(out, sizeof out, "(%.17g,%.17g)", p ? p->x : -1.0, p ? p->y : -1.0);
  return out;
}

std::string rectText(const Ref<bRect>& r) {
  if (!r) return "[]";
  char out[120];
  std::snprintf(out, sizeof out, "[%.17g,%.17g,%.17g,%.17g]", r->x(), r->y(), r->w(), r->h());
  return out;
}

// The page's style record of the newest step, among the text parts' own records merged with it.
Ref<undoStyle> styleRecord(const Ref<undoContext>& step) {
  if (auto record = cast<undoStyle>(step)) return record;
  auto merged = cast<undoMerged>(step);
  if (!merged) return nullptr;
  if (auto record = styleRecord(merged->u1)) return record;
  return styleRecord(merged->u2);
}

class StyleUndo : public linkTest::Links {
 protected:
  std::vector<Ref<trovBox>> boxes;
  std::vector<Ref<trovLink>> joins;

  // Three boxes, the first with a text of two styles, and two links, one of them labelled; the page places
  // the links of a changed box as in the program.
  void build() {
    topo->placesLinks = true;
    for (int i = 0; i < 3; ++i) {
      Ref<trovBox> b = place(60.0 + 200.0 * i, 80.0 + 40.0 * i);
      topo->contentObjectInsert(b, -1);
      write(b, "Box " + std::to_string(i) + " here", ev);
      boxes.push_back(b);
    }
    boxes[0]->myEditor->src->pasteStyle(1, 3, make<someParams>(std::vector<Variant>{"size", 22}));
    boxes[0]->myEditor->recalcIntern();
    boxes[0]->recalcIntern();
    joins.push_back(join(boxes[0], boxes[1]));
    joins.push_back(join(boxes[1], boxes[2]));
    Ref<textPresenter> label = joins[1]->myEditor->src;
    label->paste(1, label->length(), "leads to", nullptr);
    joins[1]->myEditor->recalcIntern();
    for (const Ref<trovLink>& l : joins) {
      l->recalcIntern(true);
      topo->contentObjectInsert(l, -1);
    }
    // The links as the page places them after a change of their boxes.
    for (const Ref<trovBox>& b : boxes) topo->adjustBoxLinkPos(b, false);
  }
  // A page of n boxes "Box 0", "Box 1" .. in rows of ten, nothing selected.
  std::vector<Ref<trovBox>> freshBoxes(Integer n) {
    topo->selectClear(ev);
    topo->content().objects()->removeAll();
    std::vector<Ref<trovBox>> made;
    for (Integer i = 0; i < n; ++i) {
      Ref<trovBox> b = place(60.0 + 130.0 * double(i % 10), 80.0 + 60.0 * double(i / 10));
      topo->contentObjectInsert(b, -1);
      write(b, "Box " + std::to_string(i), ev);
      made.push_back(b);
    }
    return made;
  }
  void select(const std::vector<Ref<qelObject>>& objects) {
    topo->selectClear(ev);
    for (const Ref<qelObject>& o : objects) topo->content().selection->add(o);
  }
  // A text's characters, each with its style.
  std::string textText(const Ref<textPresenter>& t) {
    std::string out = t->xtractData("|") + "{";
    for (Integer i = 1; i <= t->length(); ++i) out += bagText(t->styleExtract(i, nullptr)) + "/";
    return out + "}";
  }
  // What the page shows and keeps: each object's whole style and text, with places its place and the
  // store's file.
  std::string pageText(bool places = true) {
    std::string out;
    for (const Ref<uiSprite>& s : topo->content().objects()->spList) {
      auto o = cast<qelObject>(s);
      out += "\n" + bagText(o->styleExtract(ev, nullptr));
      if (auto b = cast<trovBox>(o)) out += textText(b->myEditor->src);
      if (auto l = cast<trovLink>(o)) out += textText(l->myEditor->src);
      if (!places) continue;
      out += rectText(o->getBounds());
      if (auto b = cast<trovBox>(o))
        for (Integer h = 1; h < Integer(b->PRIVhooks.size()); ++h) out += pointText(b->hooks(h));
      if (auto l = cast<trovLink>(o)) {
        out += pointText(l->xyFoot[0]) + pointText(l->xyFoot[1]) + pointText(l->hPoint[0]) +
               pointText(l->hPoint[1]);
        for (double v : l->linkLine->polygon) out += " " + std::to_string(v);
      }
    }
    return places ? out + storedValues::fileOf(doc->depot) : out;
  }
};

}  // namespace

TEST_F(StyleUndo, UndoAndRedoGiveBackExactlyThePageBeforeAndAfter) {
  struct Case {
    const char* name;
    std::vector<int> picked;  // boxes 0-2, links 3-4
    std::vector<Variant> style;
    // A box's text given back by its own typing record lays the box out again, and the page places its
    // links from that layout, also of links outside the selection, as it did before: there only the
    // styles and texts are compared.
    bool places = true;
  };
  const std::vector<Case> cases = {
      {"a line size on boxes", {0, 1, 2}, {"linesize", 5.0}},
      {"colours and no fill on links", {3, 4}, {"drawColor", Color(0xC02020), "noFILL", true}},
      {"box and link keys together",
       {0, 1, 2, 3, 4},
       {"linesize", 3.0, "boxStyleName", "ellipse", "surfaceHook", true, "textDisposition", "textTop",
        "arrowStyleName1", "none", "linkStyleName", "curve", "automaticShortDistMode", 0}},
      {"text keys on a mixed selection",
       {0, 2, 4},
       {"size", 18, "color", Color(0x2040A0), "linesize", 2.0},
       false},
      {"paragraph keys", {1, 4}, {"align", 2, "fillColor", Color(0x40FF40)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    boxes.clear();
    joins.clear();
    topo->selectClear(ev);
    topo->content().objects()->removeAll();
    build();
    std::vector<Ref<qelObject>> chosen;
    for (int k : c.picked)
      chosen.push_back(k < 3 ? Ref<qelObject>(boxes[size_t(k)]) : Ref<qelObject>(joins[size_t(k - 3)]));
    select(chosen);
    const std::string before = pageText(c.places);
    topo->styleApply(ev, make<someParams>(c.style));
    const std::string after = pageText(c.places);
    ASSERT_NE(after, before);
    for (int round = 0; round < 2; ++round) {
      undos::doUndo(ev);
      EXPECT_EQ(pageText(c.places), before) << "undo, round " << round;
      undos::doRedo(ev);
      EXPECT_EQ(pageText(c.places), after) << "redo, round " << round;
    }
    undos::doUndo(ev);
  }
}

TEST_F(StyleUndo, ARecordKeepsOnlyTheValuesTheStyleChanges) {
  build();
  select({boxes[0], joins[1]});
  topo->styleApply(ev, make<someParams>(std::vector<Variant>{"linesize", 4.0}));
  Ref<undoStyle> record = styleRecord(doc->undoMem->undoHistory.back());
  ASSERT_TRUE(record);
  ASSERT_EQ(record->objStyles->Count(), 2);
  for (Integer i = 0; i < 2; ++i) {
    auto former = cast<someParams>(record->objStyles->valueAt(i).objectValue());
    ASSERT_TRUE(former);
    EXPECT_EQ(bagText(former), "lineSize=1;") << "no text, no box or link style is kept for a line size";
  }
  // The text's style is kept only when the style reaches the text.
  topo->styleApply(ev, make<someParams>(std::vector<Variant>{"size", 30}));
  record = styleRecord(doc->undoMem->undoHistory.back());
  ASSERT_TRUE(record);
  auto former = cast<someParams>(record->objStyles->Value(Variant(Ref<uiSprite>(boxes[0]))).objectValue());
  ASSERT_TRUE(former);
  EXPECT_TRUE(former->HasKey("size"));
  EXPECT_TRUE(former->HasKey("font"));
  EXPECT_FALSE(former->HasKey("lineSize"));
  EXPECT_FALSE(former->HasKey("boxStyleName"));
}

TEST_F(StyleUndo, ATextStyleOnMoreObjectsThanTheHistoryKeepsIsOneStepKeepingTheStepsBefore) {
  build();
  // A bold word in the labelled link, and more boxes than the history keeps steps.
  joins[1]->myEditor->src->pasteStyle(1, 5, make<someParams>(std::vector<Variant>{"bold", true}));
  joins[1]->myEditor->recalcIntern();
  const Integer limit = doc->undoMem->maxSize;
  for (Integer i = 0; i < limit; ++i) {
    Ref<trovBox> b = place(60.0 + 130.0 * double(i % 6), 300.0 + 60.0 * double(i / 6));
    topo->contentObjectInsert(b, -1);
    write(b, "More " + std::to_string(i), ev);
    boxes.push_back(b);
  }
  // A step of its own before the style.
  select({boxes[2]});
  topo->styleApply(ev, make<someParams>(std::vector<Variant>{"linesize", 6.0}));
  const Integer steps = doc->undoMem->undoQuantity();

  std::vector<Ref<qelObject>> all(boxes.begin(), boxes.end());
  all.insert(all.end(), joins.begin(), joins.end());
  select(all);
  const std::string before = pageText(false);
  topo->styleApply(ev, make<someParams>(std::vector<Variant>{"size", 19, "color", Color(0x2040A0)}));
  const std::string after = pageText(false);
  ASSERT_NE(after, before);
  EXPECT_EQ(doc->undoMem->undoQuantity(), steps + 1);
  EXPECT_NE(textText(joins[1]->myEditor->src).find("bold=1;"), std::string::npos)
      << "the bold word stays bold";
  for (int round = 0; round < 2; ++round) {
    undos::doUndo(ev);
    EXPECT_EQ(pageText(false), before) << "undo, round " << round;
    undos::doRedo(ev);
    EXPECT_EQ(pageText(false), after) << "redo, round " << round;
  }
  undos::doUndo(ev);
  undos::doUndo(ev);
  EXPECT_EQ(bagText(boxes[2]->styleExtractFor(ev, make<someParams>(std::vector<Variant>{"lineSize", 1}))),
            "lineSize=1;")
      << "the step before the style undoes too";
}

TEST_F(StyleUndo, ATextStyleOnFourTimesTheBoxesPutsTheirSelectionBackWithFourTimesTheWork) {
  // The records' place reaches the page, as in a document window.
  doc->setTheWindow(window);
  doc->currentView = topo;
  auto reselectedFor = [&](Integer n) {
    const std::vector<Ref<trovBox>> made = freshBoxes(n);
    select(std::vector<Ref<qelObject>>(made.begin(), made.end()));
    topo->styleApply(ev, make<someParams>(std::vector<Variant>{"size", 17}));
    topo->reselected = 0;
    undos::doUndo(ev);
    undos::doRedo(ev);
    return topo->reselected;
  };
  const size_t small = reselectedFor(20);
  const size_t large = reselectedFor(80);
  doc->currentView = nullptr;
  doc->setTheWindow(nullptr);
  ASSERT_GT(small, 0u) << "the undo puts the selection back";
  EXPECT_LE(large, 5 * small) << "each box's text is undone without putting the whole selection back again";
}

TEST_F(StyleUndo, ATextSizeLaysOutEachTextOnceWhenAppliedUndoneAndRedone) {
  // Boxes of one paragraph each, one of them with a bold word, all given a size: each way every text is
  // laid out once, and the bold word comes back bold.
  struct Counts {
    size_t apply = 0, undo = 0, redo = 0;
  };
  auto countFor = [&](Integer n) {
    const std::vector<Ref<trovBox>> texts = freshBoxes(n);
    texts[0]->myEditor->src->pasteStyle(1, 3, make<someParams>(std::vector<Variant>{"bold", true}));
    texts[0]->myEditor->recalcIntern();
    select(std::vector<Ref<qelObject>>(texts.begin(), texts.end()));
    const std::string before = textText(texts[0]->myEditor->src);
    Counts c;
    size_t from = paragPresenter::layoutsMade;
    topo->styleApply(ev, make<someParams>(std::vector<Variant>{"size", 23}));
    c.apply = paragPresenter::layoutsMade - from;
    const std::string after = textText(texts[0]->myEditor->src);
    from = paragPresenter::layoutsMade;
    undos::doUndo(ev);
    c.undo = paragPresenter::layoutsMade - from;
    EXPECT_EQ(textText(texts[0]->myEditor->src), before);
    from = paragPresenter::layoutsMade;
    undos::doRedo(ev);
    c.redo = paragPresenter::layoutsMade - from;
    EXPECT_EQ(textText(texts[0]->myEditor->src), after);
    EXPECT_NE(after.find("bold=1;"), std::string::npos) << "the bold word stays bold";
    return c;
  };
  for (Integer n : {10, 40}) {
    SCOPED_TRACE(n);
    const Counts c = countFor(n);
    EXPECT_EQ(c.apply, size_t(n)) << "the style";
    EXPECT_EQ(c.undo, size_t(n)) << "its undo";
    EXPECT_EQ(c.redo, size_t(n)) << "its redo";
  }
}

TEST_F(StyleUndo, TheTextsRecordsDroppedByAnUndoOrARedoCopyNoParagraphsAndLeaveNoRecordOpen) {
  // Each text's record of the restyle is a part of the step when the style is applied, and is dropped by
  // the history when the step is undone or redone: only the first takes copies of the paragraphs. The
  // editors come out with no record open either way, one left open and empty before included.
  struct Copies {
    size_t apply = 0, undo = 0, redo = 0;
  };
  auto countFor = [&](Integer n) {
    const std::vector<Ref<trovBox>> texts = freshBoxes(n);
    select(std::vector<Ref<qelObject>>(texts.begin(), texts.end()));
    Copies c;
    size_t from = uiTextEditor::restyleCopiesTaken;
    topo->styleApply(ev, make<someParams>(std::vector<Variant>{"size", 21}));
    c.apply = uiTextEditor::restyleCopiesTaken - from;
    for (const Ref<trovBox>& b : texts) EXPECT_FALSE(b->myEditor->cancel) << "after the style";
    // An editor the caret left with an empty record open.
    texts[0]->myEditor->cancelPrepare(ev, 2);
    from = uiTextEditor::restyleCopiesTaken;
    undos::doUndo(ev);
    c.undo = uiTextEditor::restyleCopiesTaken - from;
    for (const Ref<trovBox>& b : texts) EXPECT_FALSE(b->myEditor->cancel) << "after the undo";
    from = uiTextEditor::restyleCopiesTaken;
    undos::doRedo(ev);
    c.redo = uiTextEditor::restyleCopiesTaken - from;
    for (const Ref<trovBox>& b : texts) EXPECT_FALSE(b->myEditor->cancel) << "after the redo";
    return c;
  };
  for (Integer n : {5, 20}) {
    SCOPED_TRACE(n);
    const Copies c = countFor(n);
    EXPECT_EQ(c.apply, size_t(2 * n)) << "the style: before and after of each text";
    EXPECT_EQ(c.undo, 0u) << "its undo";
    EXPECT_EQ(c.redo, 0u) << "its redo";
  }
}

TEST_F(StyleUndo, AnUndoOrARedoOpensNoRecordForTextsOutOfEditionWithNoneOpen) {
  // The style opens one record per text; its undo and redo, whose records the history drops, open none,
  // however many texts they restyle. An editor with an empty record left open goes through its record and
  // comes out with none open, as the others.
  struct Records {
    size_t apply = 0, undo = 0, redo = 0;
  };
  auto countFor = [&](Integer n) {
    const std::vector<Ref<trovBox>> texts = freshBoxes(n);
    select(std::vector<Ref<qelObject>>(texts.begin(), texts.end()));
    auto sizeOfFirst = [&] {
      return texts[0]->myEditor->src->styleExtract(1, nullptr)->Value("size").integerValue();
    };
    const Integer former = sizeOfFirst();
    Records c;
    size_t from = qelTextEditor::recordsMade;
    topo->styleApply(ev, make<someParams>(std::vector<Variant>{"size", former + 5}));
    c.apply = qelTextEditor::recordsMade - from;
    texts[1]->myEditor->cancelPrepare(ev, 1);
    EXPECT_TRUE(texts[1]->myEditor->recordIsOpen());
    from = qelTextEditor::recordsMade;
    undos::doUndo(ev);
    c.undo = qelTextEditor::recordsMade - from;
    for (const Ref<trovBox>& b : texts) EXPECT_FALSE(b->myEditor->recordIsOpen()) << "after the undo";
    EXPECT_EQ(sizeOfFirst(), former);
    from = qelTextEditor::recordsMade;
    undos::doRedo(ev);
    c.redo = qelTextEditor::recordsMade - from;
    for (const Ref<trovBox>& b : texts) EXPECT_FALSE(b->myEditor->recordIsOpen()) << "after the redo";
    EXPECT_EQ(sizeOfFirst(), former + 5);
    return c;
  };
  for (Integer n : {5, 20}) {
    SCOPED_TRACE(n);
    const Records c = countFor(n);
    EXPECT_EQ(c.apply, size_t(n)) << "the style";
    EXPECT_EQ(c.undo, 0u) << "its undo";
    EXPECT_EQ(c.redo, 0u) << "its redo";
  }
}
