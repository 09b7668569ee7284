#pragma once
// The Qt font and device a Graphics measures and draws its text with, for the platform's own files that lay
// text out as drawing does.

#include <QFont>

class Graphics;
class QPaintDevice;

struct GraphicsFont {
  static const QFont& of(const Graphics& g);
  static QPaintDevice* device(const Graphics& g);
};
