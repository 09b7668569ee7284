#pragma once
// The layout cache and painter of one paragraph. The line layout (paragCalculator) fills the line and
// segment arrays; this class places and draws the lines from them, flows them into pages and maps
// places to characters and back, all through one walk over the lines (BigLoopManyPurposes).
//
// Line i owns the segments lnWRAP[i-1]+1 .. lnWRAP[i] (line 0 from segment 0); segment s shows the
// segLON[s] characters of run segTS[s] from character segAT[s] on. A line or segment whose indexes do not
// fit the arrays or the paragraph's runs is skipped: nothing is ever read outside them.
//
// With them the layout keeps what placing a position measures: segW[s], segment s's whole width (NaN
// where it must be measured), and from segPXAt[s] on in segPX the widths of its first 1, 2, .. characters
// in the pixels of the run's kept widths (segPXAt[s] -1: none), divided by segWZoom. They are written
// with the other arrays, for the measuring surface and zoom of that layout, and hold only for those.

#include <utility>
#include <vector>

#include "platform/Color.h"
#include "text/paragCalculator.h"
#include "text/paragObj.h"

class bGraphics;
struct drawnLine;
class hyperHelper;
class textLocator;
class textPresenter;

class paragPresenter : public Object {
 public:
  paragPresenter() = default;
  ~paragPresenter() override = default;

  std::vector<double> lnW;
  std::vector<Integer> segTS;
  std::vector<double> lnASC;
  std::vector<double> lnH;
  double height = 0;
  std::vector<Integer> segAT;
  double widthUnwrap = 0;
  std::vector<Integer> lnWRAP;
  std::vector<Integer> segLON;
  std::vector<double> segW;
  std::vector<Integer> segPXAt;
  std::vector<Integer> segPX;
  Ref<bGraphics> segWSurface;
  double segWZoom = 0;
  Color firstStyleColor{0};
  // The segments the last drawing cut to what its surface showed of them (see bGraphics::shownOnSurface):
  // the run and slice as they were, and the characters drawn. A click on such a segment written right to
  // left is placed in what was drawn of it.
  struct shownCut {
    const textString* run = nullptr;
    Integer seg = 0, from = 0, count = 0, shown = 0;
  };
  std::vector<shownCut> segCut;
  // Lent by the text for the time of one draw.
  Ref<hyperHelper> hyperSpy;
  // Paragraph layouts made so far (recalc calls), for tests that count what a change costs.
  static inline size_t layoutsMade = 0;
  // A copy of the text took these lines as they stand, so paragraphs of more than one text hold them: a
  // text that lays its paragraph out again does it on lines of its own (see textPresenter::paragRecalc).
  bool heldByCopies = false;
  // What the lines were laid out with, beside the surface and zoom of the kept widths: an edit keeps old
  // lines only while a layout now would use the same.
  struct layoutInputs {
    bool wrapped = false;
    double width = 0, firstIndent = 0, spacing = 0, spaces = 0;
    const void* defaultStyle = nullptr;
    const void* context = nullptr;
    bool operator==(const layoutInputs&) const = default;
  };
  layoutInputs laidWith;

  // Purposes of the line walk.
  enum Purpose : Integer { DRAW = 0, PLACE_TO_CHAR = 1, CHAR_TO_PLACE = 2, DRAW_INTO = 3 };

