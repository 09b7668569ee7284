// The manuscript's three named paragraph styles: their default bags, their stored form under "STYLES"
// (a styled text of the paragraphs "T", "E", "C" in the body text, excerpt and chapter styles) and the
// re-styling of the manuscript when the pupil changes them.

#include <algorithm>

#include "canvas/uiEvent.h"
#include "foundation/generalUtils.h"
#include "foundation/textStyle.h"
#include "foundation/textUtils.h"
#include "foundation/trace.h"
#include "framework/objects/qelTextObjectPart.h"
#include "framework/undo/undos.h"
#include "menus/menuAnchor.h"
#include "platform/Strings.h"
#include "store/ddStuff.h"
#include "store/pTextPresenter.h"
#include "text/paragObj.h"
#include "text/textPresenter.h"
#include "text/textUtils_parag.h"
#include "workshop/manuscript/plixPage.h"

namespace {

// The bag of one paragraph and character style pair, as the store gives them back.
Ref<someParams> manuStyleBag(const Ref<paragStyle>& p, const Ref<textStyle>& t) {
  // Both styles write into one bag, and the two keys are removed last, after either could have set
  // them. A bag read from the store thus has no "pageFeed" or "noBIU", unlike the defaults, where
  // all three name a page feed and the body text has "noBIU".
  auto bag = make<someParams>();
  p->intoSomeParams(bag);
  t->intoSomeParams(bag);
  bag->Remove("pageFeed");
  bag->Remove("noBIU");
  return bag;
}

}  // namespace

// The item number serves both as the end of the label's key, "menuStyl1" to "menuStyl5", and as
// the value of the entry. For the three styles it runs against the order of the bags: item 1 is
// the chapter, styles[2], and item 3 the body text, styles[0], so the index is 3 minus the item.
Ref<menuAnchor> plixPage::buildStyleMenu(const Ref<menuPopupTriggable>& client) {
  auto menu = make<menuAnchor>(client);
  menu->addStart(nullptr, true);
  for (Integer item = 1; item <= 5; ++item) {
    menu->addSimple(generalUtils::MU("menuStyl" + Str(item)), item);
    // The three styles, the page break and the dialog stand in groups.
    if (item == 3 || item == 4) menu->renduY += 8;
  }
  return menu;
}

// The "name" entries are more than labels: allStylesChangedApply finds a paragraph's bag by them,
// so renaming one here without changing the comparison there would leave its paragraphs out of
// every re-styling.
void plixPage::defaultStyles() {
  const Variant font(generalUtils::theFontWriting);
  const Variant black(Color(0x000000));
  styles[0] = make<someParams>(std::initializer_list<Variant>{
      "font",     font,       "size",     plixFontsize,   "align",        Integer(1), "dxFirst",
      plixAlinea, "dxLeft",   Integer(0), "dxRight",      Integer(0),     "dyLine",   plixInterligne,
      "dyBefore", Integer(0), "dyAfter",  plixInterparag, "color",        black,      "pageFeed",
      false,      "noBIU",    true,       "name",         String("texte")});
  // The excerpt is set in by 72 on both sides, which leaves 468 - 144 = 324 for its text, and its
  // line spacing is 4 + 2 = 6.
  styles[1] = make<someParams>(std::initializer_list<Variant>{"font",     font,
                                                              "size",     plixFontsize,
                                                              "align",    Integer(1),
                                                              "dxFirst",  Integer(0),
                                                              "dxLeft",   Integer(72),
                                                              "dxRight",  Integer(72),
                                                              "dyLine",   plixInterligne + 2,
                                                              "dyBefore", plixInterparag,
                                                              "dyAfter",  plixInterparag,
                                                              "color",    black,
                                                              "italic",   true,
                                                              "pageFeed", false,
                                                              "name",     String("extrait")});
  // With the font size at 16, a chapter title is 32 high with 32 before and after it. It is the
  // one default that asks for a page feed.
  styles[2] = make<someParams>(std::initializer_list<Variant>{
      "font",           font,       "size",           2 * plixFontsize,  "align",
      Integer(2),       "dxFirst",  Integer(0),       "dxLeft",          Integer(0),
      "dxRight",        Integer(0), "dyLine",         Integer(0),        "dyBefore",
      2 * plixFontsize, "dyAfter",  2 * plixFontsize, "color",           black,
      "pageFeed",       true,       "name",           String("chapitre")});
}

