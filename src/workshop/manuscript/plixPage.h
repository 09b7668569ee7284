#pragma once
// The one stored object of the story manuscript: a sheet of paper on the page view with the whole story
// laid out in one column inside fixed margins, a big label above the sheet and, while the pupil writes,
// a thin edit line under the line that holds the caret. It owns the text part the pupil types into and
// the three named paragraph styles of the manuscript (body text "texte", excerpt "extrait", chapter
// "chapitre"), kept in the store as a small styled text of three paragraphs. The page never moves and
// cannot be selected: a click anywhere on the sheet goes to its text part.

#include <array>
#include <map>
#include <utility>
#include <vector>

#include "framework/objects/qelObject.h"

class menuAnchor;
class menuPopupTriggable;
class paragStyle;
class pTextPresenter;
class qelTextObjectPart;
class textLocator;
class textPresenter;
class textStyle;

class plixPage : public qelObject {
 public:
  // A page of the view with an empty text part; its store binding comes later.
  static Ref<plixPage> create(const Ref<qelView>& view);

  // The sheet, recomputed by recalcBounds; getBounds gives this very object.
  Ref<bRect> bounds;
  Integer margeX = 36;
  Integer margeY = 42;
  // The manuscript is wrapped at this width.
  Integer maxWidth = 468;
  Ref<qelTextObjectPart> myEditor;
  Integer plixInterparag = 12;
  Integer plixInterligne = 4;
  Integer plixFontsize = 16;
  Integer plixAlinea = 36;
  // The style bags: 0 body text, 1 excerpt, 2 chapter.
  std::array<Ref<someParams>, 3> styles;
  // The stored form of the styles: the very value under "STYLES" once bound.
  Ref<pTextPresenter> styleSaver;

  virtual void Constructor(const Ref<qelView>& view);
  // The text anchor becomes (x - maxWidth / 2, y + 2): the column is centred on x.
  virtual void prepareNew(Integer x, Integer y);
  void linkStuff() override;
  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  virtual void drawEditline(const Ref<uiEvent>& ev, const Ref<bGraphics>& view);
  void recalcBounds() override;
  Ref<bRect> getBounds() override { return bounds; }
  Ref<uiEditor> hasEditor() override;
  Ref<pClassID> myKind() override;
  // The page keeps its place.
  void moveTo(double, double) override {}
  bool dropAcceptable(const Ref<uiList>&) override { return false; }
  bool focusGetting(const Ref<uiEvent>& ev) override;
  // The text part's report of a caret move (a text locator) or of a change (the text part itself).
  void internalChange(const Ref<uiEvent>& ev, const Variant& subject) override;
  // Keeps sheet and caret in view while the text part is edited with a bare caret.
  virtual void scrollAutoCheck(const Ref<uiEvent>& ev);
  virtual void moveCaret(const Ref<uiEvent>& ev, const Ref<textLocator>& at);
  void styleApply(const Ref<uiEvent>& ev, const Ref<someParams>& style) override;
  Ref<someParams> styleExtract(const Ref<uiEvent>& ev, const Ref<someParams>& bag) override;
  // Paragraph style 0, 1 or 2 (clamped) on the paragraphs of the selection, one undo step.
  virtual void styleApplySpecial(const Ref<uiEvent>& ev, Integer index);
  // A paragraph break followed by a form feed at the caret, replacing the selection.
  virtual void styleApplyPageBreak(const Ref<uiEvent>& ev);

  // ---- the paragraph styles (plixPage_styles.cpp)
  // The style menu of the manuscript's edit view, answered by its client: "1" chapter, "2" excerpt,
  // "3" body text, "4" a page break, "5" the paragraph-styles dialog.
  static Ref<menuAnchor> buildStyleMenu(const Ref<menuPopupTriggable>& client);
  // The three default bags, made from the body constants and the writing font.
  virtual void defaultStyles();
  // Binds styleSaver to "STYLES" and brings the bags into agreement with it.
  virtual void linkStyles();
  // A changed set of three bags (body text, excerpt, chapter) installed and the manuscript re-styled;
  // any other count is ignored.
  virtual void allStylesChanged(const Ref<uiEvent>& ev, const std::vector<Ref<someParams>>& bags);
  // Each style a change of the set replaced, by the one it was (kept alive) and its new one.
  template <class Style>
  using restyledStyles = std::map<const Style*, std::pair<Ref<Style>, Ref<Style>>>;
  // Re-styles one text from the bags. Styles are given new ones, not changed in place: texts read from
  // a file share their equal styles. A style already replaced keeps its first replacement, kept in the
  // two tables.
  virtual void allStylesChangedApply(const Ref<textPresenter>& text, restyledStyles<paragStyle>& seenParag,
                                     restyledStyles<textStyle>& seenText);

 protected:
  // The view's scroll step for the text part; true when it scrolled.
  bool scrollToEditor(const Ref<uiEvent>& ev, const Ref<bRect>& r);
};
