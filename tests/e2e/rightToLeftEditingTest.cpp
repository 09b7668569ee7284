// A folder's name and a card's title and field written right to left, or in both directions, worked through
// Qt's events on the canvas as a pupil works it: a click on each word the canvas shows puts the letters typed
// next in that word, and a drag over two words copies those words. The words are found in the canvas's pixels
// and told apart by the width of their ink drawn alone.
#include <gtest/gtest.h>

#include "e2e/e2eSupport.h"
#include "editing/bClipboard.h"
#include "editing/uiEditUtils.h"
#include "editing/uiTextEditor.h"
#include "foundation/mathAndGraphics.h"
#include "graphics/bGraphics.h"
#include "platform/Picture.h"
#include "study/document/trovDocument.h"
#include "study/pages/trovGroupView.h"
#include "study/pages/trovViewObject.h"
#include "support/testSupport.h"
#include "text/textLocator.h"
#include "text/textPresenter.h"

using appSession::Edition;
using appSession::Session;
using e2e::spriteOf;
using e2e::studyOf;

namespace {
class RightToLeftEditing : public ::testing::TestWithParam<Edition> {};

using testSupport::Ink;

// The stretches of columns of the box that show something besides its ground and the caret, apart by at
// least gap columns that show nothing.
std::vector<Ink> inkIn(uiDriver::Driver& d, const uiDriver::Box& box, Color caret, Integer gap) {
  const uiDriver::Pixels px = d.pixels(box);
  const Color ground = d.probe(box).dominant();
  return testSupport::inkStretches(box.x, box.right(), gap, [&](int x) {
    for (Integer y = box.y; y < box.bottom(); ++y) {
      const Color c = px.at(x, y);
      if (c != ground && c != caret) return true;
    }
    return false;
  });
}

// The width of the ink of a word drawn alone in a style.
Integer inkWidthAlone(const String& word, const Ref<textStyle>& style) {
  Ref<Picture> pic = Picture::create(800, 80);
  mathAndGraphics::fillWithColor(pic, Color(0xFFFFFF));
  Ref<bGraphics> g = make<bGraphics>(pic->Graphics(), make<bGContext>());
  style->applyTo(g);
  g->drawString(word, 10, 50, -999);
  Integer left = -1, right = -1;
  for (Integer x = 0; x < pic->Width(); ++x)
    for (Integer y = 0; y < pic->Height(); ++y)
      if (pic->Graphics()->Pixel(x, y) != Color(0xFFFFFF)) {
        if (left < 0) left = x;
        right = x;
        break;
      }
  return left < 0 ? 0 : right - left + 1;
}

std::vector<String> wordsOf(const String& text) {
  std::vector<String> out;
  for (const String& w : Split(text, " "))
    if (!w.empty()) out.push_back(w);
  return out;
}

String joined(const std::vector<String>& words) {
  String all;
  for (size_t i = 0; i < words.size(); ++i) all += (i ? "   " : "") + words[i];
  return all;
}

// The lines read from the right, Latin among Hebrew the last of them (the line mostly Latin is left to the
// editor's tests).
const std::vector<testSupport::WordsLine>& lines() {
  static const std::vector<testSupport::WordsLine> read = [] {
    const std::vector<testSupport::WordsLine>& all = testSupport::rightToLeftLines();
    return std::vector<testSupport::WordsLine>(all.begin(), all.begin() + 4);
  }();
  return read;
}

// Each line typed into the text part, then a click on each word the canvas shows and ten letters typed
// (taken back after), then a drag from the middle of the word drawn first to the middle of the next and
// Ctrl+C: the letters land in the word clicked, the copy holds parts of the two words dragged over.
void worksWhereDrawn(Session& s, const uiDriver::Found& part, const String& look) {
  auto& d = s.driver();
  const Ref<uiSprite> sprite = part.sprite;
  auto editor = cast<uiTextEditor>(sprite);
  ASSERT_TRUE(editor);
  // A name that is not being edited opens at a double click, as a pupil opens it.
  if (s.canvas()->theEditor.get() != static_cast<focusABLE*>(editor.get())) {
    d.doubleClick(part);
    s.runUntilIdle();
  }
  for (size_t line = 0; line < lines().size(); ++line) {
    const auto& [name, words] = lines()[line];
    SCOPED_TRACE(name);
    d.clickSeen(part);
    s.runUntilIdle();
    d.chord("Ctrl+A");
    d.type(joined(words));
    s.runUntilIdle();
    ASSERT_EQ(editor->text(), joined(words));
    Ref<textStyle> style = editor->src->defaultTextStyle;
    if (!editor->src->chops.empty() && !editor->src->chops[0]->tString.empty() &&
        editor->src->chops[0]->tString[0]->tStyle)
      style = editor->src->chops[0]->tString[0]->tStyle;
    ASSERT_TRUE(style);
    d.redraw();
    // Inside the frame that the finder takes round the text, on its first line.
    uiDriver::Box box = d.boundsOf(sprite).inset(4);
    Ref<textLocator> first = make<textLocator>();
    editor->src->char2Loc(1, first);
    box.h = std::min<Integer>(box.h, Integer(first->h) + 2);
    const std::vector<Ink> ink = inkIn(d, box, editor->colorCaret, 9);
    String widths;
    for (const Ink& k : ink) widths += " " + std::to_string(k.left) + "+" + std::to_string(k.width());
    ASSERT_EQ(ink.size(), words.size()) << widths;
    std::vector<int> drawn;
    for (const Ink& k : ink) {
      int found = -1;
      for (size_t i = 0; i < words.size(); ++i)
        if (std::abs(inkWidthAlone(words[i], style) - k.width()) <= 2) found = found == -1 ? int(i) : -2;
      ASSERT_GE(found, 0) << "each word's ink is told apart by its width";
      drawn.push_back(found);
    }
    for (size_t k = 0; k < ink.size(); ++k) {
      d.click(ink[k].centre(), box.centreY());
      d.type("abcdefghij");
      s.runUntilIdle();
      const std::vector<String> now = wordsOf(editor->text());
      ASSERT_EQ(now.size(), words.size());
      EXPECT_NE(now[size_t(drawn[k])].find("abcdefghij"), String::npos) << editor->text();
      // For a look ($E2E_LOOK_DIR): the letters typed into the word drawn at the right.
      if (k + 1 == ink.size()) {
        d.redraw();
        s.look(look + "-typed-" + std::to_string(line));
      }
      for (int i = 0; i < 10; ++i) d.key("Backspace");
      s.runUntilIdle();
      d.redraw();
    }
    d.drag(ink[0].centre(), box.centreY(), ink[1].centre(), box.centreY());
    s.runUntilIdle();
    d.chord("Ctrl+C");
    s.runUntilIdle();
    const Ref<bClipboard> clip = uiEditUtils::theClipboard();
    ASSERT_TRUE(clip && clip->cText);
    const std::vector<String> copied = wordsOf(clip->cText->xtractData(""));
    ASSERT_EQ(copied.size(), 2u) << clip->cText->xtractData("");
    for (const String& fragment : copied)
      EXPECT_TRUE(words[size_t(drawn[0])].find(fragment) != String::npos ||
                  words[size_t(drawn[1])].find(fragment) != String::npos)
          << fragment;
  }
}

TEST_P(RightToLeftEditing, AFolderNameACardsTitleAndFieldTakeLettersInTheWordClickedAndCopyTheWordsDragged) {
  Session s(GetParam());
  auto& d = s.driver();
  Ref<trovDocument> doc = studyOf(s);
  ASSERT_TRUE(doc);
  const String edition = e2e::editionName(GetParam());
  d.click(d.byTip(s.say("Content Pages", "Pages de contenu")));
  s.runUntilIdle();
  d.click(d.byCommand("dIRC"));
  s.runUntilIdle();
  auto sub = cast<trovGroupView>(s.canvas()->theWorld);
  ASSERT_TRUE(sub);
  ASSERT_EQ(sub->content().objects()->spList.size(), 1u);
  auto card = cast<trovViewObject>(sub->content().objects()->spList[0]);
  ASSERT_TRUE(card);
  {
    SCOPED_TRACE("the folder's name");
    ASSERT_TRUE(sub->myTitleEditor);
    d.redraw();
    const uiDriver::Found name = spriteOf(d, sub->myTitleEditor);
    ASSERT_TRUE(name);
    worksWhereDrawn(s, name, "rtl-folder-" + edition);
  }
  d.key("Escape");
  s.runUntilIdle();
  d.redraw();
  d.doubleClick(spriteOf(d, card));
  s.runUntilIdle();
  const auto parts = e2e::textParts(d);
  ASSERT_GE(parts.size(), 3u);
  {
    SCOPED_TRACE("the card's title");
    worksWhereDrawn(s, parts[1], "rtl-title-" + edition);
  }
  {
    SCOPED_TRACE("the card's field");
    // The field is the tallest part, under its caption.
    size_t field = 2;
    for (size_t i = 2; i < parts.size(); ++i)
      if (parts[i].bounds.h > parts[field].bounds.h) field = i;
    worksWhereDrawn(s, parts[field], "rtl-field-" + edition);
  }
  {
    SCOPED_TRACE("the field's caption");
    worksWhereDrawn(s, parts[2], "rtl-caption-" + edition);
  }
}

TEST_P(RightToLeftEditing, AClickBesideALineOfACardsFieldPutsTheLettersTypedAtThatEndOfIt) {
  Session s(GetParam());
  auto& d = s.driver();
  e2e::addContentPages(s, "dIRC", 1);
  auto sub = cast<trovGroupView>(s.canvas()->theWorld);
  ASSERT_TRUE(sub);
  ASSERT_EQ(sub->content().objects()->spList.size(), 1u);
  d.redraw();
  d.doubleClick(spriteOf(d, sub->content().objects()->spList[0]));
  s.runUntilIdle();
  const auto parts = e2e::textParts(d);
  ASSERT_GE(parts.size(), 3u);
  // The field is the tallest part, under its caption.
  size_t field = 2;
  for (size_t i = 2; i < parts.size(); ++i)
    if (parts[i].bounds.h > parts[field].bounds.h) field = i;
  const uiDriver::Found& part = parts[field];
  auto editor = cast<uiTextEditor>(part.sprite);
  ASSERT_TRUE(editor);
  // The line, where the click is made, and what the text is once "xyz" is typed after it: a line read
  // from the right ends at its left, and in a line of both directions the letters go to the side of the
  // word drawn at that end.
  struct Case {
    const char* name;
    String line;
    Integer beyond;
    String typed;
  };
  const Integer right = 1, farRight = 2, left = -1;
  const std::vector<Case> cases = {
      {"Hebrew, just right of it", "ספר   מחברות", right, "xyzספר   מחברות"},
      {"Hebrew, far right of it", "ספר   מחברות", farRight, "xyzספר   מחברות"},
      {"Hebrew, left of it", "ספר   מחברות", left, "ספר   מחברותxyz"},
      {"Arabic, right of it", "كتب   المدرسة", right, "xyzكتب   المدرسة"},
      {"Hebrew then Latin, left of it", "ספר   notebook", left, "ספר   xyznotebook"},
      {"Latin then Hebrew, right of it", "notebook   ספר", right, "notebook   xyzספר"},
      {"Latin, right of it", "notebook   desk", farRight, "notebook   deskxyz"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    d.clickSeen(part);
    s.runUntilIdle();
    d.chord("Ctrl+A");
    d.type(c.line);
    s.runUntilIdle();
    ASSERT_EQ(editor->text(), c.line);
    d.redraw();
    // Inside the frame that the finder takes round the text, on its first line.
    uiDriver::Box box = d.boundsOf(part.sprite).inset(4);
    Ref<textLocator> first = make<textLocator>();
    editor->src->char2Loc(1, first);
    box.h = std::min<Integer>(box.h, Integer(first->h) + 2);
    const std::vector<Ink> ink = inkIn(d, box, editor->colorCaret, 1000);
    ASSERT_EQ(ink.size(), 1u);
    const Integer x = c.beyond == left ? ink[0].left - 3 : ink[0].right + (c.beyond == farRight ? 200 : 7);
    if (c.beyond == left) {
      ASSERT_LT(x, ink[0].left);
    } else {
      ASSERT_GT(x, ink[0].right);
      ASSERT_LT(x, box.right());
    }
    d.click(x, box.centreY());
    d.type("xyz");
    s.runUntilIdle();
    EXPECT_EQ(editor->text(), c.typed);
  }
}

INSTANTIATE_TEST_SUITE_P(Pupil, RightToLeftEditing, ::testing::Values(Edition::English, Edition::French),
                         e2e::editionParamName);
}  // namespace
