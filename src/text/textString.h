#pragma once
// A run: characters that all carry one character style (shared by reference, never changed in place),
// with the measures found when it was last measured or drawn. Positions and lengths count characters,
// from 1; every position and count is clamped to the run, so no operation reads outside its text.
//
// The run keeps its character count and a cursor on its text (a byte offset with its character index),
// so finding a character costs what separates it from the last one found, and nothing for ASCII text.

#include <memory>
#include <utility>
#include <vector>

#include "foundation/someParams.h"
#include "foundation/textStyle.h"
#include "platform/Graphics.h"

class bGraphics;

// Counts every change to the characters of any run and to the run list of any paragraph. A text's
// position index is trusted only at the count it was brought up to date for, so a change made from
// anywhere (another text sharing the paragraph, a caller holding the run) makes it rebuild.
inline uint64_t textChangeCount = 0;
inline void textChanged() {
  ++textChangeCount;
}

class textString : public Object {
 public:
  // Pixels past which no surface shows a line, whatever the screens, printers and exported pictures: a slice
  // wider than this is measured only that far, and the rest of its width taken at the same rate, so that a
  // line of a million characters costs what can be seen of it to lay out, draw and type in.
  static constexpr double widestShown = 1 << 14;
  // Whether a line `width` wide, in a room `room` wide, passes it by more than any surface shows at the
  // zoom: centred or aligned right, it would show neither its beginning nor anything cheap to find.
  static bool overflowsEveryScreen(double width, double room, double zoom = 1) {
    return width - room > widestShown / zoom;
  }

  textString() = default;
  ~textString() override = default;

  Ref<textStyle> tStyle;
  double lastW = 0;
  double lastH = 0;
  double lastA = 0;
  double lastSUBW = 0;
  String lastTSUB;

  // The characters of the run (for a link run, its visible text).
  const String& tData() const { return tData_; }
  virtual void setTData(String text);

  // Removes count characters from from on; nil, leaving the run untouched, when that covers the run.
  virtual Ref<textString> clear(Integer from, Integer count);
  // A clone holding the characters of the range that exist; nil when the range holds none of them.
  virtual Ref<textString> copy(Integer from, Integer count);
  // Takes other's style object, text and cached widths; nil does nothing.
  virtual void becomes(const Ref<textString>& other);
  virtual void pasteStyle(const Ref<textString>& other);
  virtual void dump(const String& prefix);
  // Appends other's text when the styles look the same and carry the same identifier and attached
  // value; a link run is never absorbed.
  virtual bool merge(const Ref<textString>& other, bool checkStyle);
  virtual Integer length() const { return len_; }
  // The style becomes ts itself (nil allowed).
  virtual void pasteStyle(const Ref<textStyle>& ts);
  // copy, then the same characters removed from this run (which may be left empty).
  virtual Ref<textString> cut(Integer from, Integer count);
  // The place, counted from 1 in the slice of count characters from from on, nearest the distance x.
  virtual Integer vLoc2Char(const Ref<bGraphics>& g, double x, Integer from, Integer count, bool nearest,
                            bool applyStyle);
  virtual Integer Z_vChar2Loc(const Ref<bGraphics>& g, Integer n);
  virtual void vDraw(const Ref<bGraphics>& g, double x, double y, Integer from, Integer count,
                     bool applyStyle);
  virtual void vDraw(const Ref<bGraphics>& g, double x, double y, bool applyStyle);
  virtual Integer Z_vChar2Loc(Integer n);
  virtual Integer vLoc2Char(const Ref<bGraphics>& g, double x, bool nearest);
  virtual void vCalcStyle(const Ref<bGraphics>& g);
  virtual void vApplyStyle(const Ref<bGraphics>& g);
  virtual String toStr() const;
  // Inserts s after the first at characters; an empty run takes s whatever at is.
  virtual void insert(Integer at, const String& s);
  // A clone holding the characters of the range (possibly none): never nil.
  virtual Ref<textString> copyBlindly(Integer from, Integer count);
  // No character is escaped: markup and entities written in a text pass through.
  virtual String toHtml(const String& prefix) const;
  // With escapeText, & < > of the text become entities (the manuscript's XHTML must stay valid).
  virtual String toHtml(const String& prefix, bool escapeText) const;
  // & < > as entities, and with quotes also ' and " (for attribute values); control characters that XML
  // refuses are left out.
  static String htmlEscape(const String& s, bool quotes);
  // Text content: as htmlEscape, with a manual line break (code 11) written as <br />.
  static String htmlText(const String& s);
  // A copy of the style with the bag's text keys; a bag without any keeps the style object.
  virtual void pasteStyle(const Ref<someParams>& params);
  // A new run of the same kind with the same text, style object and cached widths.
  virtual Ref<textString> clone();
  virtual double vSubstringWidth(const Ref<bGraphics>& g, Integer from, Integer count);
  virtual double vSubstringWidth(const Ref<bGraphics>& g);
  virtual void debogUnderline(const Ref<bGraphics>& g, Integer x, Integer y);

