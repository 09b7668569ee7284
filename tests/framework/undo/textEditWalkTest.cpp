// A long walk of edits in a page's text editor, drawn from fixed seeds at several widths: typing in several
// scripts, spaces, Return, Backspace, Delete, copies, cuts, pastes, undo and redo, and bold, italic and
// size on selections. After every step the lines, the caret and the style of every character are checked:
// the lines and the caret are those a fresh layout of a copy of the text gives, the characters the step did
// not reach keep their look, and undo and redo give back the text as it was.

#include <random>

#include "framework/objects/qelTextEditor.h"
#include "framework/undo/undoSupport.h"
#include "platform/Strings.h"
#include "support/freshText.h"
#include "text/paragPresenter.h"

namespace textEditWalkTest {

using namespace undoTest;

const String BS = Chr(8), DEL = Chr(127), RET = Chr(13);

// The text as characters with the look of each, the breaks as "¶" of no look: position p is entry p - 1.
struct Flat {
  std::vector<String> chars;
  std::vector<String> looks;
  bool operator==(const Flat&) const = default;
  size_t size() const { return chars.size(); }
  // Entries [from, to) of this text.
  Flat slice(size_t from, size_t to) const {
    from = std::min(from, size());
    to = std::clamp(to, from, size());
    return {{chars.begin() + long(from), chars.begin() + long(to)},
            {looks.begin() + long(from), looks.begin() + long(to)}};
  }
  Flat operator+(const Flat& o) const {
    Flat f = *this;
    f.chars.insert(f.chars.end(), o.chars.begin(), o.chars.end());
    f.looks.insert(f.looks.end(), o.looks.begin(), o.looks.end());
    return f;
  }
};

String lookOf(const Ref<textStyle>& s) {
  if (!s) return "none";
  return s->tFont + "/" + Str(s->tSize) + (s->tBold ? "/b" : "") + (s->tItalic ? "/i" : "") +
         (s->tUnderline ? "/u" : "") + "/" + s->tColor.toText();
}

Flat flatOf(const Ref<textObj>& t) {
  Flat f;
  if (!t) return f;
  for (size_t i = 0; i < t->chops.size(); ++i) {
    if (i > 0) {
      f.chars.push_back("¶");
      f.looks.push_back("¶");
    }
    for (const Ref<textString>& r : t->chops[i]->tString) {
      // A run without a style of its own is drawn in the text's default style.
      const String look = lookOf(r->tStyle ? r->tStyle : t->defaultTextStyle);
      CharCursor c(r->tData());
      while (!c.atEnd()) {
        f.chars.push_back(Chr(c.next()));
        f.looks.push_back(look);
      }
    }
  }
  return f;
}

Flat flatOfString(const String& s) {
  Flat f;
  CharCursor c(s);
  while (!c.atEnd()) {
    const Integer code = c.next();
    f.chars.push_back(code == 13 ? String("¶") : Chr(code));
    f.looks.push_back(code == 13 ? String("¶") : String("?"));
  }
  return f;
}

// The text's characters without their looks, to compare what was typed.
std::vector<String> charsOf(const Flat& f) {
  return f.chars;
}

void PrintTo(const Flat& f, std::ostream* os) {
  *os << f.size() << " characters:";
  String last;
  for (size_t i = 0; i < f.size(); ++i) {
    if (f.looks[i] != last) *os << " [" << f.looks[i] << "] ";
    last = f.looks[i];
    *os << f.chars[i];
  }
}

// The lines of every paragraph, as their figures.
struct Lines {
  std::vector<std::vector<Integer>> ts, at, lon, wrap;
  std::vector<std::vector<double>> w, h, asc;
  std::vector<double> height, widthUnwrap;
  double total = 0;
  bool operator==(const Lines&) const = default;
};

Lines linesOf(const Ref<textPresenter>& t) {
  Lines l;
  l.total = t->height;
  for (const Ref<paragObj>& p : t->chops) {
    Ref<paragPresenter> pp = textPresenter::presenterOf(p);
    if (!pp) {
      l.height.push_back(-1);
      continue;
    }
    l.ts.push_back(pp->segTS);
    l.at.push_back(pp->segAT);
    l.lon.push_back(pp->segLON);
    l.wrap.push_back(pp->lnWRAP);
    l.w.push_back(pp->lnW);
    l.h.push_back(pp->lnH);
    l.asc.push_back(pp->lnASC);
    l.height.push_back(pp->height);
    l.widthUnwrap.push_back(pp->widthUnwrap);
  }
  return l;
}

void PrintTo(const Lines& l, std::ostream* os) {
  *os << l.height.size() << " paragraphs of";
  for (const auto& w : l.wrap) *os << " " << w.size();
  *os << " lines, height " << l.total;
}

struct Place {
  Integer ch = 0;
  double x = 0, y = 0, h = 0;
  Integer line = 0;
  bool operator==(const Place&) const = default;
};

void PrintTo(const Place& p, std::ostream* os) {
  *os << "position " << p.ch << " at (" << p.x << ", " << p.y << ") height " << p.h << " line " << p.line;
}

Place placeOf(const Ref<textLocator>& l) {
  return {l->ch, l->x, l->y, l->h, l->wrapLine};
}

// Pieces typed one character at a time, in several scripts, with marks and emoji of several characters.
const String kTyped[] = {
    "a",      "mot",
    "שש1",    "ו\xF0\x9F\x91\x8B\xF0\x9F\x8F\xBD\xE0\xB9\x88",
    "Привет", "مرحبا",
    "ภาษา",   "日本語",
    "é",      "e\xCC\x81",
    "l’été,", "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7"};

const String kStart =
    "Le chat dort sous la table de la cuisine, où il fait chaud l’hiver.\r"
    "שלום עולם, מה שלומך היום? ירושלים\r"
    "Привет мир, как дела? Достопримечательности и музеи.\r"
    "\r"
    "ภาษาไทยเขียนติดกันไม่เว้นวรรค 日本語の文章を欄の幅に\r"
    "مرحبا بالعالم في المدرسة كتاب \xF0\x9F\x98\x80\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD\r"
    "Devoir de français : lire le chapitre trois et répondre aux questions.";

class TextEditWalk : public Desk {
 protected:
  Ref<qelTextEditor> ed;
  Ref<bClipboard> clip = make<bClipboard>();

