#pragma once
// The line breaker: lays one paragraph out into its paragPresenter, on one line when the text does not
// wrap (or has no width), otherwise line after line: gather whole runs until one overflows the free
// width, find the last break character that fits (stepping back into earlier runs when needed), write
// the line. One calculator serves every paragraph of its text.
//
// The free width never goes below 0 (indents wider than the text give one character per line), so the
// line loop always moves forward; a layout always runs to its end.
//
// After a small edit of one paragraph (phazEdit) only the lines it changes are laid out: from the line
// before the one holding the change, until a new line ends where an old one ended, moved by what was
// inserted or removed, with the same cursor; the old lines after it are kept. A line's cut depends only on
// the text from its start on, as far as it reaches, so the lines are those of a whole layout.

#include <typeinfo>
#include <vector>

#include "text/paragObj.h"

class bGraphics;
class paragPresenter;
class textPresenter;

class paragCalculator : public Object {
 public:
  explicit paragCalculator(const Ref<textPresenter>& text);
  ~paragCalculator() override = default;

  Ref<bGraphics> gHelp;
  Ref<paragObj> pgo;
  WeakRef<textPresenter> src;
  Ref<paragPresenter> pgi;
  std::vector<Integer> essSEG;
  std::vector<double> essA;
  std::vector<double> essH;
  double width = 0;
  double height = 0;
  double dxF = 0;
  double dyL = 0;
  Integer firstChop = 1;
  Integer lastChop = 0;
  Integer iSeg = 0;
  double wReste = 0;
  std::vector<double> essW;
  std::vector<Integer> essAT;
  std::vector<Integer> essLON;
  Integer tot = -1;
  Integer totEss = -1;
  Ref<textStyle> defsty;

  virtual void phaz0_noWrap();
  virtual void phaz0_init();
  virtual void phaz10_startNewLine();
  virtual bool phaz11_mustWeChop();
  virtual void phaz12_findWhereToChop();
  virtual void phaz12_noChopNeeded();
  virtual void phaz20_writeTheTry();
  virtual void phaz30_prepareNext();
  virtual void dumpEss();
  virtual void calculateFor(const Ref<paragObj>& parag, const Ref<paragPresenter>& cache);
  // Lays out the bound paragraph, replacing the cache's layout; nil paragraph or cache throws.
  virtual void phazALL();
  // Lays out again only the lines changed by an edit of the bound paragraph since its cache was laid out:
  // removed characters from character at on (counted from 1 in the paragraph), then inserted ones there.
  // False, the cache untouched, when the edit or the cache is not one it can follow (anything but an edit
  // of the characters of one run, other settings than those of the cache's layout); phazALL is then due.
  virtual bool phazEdit(Integer at, Integer removed, Integer inserted);
  // What a run was laid out as: its style and its kind (a link or plain).
  struct runLook {
    const textStyle* style = nullptr;
    const std::type_info* kind = nullptr;
    bool operator==(const runLook&) const = default;
  };
  static std::vector<runLook> looksOf(const paragObj& p);
  // The same for a paragraph whose runs were `was` when the cache was laid out, as a paragraph made of the
  // parts of another (a paste of several paragraphs, a paragraph break): the runs before the change and
  // those after it must be the same, in the same styles, and what lies between may be anything.
  bool phazEdit(Integer at, Integer removed, Integer inserted, const std::vector<runLook>& was);
  // Lines written by the layouts so far, for tests that count what a change costs.
  static inline uint64_t linesWritten = 0;
  // The height and first ascent that phazALL gives the empty paragraph of an empty text (its default
  // styles), measured without making or laying out one: a text whose lines are let go keeps only those.
  static void emptyFigures(const Ref<textPresenter>& text, double& height, double& ascent);

 private:
  // phaz0_init without touching the cache: the surface, the figures of the paragraph style, the default
  // style and the cursor at the paragraph's start.
  void settle();
  // One pass of the line loop (phaz10 to phaz20); true when it wrote the paragraph's last line.
  bool layOneLine();
  // The index of the last run holding a character, and the bound of the line loop.
  int64_t prepareLoop();
  // What the cache's layout is recorded as made with.
  void noteInputs();
  // Applies the default style when the run has none, then measures it whole (vCalcStyle).
  void measure(const Ref<textString>& run);
  void setFree(double w) { wReste = w > 0 ? w : 0; }
  // The slice's width when it fits the free width; otherwise a width above it (of a prefix, for a long
  // run), which is all that the overflow test needs.
  double sliceWidth(const Ref<textString>& run, Integer at, Integer lon);
  // The characters of the first cluster of the run's lon characters from at on.
  Integer firstCluster(const Ref<textString>& run, Integer at, Integer lon) const;
  // After a cut: true when it took the paragraph's last character (only empty runs, if any, follow).
  bool cutEndsTheText() const;
  // The empty runs after the cut's run join its line as empty segments, so that the paragraph ends there.
  void takeTheEmptyRest();
  // The index of the last run holding a character (-1 when none does).
  Integer lastFull_ = -1;
};
