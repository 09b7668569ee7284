// Editing text written right to left, or in both directions, where it is drawn: a click on a word puts the
// caret in it and the letters typed land in it; a drag copies the words drawn under it. The words are found
// in the drawn pixels and told apart by the width of their ink drawn alone.
#include "editing/bClipboard.h"
#include "editorSupport.h"
#include "platform/Input.h"
#include "platform/testing/platformTesting.h"
#include "support/testSupport.h"

using namespace editorTest;

namespace {

using testSupport::Ink;

std::vector<Ink> inkStretches(const Ref<Picture>& pic, int gap) {
  Ref<Graphics> g = pic->Graphics();
  return testSupport::inkStretches(0, g->Width(), gap, [&](int x) {
    for (int y = 0; y < g->Height(); ++y)
      if (g->Pixel(x, y) != Color(0xFFFFFF)) return true;
    return false;
  });
}

// The ink of a text drawn by its presenter at (0, 0) on a white picture.
std::vector<Ink> inkOf(const Ref<textPresenter>& t, int gap) {
  Ref<Picture> pic = Picture::create(600, 40);
  mathAndGraphics::fillWithColor(pic, Color(0xFFFFFF));
  t->draw(make<bGraphics>(pic->Graphics(), make<bGContext>()), 0, 0, 0);
  return inkStretches(pic, gap);
}

int inkWidthAlone(const String& word) {
  std::vector<Ink> ink = inkOf(textOf(word), 1000);
  return ink.empty() ? 0 : ink[0].width();
}

// The words two spaces apart.
String joined(const std::vector<String>& words) {
  String all;
  for (size_t i = 0; i < words.size(); ++i) all += (i ? "  " : "") + words[i];
  return all;
}

std::vector<String> wordsOf(const String& text) {
  std::vector<String> out;
  for (const String& w : Split(text, " "))
    if (!w.empty()) out.push_back(w);
  return out;
}

// The word drawn in a stretch of ink: the only one of that width drawn alone; -1 when none or several.
int wordOfInk(const std::vector<String>& words, const Ink& ink) {
  int found = -1;
  for (size_t i = 0; i < words.size(); ++i)
    if (std::abs(inkWidthAlone(words[i]) - ink.width()) <= 2) found = found < 0 ? int(i) : -2;
  return found < 0 ? -1 : found;
}

// An event at x pixels into the text, in the middle of its line.
Ref<uiEvent> atX(Fixture& f, double x, const Ref<uiEvent>& e) {
  Ref<textLocator> l = make<textLocator>();
  f.ed->src->char2Loc(1, l);
  e->mousex = f.ed->loc->x + x;
  e->mousey = f.ed->topY + l->y + l->h / 2;
  return e;
}

class EditorBidi : public ::testing::Test {
 protected:
  void SetUp() override { platformTesting::useInstalledFonts(); }
};

TEST_F(EditorBidi, LettersTypedAfterAClickOnAWordLandInThatWord) {
  for (const auto& [name, words] : testSupport::rightToLeftLines()) {
    SCOPED_TRACE(name);
    const std::vector<Ink> ink = inkOf(textOf(joined(words)), 6);
    ASSERT_EQ(ink.size(), words.size());
    for (const Ink& k : ink) {
      const int drawn = wordOfInk(words, k);
      ASSERT_GE(drawn, 0);
      SCOPED_TRACE(words[size_t(drawn)]);
      Fixture f(joined(words));
      f.focus();
      Ref<uiEvent> press = atX(f, k.centre(), make<uiEvent>(f.stage.canvas));
      f.ed->mouseDown(press);
      f.ed->mouseUp(press, press);
      for (const char* letter : {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}) f.key(letter);
      const std::vector<String> now = wordsOf(f.ed->text());
      ASSERT_EQ(now.size(), words.size()) << f.ed->text();
      EXPECT_NE(now[size_t(drawn)].find("abcdefghij"), String::npos) << f.ed->text();
    }
  }
}

TEST_F(EditorBidi, AnEditorOpenedWithoutAPlaceStartsAtTheTextsFirstPlace) {
  // Its first place is drawn at the right of a line read from the right, not where the line's left is.
  for (const auto& [name, words] : testSupport::rightToLeftLines()) {
    SCOPED_TRACE(name);
    Fixture f(joined(words));
    f.ed->moveCaret(f.ev, nullptr);
    EXPECT_EQ(f.ed->chBegin->ch, 1);
    Ref<textLocator> first = make<textLocator>();
    f.ed->src->char2Loc(1, first);
    EXPECT_EQ(f.ed->chBegin->x, first->x);
  }
}

TEST_F(EditorBidi, ADragCopiesTheWordsDrawnUnderIt) {
  for (const auto& [name, words] : testSupport::rightToLeftLines()) {
    SCOPED_TRACE(name);
    const std::vector<Ink> ink = inkOf(textOf(joined(words)), 6);
    ASSERT_EQ(ink.size(), words.size());
    // Over the two words drawn on the left, from the middle of the first to the middle of the second.
    const int a = wordOfInk(words, ink[0]), b = wordOfInk(words, ink[1]);
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    Fixture f(joined(words));
    f.focus();
    Ref<uiEvent> press = atX(f, ink[0].centre(), make<uiEvent>(f.stage.canvas));
    Ref<uiEvent> over = atX(f, ink[1].centre(), make<uiEvent>(f.stage.canvas));
    over->still = false;
    Input::notePress(false);
    f.ed->mouseDown(press);
    f.ed->mouseDrag(press, over);
    Input::noteRelease();
    f.ed->mouseUp(press, over);
    Ref<bClipboard> clip = make<bClipboard>();
    ASSERT_TRUE(f.ed->clipCopy(f.ev, clip));
    const std::vector<String> copied = wordsOf(plain(clip->cText));
    ASSERT_EQ(copied.size(), 2u) << plain(clip->cText);
    // Each copied fragment is a part of one of the two words, and of each of them.
    bool ofA = false, ofB = false;
    for (const String& fragment : copied) {
      const bool inA = words[size_t(a)].find(fragment) != String::npos;
      const bool inB = words[size_t(b)].find(fragment) != String::npos;
      EXPECT_TRUE(inA || inB) << fragment;
      ofA = ofA || (inA && !inB);
      ofB = ofB || (inB && !inA);
    }
    EXPECT_TRUE(ofA && ofB) << plain(clip->cText);
  }
}

}  // namespace