// Usable stored styles win over the page's bags; otherwise the bags are written to the store.
// After this the bags and styleSaver describe the same three styles, in the order body text,
// excerpt, chapter.
void plixPage::linkStyles() {
  if (!stuff) return;
  for (;;) {
    const Variant stored = stuff->at("STYLES");
    styleSaver = stored.objectAs<pTextPresenter>();
    // More than three paragraphs are accepted, but just the first three are read.
    if (!styleSaver || styleSaver->chops.size() < 3) {
      if (!stored.isNil())
        trace::put("<plixPage> the stored styles are unusable; the page's styles replace them");
      styleSaver = make<pTextPresenter>();
      // The new value is put in the store while still empty and filled afterwards through
      // styleSaver.
      stuff->setAt("STYLES", Variant(styleSaver));
      const char* labels[3] = {"T", "E", "C"};
      for (size_t i = 0; i < 3; ++i) {
        Ref<paragStyle> p = make<paragStyle>();
        Ref<textStyle> t = make<textStyle>();
        textUtils::someParams2paragStyle(styles[i], nullptr, nullptr, p);
        textUtils::someParams2textStyle(styles[i], nullptr, nullptr, t);
        // The copy keeps no page feed: the chapter's must reach the stored set.
        const bool feed = p->pageFeed;
        styleSaver->addQuick(labels[i], p, t);
        if (Ref<paragObj> last = styleSaver->chops.back(); last && last->pStyle)
          last->pStyle->pageFeed = feed;
      }
      return;
    }
    std::array<Ref<paragStyle>, 3> paragraphs;
    std::array<Ref<textStyle>, 3> characters;
    bool usable = true;
    for (size_t i = 0; i < 3 && usable; ++i) {
      const Ref<paragObj>& chop = styleSaver->chops[i];
      paragraphs[i] = chop ? chop->pStyle : nullptr;
      // The first run of the paragraph stands for its character style, so a paragraph without runs
      // makes the whole set unusable.
      characters[i] = chop && !chop->tString.empty() && chop->tString[0] ? chop->tString[0]->tStyle : nullptr;
      usable = paragraphs[i] && characters[i];
    }
    if (!usable) {
      trace::put(
          "<plixPage> a stored style lacks its paragraph or character style; the page's styles replace them");
      // Emptying the entry sends the next pass into the branch above, which writes a new set from
      // the bags and returns.
      stuff->setAt("STYLES", Variant());
      continue;
    }
    // The bags are replaced once all three styles have been found, so a damaged set never leaves a
    // mix of stored and default styles.
    for (size_t i = 0; i < 3; ++i) styles[i] = manuStyleBag(paragraphs[i], characters[i]);
    return;
  }
}

void plixPage::allStylesChanged(const Ref<uiEvent>& ev, const std::vector<Ref<someParams>>& bags) {
  if (bags.size() != 3) return;
  // All bags are checked before the first is installed; one null leaves the page as it was.
  for (const Ref<someParams>& bag : bags)
    if (!bag) return;
  // The bags are taken over, not copied: the removal below also changes the caller's first bag,
  // and later changes by the caller would show here.
  for (size_t i = 0; i < 3; ++i) styles[i] = bags[i];
  // The body text never sets bold, italic or underline of its own.
  for (const char* key : {"bold", "italic", "underline"}) styles[0]->Remove(key);
  Ref<textPresenter> text = myEditor->src;
  if (text) text->becomesStyle(styles[0]);
  // The same two tables serve both calls, so a style shared by the stored set and the manuscript
  // gets one common replacement.
  restyledStyles<paragStyle> seenParag;
  restyledStyles<textStyle> seenText;
  // The stored set is re-styled as well, otherwise the next linkStyles would bring the old styles
  // back.
  if (styleSaver) allStylesChangedApply(styleSaver, seenParag, seenText);
  if (text) {
    allStylesChangedApply(text, seenParag, seenText);
    text->recalcWrapOrWidth(false);
  }
  // Caret and selection end were placed in the old layout and have to be worked out again.
  if (myEditor->chBegin) myEditor->chBegin->pleaseRefresh = 1;
  if (myEditor->chEnd) myEditor->chEnd->pleaseRefresh = 1;
  myEditor->recalcIntern();
  recalcBounds();
  // No undo step, but closing without saving must not lose the new styles silently.
  undos::doChangedWithoutStep(ev);
}

void plixPage::allStylesChangedApply(const Ref<textPresenter>& text, restyledStyles<paragStyle>& seenParag,
                                     restyledStyles<textStyle>& seenText) {
  if (!text) return;
  for (const Ref<paragObj>& chop : text->chops) {
    if (!chop || !chop->pStyle) continue;
    const Ref<paragStyle> p = chop->pStyle;
    const String name = Lowercase(p->name);
    // Names are compared in lower case, so "Chapitre" matches too. A paragraph with another name
    // or none keeps its style, and so do its runs.
    const Integer k = name == "chapitre" ? 2 : name == "extrait" ? 1 : name == "texte" ? 0 : -1;
    if (k < 0) continue;
    // The table is keyed by the old style's address. Holding that style in the pair keeps the
    // address from being reused by a new one while the table is in use.
    auto& parag = seenParag[p.get()];
    // The bag is applied to a full copy, so the old style stays unchanged for other holders. If
    // three paragraphs share one "extrait" style, the first creates the replacement and the other
    // two receive the same object.
    if (!parag.first)
      parag = {p, textUtils::someParams2paragStyle(styles[size_t(k)], nullptr, nullptr, p->wholeCopy())};
    chop->pStyle = parag.second;
    for (const Ref<textString>& run : chop->tString) {
      const Ref<textStyle> t = run ? run->tStyle : nullptr;
      if (!t) continue;
      auto& character = seenText[t.get()];
      if (!character.first)
        character = {t, textUtils::someParams2textStyle(styles[size_t(k)], nullptr, nullptr, t->wholeCopy())};
      run->pasteStyle(character.second);
    }
    // The paragraph is laid out again with its new measures.
    chop->dirtyAt = 1;
  }
  // Announced once, after all paragraphs have their new styles, and followed by the new line
  // breaks.
  text->contentChanged();
  text->recalcWrapOrWidth(false);
}
