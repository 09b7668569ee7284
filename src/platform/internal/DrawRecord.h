#pragma once
// The operations of a Graphics as they are recorded for a kept drawing (see KeptDrawing.h): each holds
// its arguments and every setting it draws with, so that drawing it again later puts down the same
// pixels, and the box it may paint in.

#include <QImage>
#include <QRect>
#include <QRectF>
#include <cstddef>
#include <vector>

#include "platform/Graphics.h"

class KeptDrawing;

struct DrawOp {
  enum Kind : unsigned char {
    Text,
    Shaped,
    Line,
    Lines,
    Rect,
    Fill,
    RoundRect,
    FillRoundRect,
    Oval,
    FillOval,
    Polygon,
    FillPolygon,
    Clear,
    Image
  };
  Kind kind = Line;
  Integer v[6] = {0, 0, 0, 0, 0, 0};
  std::vector<Integer> points;
  String text;
  // The glyphs of a shaped text, shared with the drawer's own.
  ShapedText shaped;
  // A picture's pixels as they were when drawn (shared), and where: target and source rectangles.
  QImage image;
  QRectF to, from;
  // The picture's pixels are all fully opaque (follows from image, so not compared).
  bool opaque = false;
  // The settings: colour and pen (where the operation uses them), smoothing, and the font of texts.
  unsigned colour = 0;
  Integer penWidth = 0, penHeight = 0;
  bool antiAlias = false;
  String font;
  Integer textSize = 0;
  bool bold = false, italic = false, underline = false;
  // Every pixel it may paint lies inside, in logical pixels.
  QRect extent;
  size_t hash = 0;

  bool operator==(const DrawOp& o) const;
  // Sets the hash from everything compared.
  void seal();
};

class DrawRecorder {
 public:
  // Drawing operations are recorded rather than painted.
  bool recording() const { return !passThrough; }
  // Keeps op when it paints inside the target.
  void add(DrawOp&& op);
  // The target is read or painted otherwise than by its recorded Graphics: what was recorded is painted
  // now, and everything after it too, as it comes. An open recording is put down by its drawing instead,
  // as at its end.
  void abandon();

  Graphics* graphics = nullptr;
  GraphicsTarget* target = nullptr;
  QRect bounds;
  std::vector<DrawOp> ops;
  bool passThrough = false;
  // The drawing whose open recording this is, ended when the target is read.
  KeptDrawing* endsWhenRead = nullptr;
};

// Paints one recorded operation with g, whose target records nothing meanwhile; g's settings are left
// as the operation's.
void replayDrawOp(Graphics& g, DrawOp& op);
// The recorder taking g's operations now, or nil.
DrawRecorder* recorderOf(const Graphics& g);