  // The count characters from from on (1-based, clamped), found from the run's cursor.
  String slice(Integer from, Integer count) const;
  // The width of that slice as g->stringWidth measures it at g's current settings, without keeping it.
  double measureSlice(const Ref<bGraphics>& g, Integer from, Integer count);
  // The width of an "n" as g->stringWidth measures it at g's current settings.
  double enWidth(const Ref<bGraphics>& g);
  // The widths of the first 1 .. count characters of the slice from from on, at g's current settings, in
  // the pixels the kept widths hold (appended to out), with the zoom that divides them into what
  // measureSlice answers. False, appending nothing, when the run's widths are not kept so on g.
  bool slicePixels(const Ref<bGraphics>& g, Integer from, Integer count, std::vector<Integer>& out,
                   double& zoom);
  // Lets go of the widths kept from the last measure; the next layout or drawing measures again.
  void releaseKeptWidths() { dropWidths(); }

 protected:
  // The byte where the character of 0-based index i starts (the end for i at or past the length).
  size_t byteOf(Integer index) const;
  // The 0-based start and the number of characters of a range clamped to the run.
  void span(Integer from, Integer count, Integer& start0, Integer& n) const;
  // Removes the characters [start0, start0 + n).
  void erase(Integer start0, Integer n);
  Ref<textString> withText(Ref<textString> run, Integer from, Integer count) const;

 private:
  String tData_;
  Integer len_ = 0;
  // Where the last character was found; valid for the current text.
  mutable size_t curByte_ = 0;
  mutable Integer curIndex_ = 0;

  // The widths of every slice of a stretch of the text (the whole of a short one) at the font it was last
  // measured in (one measure of all they cover), so that line breaking and hit testing measure nothing
  // again. A long text keeps those of a window around where they were last asked for: a key typed in a
  // line of a million characters measures a few thousand, and a paragraph laid out from its beginning to
  // its end measures each character about once. Dropped when the text changes; made again for another font
  // or zoom.
  struct keptWidths {
    Integer font = 0;
    double zoom = 0;
    // The width of an "n" at that font, once measured.
    double en = -1;
    bool exact = false;
    // The slices cover count characters from the 0-based base on.
    Integer base = 0;
    Integer count = 0;
    TextSlices slices;
    // The slices drawn, by 0-based start and count, each shaped at the font it was last drawn in.
    std::vector<std::pair<std::pair<Integer, Integer>, ShapedText>> drawn;
  };
  std::unique_ptr<keptWidths> kept_;
  void dropWidths() { kept_.reset(); }
  // The kept widths at g's current settings and zoom (the platform size set as stringWidth sets it) of a
  // window holding the count characters from the 0-based start0, measured when none is kept and the slice
  // is short enough; nil when they must be measured slice by slice. Their slices count from kept_->base.
  const TextSlices* widthsAt(bGraphics& g, Integer start0, Integer count);
  // Whether widths are kept for g: then kept_ is at g's current font and zoom (made anew for another).
  bool keptFor(bGraphics& g);
  // The width of the count characters from the 0-based start0 as g.stringWidth gives it: kept, or
  // measured.
  double widthOf(bGraphics& g, Integer start0, Integer count);
  // Draws lastTSUB, the slice of count characters from the 0-based start0, as g.drawString does, its
  // shaping kept for the next time on a plain surface.
  void drawSlice(bGraphics& g, double x, double y, Integer start0, Integer count);
};
