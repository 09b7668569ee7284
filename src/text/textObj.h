#pragma once
// The model of styled text: paragraphs of runs with the text's default paragraph and character styles,
// its style restrictions and two flags. It knows no geometry (the laid-out text adds it).
//
// Positions count characters from 1; a paragraph break counts as one character after its paragraph's
// last character, the last paragraph's break is not counted, and length + 1 is the end of the text. A
// range is a start position and a length. Every position and count that reaches the text from outside
// (editors, stored texts, undo records) is clamped to it: no operation reads outside its arrays.
//
// Paragraph objects are shared between texts where an operation moves them (pastes, snapshots put back);
// character styles are shared by reference; paragraph styles are copied. The paragraph separator in
// plain strings is CR.

#include <memory>
#include <vector>

#include "foundation/someParams.h"
#include "text/paragObj.h"
#include "text/sumTree.h"

class textObj : public Object {
 public:
  textObj() = default;
  ~textObj() override = default;

  // At most one paragraph.
  bool singleLineOnly = false;
  // The paragraphs. Writing to this list, or to a paragraph's tString, directly (not through the text's
  // or the paragraph's operations) must be followed by contentChanged(), or positions may be found in
  // the wrong paragraph.
  std::vector<Ref<paragObj>> chops;
  Ref<paragStyle> defaultParagStyle;
  // Held by reference; keys fix attributes to the default styles, "ALL", "lockStyle".
  Ref<someParams> styleRestrictions;
  Ref<textStyle> defaultTextStyle;
  // A style snapshot: copies of some paragraphs at their indexes, nil entries elsewhere.
  bool batardStyleObject = false;

  // ---- model (textObj.cpp)
  // The content becomes one paragraph per CR-separated slice of text, each with a copy of p and one run
  // holding t itself; the empty string gives no paragraph.
  virtual void chopInParags(const String& text, const Ref<paragStyle>& p, const Ref<textStyle>& t);
  virtual Integer length() const;
  // What defaultStyle with src's defaults and restrictions, its single-line flag, then becomesContent
  // give, each default style copied once.
  virtual void becomes(const Ref<textObj>& src);
  // The default styles from the bag (under the restrictions), then the content from the string.
  virtual void becomesWith(const String& text, const Ref<someParams>& style);
  virtual void changeData(const String& text);
  // ---- editing (textObj_editing.cpp)
  virtual Ref<textObj> copy(Integer start, Integer length);
  virtual Ref<textObj> cut(Integer start, Integer length);
  virtual void clear(Integer start, Integer length);
  virtual void dump(const String& title);
  // Replaces the range by a plain string, in the style bag or, without one, in the style at start.
  virtual void paste(Integer start, Integer length, const String& text, const Ref<someParams>& style);
  // ---- styles (textObj_styles.cpp)
  virtual void pasteStyle(Integer start, Integer length, const Ref<someParams>& style);
  virtual void styleApply(Integer start, Integer length, const Ref<paragStyle>& p, const Ref<textStyle>& t);
  virtual Ref<someParams> styleExtract(Integer position, const Ref<someParams>& into);
  virtual Ref<someParams> styleExtract(Integer start, Integer length, const Ref<someParams>& into);
  // ---- undo (textObj_undo.cpp)
  // Appends a copy of src's range to the end of this accumulator.
  virtual void undoKeyAdd(Integer start, Integer length, const Ref<textObj>& src);
  virtual void undoKeyAdd(Integer position, const Ref<textObj>& src);
  // Puts a copy of src's character at position in front of this accumulator.
  virtual void undoKeyDel(Integer position, const Ref<textObj>& src);
  // ---- model
  virtual void chopInParags(const String& text);
  // The paragraph index holding position (0-based); position is left as the offset in it. -1, with
  // position -1, without paragraphs.
  virtual Integer findChop(Integer& position) const;
  virtual Integer lockStyle() const;
  virtual void setLockStyle(Integer value);
  // ---- editing
  virtual void internPaste(Integer start, Integer length, Ref<textObj> t, bool unstyled);
  // ---- model
  virtual String xtractData(const String& separator) const;
  virtual void styleRestrict(const Ref<textObj>& other);
  virtual Ref<textObj> duplicate();
  virtual void becomesContent(const Ref<textObj>& src);
  virtual void defaultStyle(const Ref<paragStyle>& p, const Ref<textStyle>& t,
                            const Ref<someParams>& restrictions);
  // ---- editing
  virtual void internClear(Integer start, Integer length);
  virtual Ref<textObj> internCopy(Integer start, Integer length);
  // ---- model
  virtual void becomesStyle(const Ref<someParams>& style);
  // Takes src's own paragraph objects (shared), marked for layout.
  virtual void absorbContent(const Ref<textObj>& src);
  // ---- editing
  // Replaces the range by a copy of t, restricted to this text's restrictions; t is not changed.
  virtual void paste(Integer start, Integer length, const Ref<textObj>& t);
  // Inserts a string that holds no CR, in the style of the run before start.
  virtual void internPastePlain(Integer start, Integer length, const String& text);
  // ---- styles
  virtual void wholeParagStyle(Integer index, const Ref<paragStyle>& p, const Ref<textStyle>& t);
  virtual void wholeTextStyle(Integer start, Integer length, const Ref<textStyle>& t);
  // ---- model: building slice by slice (no merging, no marks)
  virtual void addQuick(const String& text, const Ref<paragStyle>& p, const Ref<textStyle>& t);
  virtual Integer addPrep(const Ref<paragStyle>& p);
  // An index outside the paragraphs adds nothing.
  virtual void addQuickStr(Integer index, const String& text, const Ref<textStyle>& t);
  // An index outside the paragraphs, or a nil run, adds nothing.
  virtual void addQuickTxt(Integer index, const Ref<textString>& run);
  // ---- editing
  // Splits the paragraph at start (after clearing the range); nothing with singleLineOnly.
  virtual void internPasteReturn(Integer start, Integer length);
  // ---- model
  virtual void styleRestrict(const Ref<textObj>& other, const Ref<someParams>& restrictions);
  // ---- styles
  virtual void styleApply(Integer start, Integer length, const Ref<someParams>& style);
  virtual void wholeParagStyle(Integer index, const Ref<someParams>& style);
  // ---- editing
  // Inserts t itself (consumed), without copy or restriction.
  virtual void pasteSpecial(Integer start, Integer length, const Ref<textObj>& t);
  // ---- undo
  // A snapshot of the paragraphs the range touches.
  virtual Ref<textObj> undoParagsCopy(Integer start, Integer length);
  // The snapshot's paragraphs put back at their indexes; entries past the text's end are skipped.
  virtual void undoParagsPaste(const Ref<textObj>& snapshot);
  // A snapshot of the paragraph indexes the pattern holds (those this text has).
  virtual Ref<textObj> undoParagsCopy(const Ref<textObj>& pattern);
  // ---- model
  virtual void defaultStyleLikeFirstChar();