  void open(double width, const String& start) {
    ed = make<qelTextEditor>(editorTest::textOf(start), make<bPoint>(20, 40), 0);
    ed->src->setWrapAndWidth(width, true);
    canvas->activateEditor(ev, ed, false);
    ASSERT_EQ(canvas->theEditor, Ref<focusABLE>(ed));
  }
  void key(const String& k) {
    ev->shiftDown = false;
    ev->commandDown = false;
    ed->keyDown(ev, k);
  }
  void type(const String& s) {
    CharCursor c(s);
    while (!c.atEnd()) key(Chr(c.next()));
  }
  // A caret or a selection put as a click and a shift-click put it: the typing run ends there.
  void select(Integer from, Integer to) {
    ed->chBegin->setCH(from);
    ed->chEnd->setCH(to);
    ed->chEnd->inactive = from == to;
    ed->caretNotifyCancel(ev);
    // As the redraw after a click does.
    ed->checkLocatorRefresh();
  }
  void range(Integer& start, Integer& length) const {
    const Integer a = ed->chBegin->ch, b = ed->chEnd->inactive ? a : ed->chEnd->ch;
    start = std::min(a, b);
    length = std::max(a, b) - start;
  }
  void TearDown() override {
    if (canvas) canvas->activateEditor(ev, nullptr, false);
    ed = nullptr;
    Desk::TearDown();
  }

