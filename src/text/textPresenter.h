#pragma once
// Styled text laid out in lines at a width and zoom: the model behind every text part, field, editor,
// help page and manuscript. Each paragraph keeps its layout (a paragPresenter) in its presenterData;
// after an edit only the paragraphs that the model marked (dirtyAt > 0) or that have no layout yet are
// laid out again, everything after a change of wrapping, of width while wrapping, of zoom, or of the
// whole content.
//
// A copy made by becomes or clone holds the source's figures but no paragraph layout: drawing or hit
// testing it lays it out first. becomesLaidOut also takes the layout where it holds for the copy: the two
// texts share the paragraphs' lines until either lays a paragraph out again. Places are relative to the
// text's top-left corner, in world units.

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/bGContext.h"
#include "text/paragCalculator.h"
#include "text/sumTree.h"
#include "text/textObj.h"

class bGraphics;
class hyperHelper;
class paragCalculator;
class paragPresenter;
class textLocator;

class textPresenter : public textObj {
 public:
  textPresenter() = default;
  ~textPresenter() override = default;

  double width = 0;
  double height = 0;
  double firstAscent = 0;
  double biggestWidth = 0;
  // Position, removed length and inserted length of the last recorded change.
  std::array<Integer, 3> touchedCHARS{0, 0, 0};
  // The flags side by side: each alone between wider fields would cost a text a word of padding.
  bool wrap = false;
  bool needRedraw = false;
  bool debogRecalc = false;
  Ref<paragObj> emptyParag;
  Ref<paragPresenter> emptyStyler;
  Ref<bGContext> ctx;
  double lastZ = 0;
  Ref<paragCalculator> pCalculator;
  double widthMinimum = 0;
  Ref<hyperHelper> hyperSpy;

  // ---- editing and whole replacement, laid out afterwards (textPresenter.cpp)
  using textObj::becomes;
  using textObj::becomesWith;
  using textObj::paste;
  void becomesWith(const String& text, const Ref<someParams>& style) override;
  Ref<textObj> cut(Integer start, Integer length) override;
  void clear(Integer start, Integer length) override;
  void paste(Integer start, Integer length, const String& text, const Ref<someParams>& style) override;
  void paste(Integer start, Integer length, const Ref<textObj>& t) override;
  void pasteSpecial(Integer start, Integer length, const Ref<textObj>& t) override;
  void undoParagsPaste(const Ref<textObj>& snapshot) override;