  // ---- position index (textObj_index.cpp)
  // Forgets the paragraph lengths the text knows: call it after writing to chops or to a paragraph's
  // runs directly.
  void contentChanged() const;
  // True when the index gives what a walk over every paragraph gives (for tests).
  bool indexMatchesWalk() const;
  // Whether the text holds a position index: a text of a few paragraphs has none until it is edited.
  bool holdsPositionIndex() const { return bool(index_); }

 protected:
  // The default paragraph style with what the bag gives it and the restrictions leave (see
  // textUtils::someParams2paragStyle); the style held is not changed.
  void defaultParagStyleTakes(const Ref<someParams>& style, const Ref<someParams>& restrictions);
  // The same for the default character style.
  void defaultTextStyleTakes(const Ref<someParams>& style, const Ref<someParams>& restrictions);
  // The default style becomes the one given, which no other holder may change; when its look differs,
  // the paragraphs it shows in (runs without a style, paragraphs without a paragraph style) are marked.
  void takeDefaultTextStyle(const Ref<textStyle>& t);
  void takeDefaultParagStyle(const Ref<paragStyle>& p);
  // An edit of the text by its own operations: the index is brought up to date for the paragraphs the
  // edit reports instead of being rebuilt. Edits nest; the outermost one finishes the update.
  class editScope {
   public:
    explicit editScope(const textObj& t);
    ~editScope();
    editScope(const editScope&) = delete;
    editScope& operator=(const editScope&) = delete;

   private:
    const textObj& t_;
  };
  // Paragraphs [at, at + removed) were replaced by inserted new ones (or changed in place).
  void indexReplaced(size_t at, size_t removed, size_t inserted);
  void indexTouched(size_t at) { indexReplaced(at, 1, 1); }
  // Called before the edit changes paragraph at: a paragraph or run held elsewhere too could change
  // other positions than the ones reported, so the edit then ends with a rebuild.
  void indexMutating(size_t at);
  // Prefix sum of the paragraph lengths before paragraph i (i up to the count).
  int64_t startOf(size_t i) const;

  // The paragraph's runs without a style of their own take the default style they are shown in, before
  // they join the runs of another paragraph of the text.
  void keepLookOf(paragObj& p) const;
  // Marks a paragraph put into the list for layout.
  static void markForLayout(const Ref<paragObj>& p);
  // The paragraph holding a position (its index, and the offset in it, at least 1); nil without any.
  Ref<paragObj> paragraphAt(Integer& offset, Integer& index) const;

 private:
  // Lengths of the paragraphs and a Fenwick tree over them, valid for chops as it was (its size and
  // storage) at the change count stamp.
  struct positionIndex {
    bool valid = false;
    uint64_t stamp = 0;
    const void* data = nullptr;
    size_t size = 0;
    std::vector<Integer> lengths;
    sumTree tree;
    bool treeStale = true;
    // The edit in progress: nesting depth, whether it may be trusted, the range it changed.
    int depth = 0;
    bool trusted = true;
    size_t touchedFrom = 0, touchedTo = 0;
  };
  // Made at the first question that needs it: a text of a few paragraphs is walked instead until it
  // is edited, so the many short texts of a document read from its store cost no index.
  mutable std::unique_ptr<positionIndex> index_;
  static constexpr size_t walkedParagraphs = 4;
  bool walked() const { return !index_ && chops.size() <= walkedParagraphs; }
  // The paragraphs become duplicates of s's (its first one alone for a single line).
  void duplicateParagsOf(const textObj& s);
  // The first character's paragraph and run styles into p and t, each left as it is where the character
  // has none; false, with nothing changed, when there is no first character.
  bool firstCharStyles(Ref<paragStyle>& p, Ref<textStyle>& t) const;
  positionIndex& indexData() const;
  // The index, current for the paragraphs as they are now.
  const positionIndex& currentIndex() const;
  void rebuildIndex() const;
  // Takes in the paragraphs the edit reported, or rebuilds when that cannot be trusted.
  void syncIndex() const;
  bool indexCurrent() const;
};
