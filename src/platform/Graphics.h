#pragma once
// The framework's drawing state and operations over one drawing target (a picture now; a canvas or a
// printer page through their own targets).
//
// Pen model: a w x h pen paints to the right of and below its path, and outlines lie inside their box,
// so a 1-pixel DrawRect(x, y, w, h) covers the columns x to x + w - 1. Without antialiasing every pixel
// is exact, which the finder pictures need to read identifier colours back.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Color.h"
#include "platform/Object.h"

class Picture;

// The widths of every slice of one text at one font, found from one measure of the whole text and the
// widths of its characters and of its neighbour pairs, which the platform keeps per font. A slice's width
// is what StringWidth of that slice alone answers. It is exact only for characters whose advance depends
// on their next neighbour at most (letters, digits and punctuation of the European scripts, the Greek,
// Cyrillic, Armenian, Georgian and Hebrew letters, symbols, emoji), and only when the whole text shapes as
// its pairs say: a text with any other (marks, controls, joining or reordering scripts, ideographs, stray
// bytes), or emoji that a joiner makes one picture, is not held, and its slices must be measured one by
// one.
class TextSlices {
 public:
  bool exact() const { return exact_; }
  // Characters held.
  Integer length() const { return Integer(tie_.size()); }
  // Whole pixels: StringWidth of the count characters from the 0-based start (clamped to the text).
  Integer width(Integer start0, Integer count) const;
  // StringWidth("n") at the font measured.
  Integer enWidth() const { return en_; }
  // The most characters a slice held may have: a longer one is measured as a whole. Past some thousands
  // of characters outside the first plane, the platform cuts its runs of shaping where pairs do not.
  Integer longest() const { return longest_; }

 private:
  friend class Graphics;
  bool exact_ = false;
  // Whether the text holds characters outside the first plane (its slices are then held up to a span).
  bool far_ = false;
  Integer en_ = 0;
  Integer longest_ = 0;
  // In 64ths of a pixel: the advances before each character as it stands in the text, and the part of
  // each character's advance that its next neighbour adds (none for the last one).
  std::vector<int64_t> sum_;
  std::vector<int32_t> tie_;
};

// A text shaped once, at the font it was last drawn in, so that drawing it again with DrawShaped does not
// shape it anew (on a printed page from its third drawing). Empty until first drawn; copies share glyphs.
class ShapedText {
 public:
  ShapedText();
  ~ShapedText();
  ShapedText(const ShapedText&);
  ShapedText& operator=(const ShapedText&);
  bool empty() const { return !glyphs_; }

 private:
  friend class Graphics;
  struct Glyphs;
  std::shared_ptr<const Glyphs> glyphs_;
};

// One line of a text laid out as DrawString(text, x, y) lays it out, at the settings it was made at: where
// the caret before each character stands, which character a click falls on, and what a range covers. A text
// written right to left, or in both directions, is drawn in an order of its own, which the widths of its
// first characters do not tell. Indexes are 0-based characters (code points); x counts from where the text
// is drawn. Empty (every x 0) for an empty text.
class LaidLine {
 public:
  LaidLine();
  ~LaidLine();
  LaidLine(const LaidLine&);
  LaidLine& operator=(const LaidLine&);
  Integer length() const;
  // The caret before character index; at length, after the last character.
  double caretX(Integer index) const;
  // The caret place nearest x (0 .. length); beyond either end of the line, the place drawn at that end.
  Integer indexAt(double x) const;
  // Where the caret of index is drawn nearest x: its caret, or the end of the line when index is the place
  // drawn there (a place between text of two directions stands at both sides of it).
  double caretNear(Integer index, double x) const;
  // The stretches, left to right and apart, that the characters from .. to - 1 cover.
  std::vector<std::pair<double, double>> spans(Integer from, Integer to) const;
  // The platform's layout, shared by copies.
  struct Laid;

 private:
  friend class Graphics;
  std::shared_ptr<const Laid> laid_;
};

// What a Graphics draws on: a picture, a canvas or a printer page (its Qt side is the platform's own).
class GraphicsTarget;

class Graphics : public Object {
 public:
  explicit Graphics(std::shared_ptr<GraphicsTarget> target);
  ~Graphics() override;

  Integer Width() const;
  Integer Height() const;
  // Device pixels per logical pixel of what it draws on: above 1 on a high-density picture or screen.
  double DevicePixelRatio() const;

  Color ForeColor() const { return foreColor_; }
  void setForeColor(Color c) { foreColor_ = c; }
  // Whole pixels; 0 draws no lines.
  Integer PenWidth() const { return penWidth_; }
  void setPenWidth(Integer w) { penWidth_ = w < 0 ? 0 : std::min<Integer>(w, 1 << 16); }
  Integer PenHeight() const { return penHeight_; }
  void setPenHeight(Integer h) { penHeight_ = h < 0 ? 0 : std::min<Integer>(h, 1 << 16); }
  bool AntiAlias() const { return antiAlias_; }
  void setAntiAlias(bool on) { change(antiAlias_, on); }

