// The default character style of a text is held by the runs its plain strings, Returns and pastes make,
// and by the copies of them that cuts, the clipboard and undo steps keep. A style given to some characters
// changes those characters alone: the default style is never changed where it is held, and the lines of
// every paragraph whose look changed are laid out again.
#include <gtest/gtest.h>

#include <functional>

#include "graphics/bGraphics.h"
#include "platform/BinaryStream.h"
#include "platform/Strings.h"
#include "store/pTextPresenter.h"
#include "store/textSerializUtils.h"
#include "support/freshText.h"
#include "text/paragPresenter.h"
#include "text/textPresenter.h"

namespace defaultStyleSharingTest {

Ref<someParams> bag(const char* key, const Variant& v) {
  Ref<someParams> b = make<someParams>();
  b->setValue(key, v);
  return b;
}

// Each stretch of characters of one look, as "[look]text", the breaks as "¶"; a run without a style shows
// the text's default style.
String looks(const Ref<textObj>& t) {
  String out, last;
  for (size_t i = 0; i < t->chops.size(); ++i) {
    if (i > 0) out += "¶";
    for (const Ref<textString>& r : t->chops[i]->tString) {
      const Ref<textStyle> s = r->tStyle ? r->tStyle : t->defaultTextStyle;
      const String look = s ? Str(s->tSize) + (s->tBold ? "b" : "") + (s->tItalic ? "i" : "") : String("-");
      if (r->tData().empty()) continue;
      if (look != last) out += "[" + look + "]";
      last = look;
      out += r->tData();
    }
  }
  return out;
}

// The number of lines and the height of every paragraph, as laid out now.
String lines(const Ref<textPresenter>& t) {
  String out;
  for (const Ref<paragObj>& p : t->chops) {
    Ref<paragPresenter> pp = textPresenter::presenterOf(p);
    out += pp ? Str(Integer(pp->lnWRAP.size())) + "/" + Str(Integer(pp->height)) + " " : String("none ");
  }
  return out + "= " + Str(Integer(t->height));
}

// A field's text as a record card makes it (no paragraph yet, default styles from a bag), typed into:
// every run holds the text's default character style.
Ref<pTextPresenter> typed() {
  Ref<pTextPresenter> t = make<pTextPresenter>();
  t->becomesWith("", bag("size", Variant(Integer(14))));
  t->setWrapAndWidth(120, true);
  t->setCtx(make<bGContext>());
  t->paste(1, 0, "Premier mot", nullptr);
  t->paste(t->length() + 1, 0, "\r", nullptr);
  t->paste(t->length() + 1, 0, "Deux mots ici, et encore quelques mots pour la ligne", nullptr);
  t->paste(t->length() + 1, 0, "\r", nullptr);
  // A paste of a copy of the text's own characters, and a paragraph made by a chop.
  t->paste(t->length() + 1, 0, t->copy(1, 8));
  t->paste(t->length() + 1, 0, "\rtrois\rquatre, la fin du texte", nullptr);
  return t;
}

TEST(DefaultStyleSharing, TheTypedTextsRunsHoldTheDefaultStyle) {
  Ref<pTextPresenter> t = typed();
  ASSERT_EQ(t->chops.size(), 5u);
  for (const Ref<paragObj>& p : t->chops)
    for (const Ref<textString>& r : p->tString) EXPECT_EQ(r->tStyle, t->defaultTextStyle);
}

TEST(DefaultStyleSharing, AStyleChangesTheCharactersItIsGivenAlone) {
  const String all =
      "[14]Premier mot¶Deux mots ici, et encore quelques mots pour la ligne¶Premier ¶trois¶"
      "quatre, la fin du texte";
  const String firstBold =
      "[14b]Premier[14] mot¶Deux mots ici, et encore quelques mots pour la ligne¶Premier "
      "¶trois¶quatre, la fin du texte";
  struct Case {
    const char* name;
    // Given the typed text and copies of it taken before (a cut, an undo step): what the pupil does.
    std::function<void(const Ref<pTextPresenter>&, std::vector<Ref<textObj>>&)> act;
    // The look of the text after it, and of every copy.
    String text;
  };
  const Case cases[] = {
      {"bold on the first word",
       [](const Ref<pTextPresenter>& t, std::vector<Ref<textObj>>&) {
         t->pasteStyle(1, 7, bag("bold", true));
       },
       firstBold},
      {"bold on the first word, undone and redone",
       [](const Ref<pTextPresenter>& t, std::vector<Ref<textObj>>&) {
         Ref<textObj> before = t->undoParagsCopy(1, 7);
         t->pasteStyle(1, 7, bag("bold", true));
         Ref<textObj> after = t->undoParagsCopy(1, 7);
         t->undoParagsPaste(before);
         t->undoParagsPaste(after);
       },
       firstBold},
      {"the bold word pasted at the end",
       [](const Ref<pTextPresenter>& t, std::vector<Ref<textObj>>&) {
         t->pasteStyle(1, 7, bag("bold", true));
         t->paste(t->length() + 1, 0, t->copy(1, 7));
         t->pasteStyle(1, 7, bag("italic", true));
       },
       "[14bi]Premier[14] mot¶Deux mots ici, et encore quelques mots pour la ligne¶Premier ¶trois¶"
       "quatre, la fin du texte[14b]Premier"},
      {"a larger size on the first word",
       [](const Ref<pTextPresenter>& t, std::vector<Ref<textObj>>&) {
         t->pasteStyle(1, 7, bag("size", Variant(Integer(24))));
       },
       "[24]Premier[14] mot¶Deux mots ici, et encore quelques mots pour la ligne¶Premier ¶trois¶quatre, la "
       "fin du texte"},
      {"the whole text cut, bold at the emptied text's caret, the cut pasted back",
       [](const Ref<pTextPresenter>& t, std::vector<Ref<textObj>>& kept) {
         Ref<textObj> cutOut = t->cut(1, t->length());
         t->pasteStyle(1, 0, bag("bold", true));
         kept.push_back(cutOut);
         t->paste(1, 0, cutOut);
       },
       all},
      {"the text emptied, then a copy with a bold first word pasted into it",
       [](const Ref<pTextPresenter>& t, std::vector<Ref<textObj>>& kept) {
         Ref<textObj> copy = t->copy(1, t->length());
         Ref<textObj> bold = t->copy(1, 7);
         bold->pasteStyle(1, 7, bag("bold", true));
         t->becomesWith("", nullptr);
         t->paste(1, 0, bold);
         t->paste(t->length() + 1, 0, copy->copy(8, copy->length()));
         kept.push_back(copy);
       },
       firstBold},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<pTextPresenter> t = typed();
    ASSERT_EQ(looks(t), all);
    // A cut of the second paragraph and the whole text, as the clipboard and the undo steps keep them.
    std::vector<Ref<textObj>> kept = {t->copy(13, 10), t->copy(1, t->length())};
    const std::vector<String> keptLooks = {looks(kept[0]), looks(kept[1])};
    c.act(t, kept);
    EXPECT_EQ(looks(t), c.text);
    for (size_t k = 0; k < keptLooks.size(); ++k) EXPECT_EQ(looks(kept[k]), keptLooks[k]) << "copy " << k;
    EXPECT_EQ(lines(t), lines(freshLayout(t)));

    // Saved and read back, the same looks and lines.
    auto stream = BinaryStream::fromBytes(String());
    textSerializUtils::writeAll_v100(t, Ref<ddDepot>(), stream, 101, true);
    auto read = make<pTextPresenter>();
    auto in = BinaryStream::fromBytes(stream->bytes());
    ASSERT_TRUE(textSerializUtils::readAll_v100(read, Ref<ddDepot>(), 0, in, 101, true));
    read->setCtx(make<bGContext>());
    read->recalcAfter(true);
    EXPECT_EQ(looks(read), c.text);
    EXPECT_EQ(lines(read), lines(t));
  }
}

TEST(DefaultStyleSharing, AStyleAtTheCaretOfAnEmptiedTextLaysItsLineOutAgain) {
  Ref<pTextPresenter> t = typed();
  t->cut(1, t->length());
  ASSERT_EQ(t->chops.size(), 1u);
  const String before = lines(t);
  t->pasteStyle(1, 0, bag("size", Variant(Integer(30))));
  EXPECT_NE(lines(t), before);
  EXPECT_EQ(lines(t), lines(freshLayout(t)));
  t->paste(1, 0, "x", nullptr);
  EXPECT_EQ(looks(t), "[30]x");
}

// Content taken from another text gives the default styles its first character's look: the runs of
// the copies taken before keep theirs.
TEST(DefaultStyleSharing, TheDefaultStyleTakenFromAFirstCharacterIsANewStyle) {
  Ref<pTextPresenter> t = typed();
  const Ref<textStyle> was = t->defaultTextStyle;
  const Integer size = was->tSize;
  Ref<textObj> other = make<textObj>();
  other->chopInParags("Gras", nullptr, nullptr);
  other->pasteStyle(1, 4, bag("bold", true));
  for (const auto& [name, replace] : std::vector<std::pair<const char*, std::function<void()>>>{
           {"becomesContent", [&] { t->becomesContent(other); }},
           {"absorbContent", [&] { t->absorbContent(other->duplicate()); }},
           {"styleRestrict", [&] {
              t->chops = other->duplicate()->chops;
              t->contentChanged();
              t->styleRestrict(t, bag("lockStyle", Variant(Integer(1))));
            }}}) {
    SCOPED_TRACE(name);
    replace();
    EXPECT_TRUE(t->defaultTextStyle->tBold);
    EXPECT_FALSE(was->tBold);
    EXPECT_EQ(was->tSize, size);
  }
}

}  // namespace defaultStyleSharingTest