  // ---- layout (textPresenter.cpp)
  virtual void recalcAfter(bool force);
  virtual void becomesWith(const Ref<textObj>& t);
  virtual void recalcBefore(Integer position, Integer removed, Integer inserted, bool force);
  // ---- drawing (textPresenter_draw.cpp)
  virtual void draw(const Ref<bGraphics>& g, double x, double y, double widthLimit);
  // ---- hit testing (textPresenter_hit.cpp)
  virtual void loc2char(double mx, double my, const Ref<textLocator>& loc);
  virtual void char2Loc(Integer ch, const Ref<textLocator>& loc);
  // ---- drawing
  virtual void drawSelection(const Ref<bGraphics>& g, double x, double y, double x2, double w, Color c,
                             const Ref<textLocator>& a, const Ref<textLocator>& b);
  virtual void drawCaret(const Ref<bGraphics>& g, double x, double y, bool visible, Color c,
                         const Ref<textLocator>& loc);
  // ---- layout
  // Ignored below widthMinimum.
  virtual void setWidth(double w);
  virtual void setWrap(bool b);
  virtual void recalcWrapOrWidth(bool changed);
  // The same, except that a text laid out as it stands (the width, wrap, zoom and default styles of its
  // last layout, no paragraph changed since) only takes a new least width: a text just read from its
  // store, bound by its owner at the width it was stored with.
  void recalcWrapOrWidthUnlessLaidOut(bool changed);
  // Whether the last layout holds for the text as it stands.
  bool layoutStands() const;
  // Keeps the figures of the last layout (height, widths, first ascent) and lets go of the paragraphs'
  // lines and of the widths their runs kept, until the text is first drawn or hit-tested: that lays it out
  // again at the same settings. Layouts asked before then (a new width at binding) keep the figures only,
  // so a text read from its store costs no lines (nor, empty, its empty paragraph) while no page shows it.
  void releaseLines();
  bool linesReleased() const { return linesReleased_; }
  // Whether the text holds the per-paragraph figures of a layout: none until it is laid out for its
  // lines, and none again once they are let go.
  bool holdsLayoutFigures() const { return bool(figures_); }
  // ---- drawing
  virtual void drawSelection(const Ref<bGraphics>& g, double x, double y, Color c, const Ref<textLocator>& a,
                             const Ref<textLocator>& b);
  // ---- layout
  // Copies the content and the figures, not the layout of the paragraphs.
  virtual void becomes(const Ref<textPresenter>& t);
  // As becomes, and the paragraphs' layout and index with it when t's layout stands and the copy would
  // be laid out the same (the same context, default styles, paragraph styles and run styles): a copy
  // bound at the width it was copied at is not laid out again. True when the layout was taken.
  bool becomesLaidOut(const Ref<textPresenter>& t);
  virtual Ref<textPresenter> clone();
  // ---- styles (textPresenter_styles.cpp)
  virtual void paragStyleApply(const Ref<paragObj>& model);
  virtual void paragStyleApplyToAll(const Ref<paragObj>& model);
  // ---- layout
  virtual bool cacheExpected() const { return false; }
  virtual void setCacheExpected(bool) {}
  virtual void touchChars(Integer position, Integer removed, Integer inserted, bool force);
  virtual void touchRESETALL();
  virtual Ref<paragPresenter> paragRecalc(const Ref<paragObj>& p);
  virtual void dumpSEG();
  virtual String peekAt(Integer position, Integer length);
  virtual void prepareEmpty();
  virtual void setWrapAndWidth(double w, bool b);
  virtual void pasteFinalisation() {}
  // True when the context's zoom forced a full layout.
  virtual bool setCtx(const Ref<bGContext>& c);
  // ---- drawing
  virtual void drawInto(const Ref<bGraphics>& g, double x, double y, double w, double h,
                        const Ref<textLocator>& loc);
  // ---- layout
  virtual Ref<paragCalculator> getCalculator(const Ref<paragObj>& p, const Ref<paragPresenter>& pp);
  // ---- hit testing
  // Every locator with a pending request, sorted by ch, placed in one pass.
  virtual void char2Loc(const std::vector<Ref<textLocator>>& locs);
  virtual void caretChangeWrapline(const Ref<textLocator>& loc, Integer direction);
  // ---- layout
  virtual void simplify();
  // ---- styles
  void pasteStyle(Integer start, Integer length, const Ref<someParams>& style) override;
  virtual void wholeStyle(Integer position, Integer first, Integer last, const Ref<someParams>& style);
  // ---- HTML (textPresenter_html.cpp)
  // The manuscript's story body as XHTML: one paragraph element per paragraph; & < > in the text are
  // escaped (link destinations always are).
  virtual String exportAsHTML();
  // ---- layout
  virtual void setWidthMinimum(double w);

  // The paragraph's layout, or nil when it has none.
  static Ref<paragPresenter> presenterOf(const Ref<paragObj>& p);

 protected:
  // Lays the text out when some paragraph has no layout or is marked (a copy, a direct model edit).
  void ensureLayout();
  // The lines let go by releaseLines, made again and kept from now on.
  void keepLines();
  void dropLines();
  // The index of the last layout is in step with the paragraphs: nothing changed since it was stamped
  // (the global change count, the paragraph list's size and storage) and the ends match. A direct model
  // edit, or one of another text, makes it rescan.
  bool indexFresh() const;
  bool stampCurrent() const;
  void stampIndex();
  // A position from outside, clamped to the text: 1 to length + 1.
  Integer clampPosition(Integer ch) const;
  // Hit tests: the index, brought up to date when it is not.
  void ensureIndex();
  void rebuildIndex();