  // "System" is the interface font; a family that is not installed falls back to the default one.
  String TextFont() const { return textFont_; }
  void setTextFont(const String& name) {
    if (name == textFont_) return;
    textFont_ = name;
    fontStale_ = true;
  }
  // Whole pixels; 0 is the system size.
  Integer TextSize() const { return textSize_; }
  void setTextSize(Integer px) { change(textSize_, px < 0 ? 0 : px); }
  bool Bold() const { return bold_; }
  void setBold(bool on) { change(bold_, on); }
  bool Italic() const { return italic_; }
  void setItalic(bool on) { change(italic_, on); }
  bool Underline() const { return underline_; }
  void setUnderline(bool on) { change(underline_, on); }

  // Whole pixels at the current text settings.
  Integer TextAscent() const;
  Integer TextHeight() const;
  Integer StringWidth(const String& text) const;
  // The bytes of text handed to StringWidth and MeasureSlices so far, by every Graphics: tests count with
  // it how much of a text a job measures.
  static uint64_t BytesMeasured();
  // The installed family that text is drawn in at the current settings (after the system's
  // substitutions: a missing "Times New Roman" may be drawn in a metric-compatible family).
  String ResolvedFontFamily() const;
  // The slices of text at the current settings (see TextSlices); false, with out not exact, when the
  // text is not one that they can hold.
  bool MeasureSlices(const String& text, TextSlices& out) const;
  // Whether the text holds a character written right to left (or a mark that turns it so): a scan of its
  // bytes that decodes only those beyond the European scripts.
  static bool HoldsRightToLeft(std::string_view text);
  // The text as one line at the current settings (see LaidLine).
  LaidLine LayOutLine(const String& text) const;
  // Adds to exact slices those of the text that follows them, given from `overlap` characters before their
  // end (at least one, so that the pair across the join is measured too), measured as MeasureSlices
  // measures it; false, leaving the slices as they were, when that text is not one they can hold.
  bool ExtendSlices(const String& text, Integer overlap, TextSlices& out) const;
  // The same number for the same font at the same settings and resolution, another for any other.
  Integer FontIdentity() const;
  // Height of the text wrapped at wrapWidth pixels (0 or less: no wrapping); CR and LF break lines.
  Integer StringHeight(const String& text, Integer wrapWidth) const;
  // The first baseline is at y. wrapWidth 0 or less draws one line.
  void DrawString(const String& text, Integer x, Integer y, Integer wrapWidth = 0);
  // The same pixels as DrawString(text, x, y), the glyphs kept in shaped for the next time the same
  // text is drawn at the same font.
  void DrawShaped(const String& text, Integer x, Integer y, ShapedText& shaped);

  void DrawLine(Integer x1, Integer y1, Integer x2, Integer y2);
  // x1, y1, x2, y2 for each segment in turn: the same pixels as a DrawLine for each, in fewer calls.
  void DrawLines(const std::vector<Integer>& segments);
  void DrawRect(Integer x, Integer y, Integer w, Integer h);
  void FillRect(Integer x, Integer y, Integer w, Integer h);
  // Corner width and height are diameters.
  void DrawRoundRect(Integer x, Integer y, Integer w, Integer h, Integer ovalWidth, Integer ovalHeight);
  void FillRoundRect(Integer x, Integer y, Integer w, Integer h, Integer ovalWidth, Integer ovalHeight);
  void DrawOval(Integer x, Integer y, Integer w, Integer h);
  void FillOval(Integer x, Integer y, Integer w, Integer h);
  // Element 0 is unused; then x1, y1, x2, y2, ... The polygon is closed.
  void DrawPolygon(const std::vector<Integer>& points);
  void FillPolygon(const std::vector<Integer>& points);
  // Paints the rectangle white.
  void ClearRect(Integer x, Integer y, Integer w, Integer h);

  // The whole picture at its own size, or its part (sx, sy, sw, sh) scaled into (x, y, w, h); the
  // picture's mask and its white transparency are honoured.
  void DrawPicture(const Ref<Picture>& pic, Integer x, Integer y);
  void DrawPicture(const Ref<Picture>& pic, Integer x, Integer y, Integer w, Integer h);
  void DrawPicture(const Ref<Picture>& pic, Integer x, Integer y, Integer w, Integer h, Integer sx,
                   Integer sy, Integer sw, Integer sh);

  // Outside the target a read gives black and a write does nothing.
  Color Pixel(Integer x, Integer y) const;
  void setPixel(Integer x, Integer y, Color c);

  void NextPage();
  // Gives up a print job: nothing of it is printed (a PDF job writes no file). Nothing for other surfaces.
  void CancelJob();

  // For the platform layer: the target drawn on.
  GraphicsTarget& target() const { return *target_; }

 private:
  friend struct GraphicsPainter;
  friend struct GraphicsFont;
  struct FontCache;
  const FontCache& font() const;
  // The current font's exact metrics and its table of advances, made on first need.
  void prepareExact() const;

  std::shared_ptr<GraphicsTarget> target_;
  Color foreColor_;
  Integer penWidth_ = 1;
  Integer penHeight_ = 1;
  bool antiAlias_ = true;
  String textFont_ = "System";
  Integer textSize_ = 0;
  bool bold_ = false;
  bool italic_ = false;
  bool underline_ = false;
  // The fonts made for the last settings (a few), and the one that matches the current settings.
  mutable std::vector<std::unique_ptr<FontCache>> fonts_;
  mutable FontCache* font_ = nullptr;
  // The font settings changed since font() last matched them to its entry.
  mutable bool fontStale_ = true;
  template <class T>
  void change(T& setting, T value) {
    if (setting == value) return;
    setting = value;
    fontStale_ = true;
  }
};
