#pragma once
// The one-line text label: a text with one character style, a position (the left end of the baseline)
// and a horizontal alignment, measured once and drawn on a drawing surface at its position, aligned and
// centred in a box, or underlined.

#include "foundation/textStyle.h"

class bGraphics;

class textMetrics : public textStyle {
 public:
  // The default style, an empty text at (0, 0), left-aligned.
  textMetrics() = default;
  // A copy of the style (not its identifier) with the text; a nil style throws NilObjectException.
  textMetrics(const String& text, const Ref<textStyle>& style);

  String tData;
  Integer dx = 0;
  Integer dy = 0;
  // 2 centred, 3 right-aligned, anything else left-aligned.
  Integer align = 0;

  using textStyle::recalc;
  using textStyle::set;

  // The zoom-1 width, height and ascent of the label's text.
  virtual void recalc();
  // The style with underline off and colour black, and the text; nothing is measured.
  virtual void set(const String& text, const String& font, Integer size, bool bold, bool italic);
  virtual void setForecolor(Color colour) { tColor = colour; }
  virtual Color forecolor() const { return tColor; }
  virtual void xy(Integer x, Integer y);
  // At the label's position.
  virtual void draw(const Ref<bGraphics>& g);
  // In a box that starts at x and is w wide; with h > 0, y is the top of a box h high and the line is
  // centred in it, otherwise y is the baseline. A text wider than the box goes to the platform wrapped.
  virtual void draw(const Ref<bGraphics>& g, Integer x, Integer y, Integer w, Integer h);
  // At the label's position on one line, with a line of length w one unit under the baseline.
  virtual void drawUnderlined(const Ref<bGraphics>& g, Integer w);
};