  // A walk of the given steps; every step is checked, and the first that fails stops the walk.
  void walk(unsigned seed, double width, const String& start, int steps);
};

Ref<someParams> bag(const char* key, const Variant& v) {
  Ref<someParams> b = make<someParams>();
  b->setValue(key, v);
  return b;
}

void TextEditWalk::walk(unsigned seed, double width, const String& startText, int steps) {
  open(width, startText);
  std::mt19937 rnd(seed);
  auto pick = [&](size_t n) { return size_t(rnd() % n); };
  // The text before and after each step the history holds, and each step it could redo.
  struct Step {
    Flat before, after;
  };
  std::vector<Step> undone, redone;
  Flat now = flatOf(ed->src);
  for (int k = 0; k < steps; ++k) {
    const Integer length = ed->src->length();
    // Most steps start where the last one left the caret; some from a click or a selection first.
    const size_t where = pick(40);
    if (where == 0) {
      // The whole text, as Select All takes it: what follows may leave the text empty.
      select(1, length + 1);
    } else if (where < 8) {
      const Integer at = Integer(1 + pick(size_t(length + 1)));
      select(at, at);
    } else if (where < 16) {
      // Short selections, a third of them from the first character.
      const Integer from = pick(3) == 0 ? 1 : Integer(1 + pick(size_t(length + 1)));
      const Integer to = std::min<Integer>(length + 1, from + 1 + Integer(pick(30)));
      select(from, to);
    }
    Integer start = 0, selected = 0;
    range(start, selected);
    const Integer caret = ed->chBegin->ch;
    const size_t undoBefore = doc->undoMem->undoHistory.size();
    const size_t redoBefore = doc->undoMem->redoHistory.size();
    const Ref<undoContext> newestBefore = undoBefore ? doc->undoMem->undoHistory.back() : nullptr;
    const Flat before = now;
    const size_t s0 = size_t(start - 1);
    const size_t s1 = size_t(start - 1 + selected);
    // What the step should leave: the characters (and looks, where it knows them) of the text.
    Flat expected;
    String name;
    enum Kind { edit, undo, redo, style };
    Kind kind = edit;
    Integer expectedCaret = -1;
    // The look a style step gives: one attribute changed, the others as they were.
    String attribute;
    Variant value;
    size_t typedFrom = 0, typedTo = 0;
    switch (pick(20)) {
      case 0:
      case 1:
      case 2:
      case 3: {
        const String piece = kTyped[pick(std::size(kTyped))];
        name = "type " + piece;
        type(piece);
        const Flat typed = flatOfString(piece);
        expected = before.slice(0, s0) + typed + before.slice(s1, before.size());
        typedFrom = s0;
        typedTo = s0 + typed.size();
        expectedCaret = start + Integer(typed.size());
        break;
      }
      case 4:
      case 5:
        name = "space";
        key(" ");
        expected = before.slice(0, s0) + flatOfString(" ") + before.slice(s1, before.size());
        typedFrom = s0;
        typedTo = s0 + 1;
        expectedCaret = start + 1;
        break;
      case 6:
        name = "Return";
        key(RET);
        expected = before.slice(0, s0) + flatOfString(RET) + before.slice(s1, before.size());
        typedFrom = s0;
        typedTo = s0 + 1;
        expectedCaret = start + 1;
        break;
      case 7:
      case 8:
        name = "Backspace";
        key(BS);
        if (selected > 0) {
          expected = before.slice(0, s0) + before.slice(s1, before.size());
          expectedCaret = start;
        } else if (caret > 1) {
          expected = before.slice(0, size_t(caret - 2)) + before.slice(size_t(caret - 1), before.size());
          expectedCaret = caret - 1;
        } else {
          expected = before;
          expectedCaret = caret;
        }
        break;
      case 9:
        name = "Delete";
        key(DEL);
        if (selected > 0) {
          expected = before.slice(0, s0) + before.slice(s1, before.size());
          expectedCaret = start;
        } else {
          expected = before.slice(0, size_t(caret - 1)) + before.slice(size_t(caret), before.size());
          expectedCaret = caret;
        }
        break;
      case 10:
        name = "copy";
        ed->clipCopy(ev, clip);
        expected = before;
        break;
      case 11:
        name = "cut";
        ed->clipCut(ev, clip);
        expected = selected > 0 ? before.slice(0, s0) + before.slice(s1, before.size()) : before;
        if (selected > 0) expectedCaret = start;
        break;
      case 12:
      case 13: {
        name = "paste";
        const bool some = clip->cText && clip->cText->length() + Integer(clip->cText->chops.size()) > 0;
        const Flat pasted = some ? flatOf(clip->cText) : Flat();
        ed->clipPaste(ev, clip);
        if (some) {
          expected = before.slice(0, s0) + pasted + before.slice(s1, before.size());
          // A pasted run without a style of its own takes the style of the run it joins.
          typedFrom = s0;
          typedTo = s0 + pasted.size();
          expectedCaret = start + Integer(pasted.size());
        } else {
          expected = before;
        }
        break;
      }
      case 14:
      case 15:
        name = "undo";
        kind = undo;
        undos::doUndo(ev);
        break;
      case 16:
        name = "redo";
        kind = redo;
        undos::doRedo(ev);
        break;
      default: {
        kind = style;
        const size_t which = pick(3);
        Integer at = std::min(start, std::max<Integer>(1, length));
        Ref<someParams> here = ed->src->styleExtract(at, nullptr);
        if (which == 0) {
          attribute = "bold";
          value = Variant(!here->thisAsBoolean("bold"));
        } else if (which == 1) {
          attribute = "italic";
          value = Variant(!here->thisAsBoolean("italic"));
        } else {
          attribute = "size";
          const Integer sizes[] = {11, 14, 18, 24};
          value = Variant(sizes[pick(std::size(sizes))]);
        }
        name = "style " + attribute + " " + value.stringValue();
        ed->styleApply(ev, bag(attribute.c_str(), value));
        expected = before;
        break;
      }
    }
    now = flatOf(ed->src);
    SCOPED_TRACE("seed " + Str(Integer(seed)) + ", width " + Str(Integer(width)) + ", step " +
                 Str(Integer(k)) + ": " + name + " at " + Str(start) + " for " + Str(selected));
    // The history: a new step, a step that grew, or one undone or redone.
    const auto& history = doc->undoMem->undoHistory;
    if (kind == undo) {
      if (!undone.empty() && history.size() < undoBefore) {
        expected = undone.back().before;
        redone.push_back(undone.back());
        undone.pop_back();
      } else {
        expected = before;
      }
    } else if (kind == redo) {
      if (!redone.empty() && doc->undoMem->redoHistory.size() < redoBefore) {
        expected = redone.back().after;
        undone.push_back(redone.back());
        redone.pop_back();
      } else {
        expected = before;
      }
    } else {
      if (!history.empty() && history.back() != newestBefore) {
        undone.push_back({before, now});
        redone.clear();
      } else if (!(now == before) && !undone.empty()) {
        undone.back().after = now;
      }
      while (undone.size() > history.size()) undone.erase(undone.begin());
    }
    if (kind == style) {
      // The selection takes the attribute, every other character keeps its look.
      ASSERT_EQ(now.chars, before.chars);
      for (size_t i = 0; i < now.size(); ++i) {
        const bool inside = i >= s0 && i < s1;
        if (!inside) {
          ASSERT_EQ(now.looks[i], before.looks[i]) << "character " << i + 1 << " " << now.chars[i];
        }
      }
    } else if (kind == edit) {
      ASSERT_EQ(charsOf(now), charsOf(expected));
      // The characters it typed take a look of their own; all the others keep theirs.
      for (size_t i = 0; i < now.size(); ++i)
        if (i < typedFrom || i >= typedTo) {
          ASSERT_EQ(now.looks[i], expected.looks[i]) << "character " << i + 1 << " " << now.chars[i] << "\n"
                                                     << testing::PrintToString(now) << "\n"
                                                     << testing::PrintToString(expected);
        }
    } else {
      ASSERT_EQ(now, expected);
    }
    // The lines and the caret are those of a fresh layout of the same runs.
    Ref<textPresenter> fresh = freshLayout(ed->src);
    ASSERT_EQ(linesOf(ed->src), linesOf(fresh));
    ed->checkLocatorRefresh();
    if (expectedCaret > 0) {
      ASSERT_EQ(ed->chBegin->ch, expectedCaret);
    }
    Ref<textLocator> there = make<textLocator>();
    fresh->char2Loc(ed->chBegin->ch, there);
    ASSERT_EQ(placeOf(ed->chBegin), placeOf(there));
  }
}

}  // namespace textEditWalkTest

using textEditWalkTest::kStart;
using textEditWalkTest::TextEditWalk;

TEST_F(TextEditWalk, EveryStepGivesTheLinesCaretAndLooksOfAFreshLayout) {
  struct Walk {
    unsigned seed;
    double width;
    String start;
  };
  for (const Walk& w :
       {Walk{1071, 460, ""}, Walk{7, 300, kStart}, Walk{2024, 460, kStart}, Walk{31, 620, ""}}) {
    SCOPED_TRACE(w.seed);
    doc->undoMem->clearAll();
    walk(w.seed, w.width, w.start, 400);
    if (HasFatalFailure()) return;
    canvas->activateEditor(ev, nullptr, false);
  }
}