  virtual void draw(const Ref<bGraphics>& g, const Ref<textPresenter>& text, const Ref<paragObj>& parag,
                    double x, double y, double maxWidth);
  virtual void drawOneLine(const Ref<bGraphics>& g, const Ref<paragObj>& parag,
                           const Ref<textStyle>& defStyle, Integer first, Integer last, double x, double y,
                           double maxWidth);
  virtual void BigLoopManyPurposes(const Ref<bGraphics>& g, const Ref<textPresenter>& text,
                                   const Ref<paragObj>& parag, Integer X, Integer Y, Integer C, Integer D,
                                   Integer E, const Ref<textLocator>& loc, Integer purpose);
  virtual void loc2char(const Ref<textPresenter>& text, const Ref<paragObj>& parag, double x, double y,
                        double clickX, double clickY, const Ref<textLocator>& loc);
  virtual void loc2charOneLine(const Ref<bGraphics>& g, const Ref<paragObj>& parag,
                               const Ref<textStyle>& defStyle, Integer first, Integer last, double lineX,
                               double clickX, const Ref<textLocator>& loc);
  virtual Integer nbCharOneLine(Integer first, Integer last) const;
  virtual void char2loc(const Ref<textPresenter>& text, const Ref<paragObj>& parag, double x, double y,
                        Integer position, const Ref<textLocator>& loc);
  virtual void char2locOneLine(const Ref<bGraphics>& g, const Ref<paragObj>& parag,
                               const Ref<textStyle>& defStyle, Integer first, Integer last, double lineX,
                               Integer position, bool lastLine, const Ref<textLocator>& loc);
  virtual void recalc(const Ref<textPresenter>& text, const Ref<paragObj>& parag);
  // As recalc after an edit of the paragraph's characters (see paragCalculator::phazEdit): only the lines
  // it changed are laid out again when the edit allows it, all of them otherwise.
  void recalcEdit(const Ref<textPresenter>& text, const Ref<paragObj>& parag, Integer at, Integer removed,
                  Integer inserted, const std::vector<paragCalculator::runLook>& was);
  virtual void dumpSEG(Integer paragNo);
  // The lines, segments, figures and kept widths of other, for a copy of its paragraph (the same runs
  // with the same styles) in a text of the same width, wrap, context and default styles.
  void takeLinesOf(const paragPresenter& other);
  // Keeps segW and the prefix widths of the segments as they stand, measured on g (the layout's
  // surface) in the runs' own styles or defStyle; the layout calls it after writing the segments.
  void keepSegmentWidths(const Ref<bGraphics>& g, const Ref<paragObj>& parag, const Ref<textStyle>& defStyle);
  // The same for segments first .. last - 1 only, whose entries in segW and segPXAt are there: their
  // prefix widths are appended to segPX.
  void keepSegmentWidths(const Ref<bGraphics>& g, const Ref<paragObj>& parag, const Ref<textStyle>& defStyle,
                         size_t first, size_t last);
  virtual void drawInto(const Ref<bGraphics>& g, const Ref<textPresenter>& text, const Ref<paragObj>& parag,
                        double x, double y, double room, const Ref<textLocator>& loc);

  // The stretches (left x, right x, as the text at x = 0 draws them) that the positions from .. to - 1 of
  // the paragraph cover on line i, when a segment there that they touch is drawn in an order of its own
  // (it holds text written right to left); false, with out empty, when none is: a range is then the one
  // stretch between the places of its ends.
  // left and right are then where the line starts and ends.
  bool lineSpans(const Ref<textPresenter>& text, const Ref<paragObj>& parag, Integer i, Integer from,
                 Integer to, std::vector<std::pair<double, double>>& out, double& left, double& right);

  // The number of lines, and whether line i's segments (first..last, possibly none) fit the arrays.
  Integer lineCount() const { return Integer(lnWRAP.size()); }
  bool lineSegments(Integer i, Integer& first, Integer& last) const;

 private:
  friend class paragCalculator;
  // The paragraph's own reference to the run of segment s, with its slice; null when the indexes do not
  // fit or the run is nil. The walks ask for it per segment: no reference is counted.
  const Ref<textString>* segmentRun(const Ref<paragObj>& parag, Integer s, Integer& from,
                                    Integer& count) const;
  // The platform's own layout of segment s's slice of run (styled on g), when that slice is drawn in an
  // order of its own; false when it is not, or is too long for it (see the definition).
  // The longest slice, in characters and in bytes, laid out so: drawing cuts a longer one-line text to
  // what the surface shows, and its places keep the widths of its beginnings.
  static constexpr Integer kLaidOutAtMost = 1024;
  bool laidOutSlice(bGraphics& g, Integer s, textString& run, Integer from, Integer count,
                    drawnLine& out) const;
  // The text of segment s that the platform lays out in one call when it is drawn in an order of its own:
  // the slice, or what the last drawing showed of it; false when it is not so drawn.
  bool orderedSlice(Integer s, textString& run, Integer from, Integer count, String& text) const;
  // Notes what drawing segment s at x on g showed of it (its slice is the run's lastTSUB).
  void noteShown(bGraphics& g, Integer s, textString& run, Integer from, Integer count, double x);
  // The left of line i of a paragraph whose lines start at x0 in a room W wide (see BigLoopManyPurposes).
  double lineLeft(const textPresenter& t, Integer align, double x0, double W, double dxFirst,
                  Integer i) const;
  // Whether the kept widths belong to the segment arrays as they stand and to g's surface and zoom.
  bool keptWidthsFit(const bGraphics& g) const;
  // Segment s's kept width of its first k characters (1 <= k <= its length), as measureSlice gives it on
  // the surface of the layout; NaN when none is kept.
  double keptPrefixWidth(Integer s, Integer k) const;
};