  // Per paragraph of the last layout: the paragraph (parOf_, kept while the lines are let go, to know
  // them again), and in figures() its layout, length, height and unwrapped width; the positions before
  // each paragraph (a sum over the lengths), and the whole tops as hit testing counts them: a running sum
  // of the heights cut to whole units, kept as a sum tree while every height is a whole number (then the
  // cutting does not depend on the order), or else walked in parTop. The figures are made by the first
  // layout and go with the lines: a text read from its store and never shown costs none of them.
  std::vector<const paragObj*> parOf_;
  struct layoutFigures {
    std::vector<paragPresenter*> parLayout;
    std::vector<Integer> parLen;
    std::vector<double> parH;
    std::vector<double> parWU;
    sumTree lenSum;
    sumTree topSum;
    bool topsBySum = false;
    int64_t heightSum = 0;
    double widest = 0;
    std::vector<Integer> parTop;
  };
  // The figures, made when first written; read before any layout, they are empty. Written, they are this
  // text's own: figures shared with a copy that took them are copied first. Readers that must not copy
  // them read through std::as_const.
  layoutFigures& figures();
  const layoutFigures& figures() const;
  // The stretches that the positions from .. to - 1 cover on the line of at, with where that line starts
  // and ends, when that line is drawn in an order of its own there (see paragPresenter::lineSpans).
  using Spans = std::vector<std::pair<double, double>>;
  bool orderedSpans(const textLocator& at, Integer from, Integer to, Spans& out, double& left, double& right);
  // Whole tops and starts, from whichever form holds them.
  Integer topOf(size_t i) const;
  Integer startOf(size_t i) const { return Integer(figures().lenSum.sum(i)); }
  // The paragraph whose bottom is the first at or below y, or that ends the first at or after a position
  // (the count when none does).
  size_t paragraphBelow(double y) const;
  size_t paragraphEndingAt(Integer position) const;
  // Fills loc with the end of paragraph i (its layout pp, its top, the positions before it): where a
  // click below the text puts the caret.
  void placeAtEnd(paragPresenter& pp, size_t i, Integer top, Integer start, const Ref<textLocator>& loc);
  // Lays out what the last edit's window holds and splices it into the index; false when the index
  // cannot be brought up to date that way (it is walked whole then).
  bool recalcWindow();
  // The index's sums and the text's figures from the per-paragraph entries.
  void finishIndex();
  uint64_t stampCount_ = 0;
  const void* stampData_ = nullptr;
  size_t stampSize_ = 0;
  // After an edit of this class: the paragraphs (by index after the edit) that the edit may have
  // changed, and by how many paragraphs it moved the rest; only those are looked at. -1: all.
  Integer windowLo_ = -1;
  Integer windowHi_ = -1;
  Integer shift_ = 0;
  // Beside the three numbers, where they cost no padding: the index is to be walked again; the lines
  // were let go by releaseLines.
  bool needIndex_ = true;
  bool linesReleased_ = false;
  // Before an edit at a position: the paragraph that holds it in the index (-1 when the index is stale).
  Integer editAt(Integer position);
  // After it: the window for the next layout.
  void editDone(Integer at, size_t countBefore);
  // An edit of this class that changes the characters of one paragraph only (a key, a deletion, a plain
  // paste without paragraph breaks): the paragraph, the first character changed in it (from 1), the
  // characters removed there and inserted. Its layout then lays out again only the lines that changed.
  // Noted before the edit, kept after it while it stayed within the paragraph, used and dropped by the
  // layout that follows.
  struct charsEdit {
    const paragObj* parag = nullptr;
    Integer at = 0, removed = 0, inserted = 0;
    // The runs as they were laid out.
    std::vector<paragCalculator::runLook> was;
  };
  charsEdit charsEdit_;
  void noteCharsEdit(Integer at, Integer position, Integer removed, Integer inserted);
  void keepCharsEdit(Integer at);
  // An edit that makes new paragraphs of the parts of one (a paste of several paragraphs, or of a text in
  // other styles, a paragraph break): the first new paragraph begins as the old one did and the last ends
  // as it did. Each is given a copy of the old lines and laid out from them as an edit of the old
  // paragraph (tailEdit_ is the last one's, charsEdit_ the first one's).
  struct splitEdit {
    Ref<paragObj> old;
    Ref<paragPresenter> lines;
    std::vector<paragCalculator::runLook> was;
    Integer local = 0, removed = 0, chars = 0;
  };
  charsEdit tailEdit_;
  splitEdit noteSplit(Integer at, Integer position, Integer removed);
  void takeSplit(Integer at, size_t countBefore, const splitEdit& split);
  // What the last layout was made with; valid once a layout finished.
  struct layoutSettings {
    bool valid = false;
    bool wrap = false;
    double width = 0;
    double zoom = 0;
    const bGContext* ctx = nullptr;
    const void* paragStyle = nullptr;
    const void* textStyle = nullptr;
  };
  layoutSettings laidOutWith_;
  // layoutStands, the last layout's width taken as the one given.
  bool layoutStandsAt(double laidOutWidth) const;
  layoutSettings currentSettings() const;

 private:
  // Shared with the copies that took this text's layout, until either writes them.
  std::shared_ptr<layoutFigures> figures_;

 protected:
  // After becomes(s): s's paragraph layouts, shared by this text's copies of its paragraphs, with the
  // index, when s's layout stands and the copy would be laid out the same; false when nothing was taken.
  bool takeLayoutOf(const textPresenter& s);
};
