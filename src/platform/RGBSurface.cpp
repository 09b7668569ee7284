/*
 * Reads and writes single pixels, or recolours a whole picture, directly in the QImage of a shared
 * target. Each call fetches the image anew and copes with a null one. After a change the target is
 * told through touched.
 */
#include "platform/RGBSurface.h"

#include <QImage>
#include <algorithm>

#include "platform/Graphics.h"
#include "platform/internal/Native.h"

RGBSurface::RGBSurface(std::shared_ptr<GraphicsTarget> target) : target_(std::move(target)) {}

Color RGBSurface::Pixel(Integer x, Integer y) const {
  QImage* img = target_->pixels();
  if (!img || x < 0 || y < 0 || x >= img->width() || y >= img->height()) return Color(0);
  return Color(uint32_t(img->pixel(x, y)) & 0xFFFFFFu);
}

void RGBSurface::setPixel(Integer x, Integer y, Color c) {
  QImage* img = target_->pixels();
  if (!img || x < 0 || y < 0 || x >= img->width() || y >= img->height()) return;
  // The top byte is alpha, so a written pixel is opaque: 0x102030 goes in as 0xFF102030.
  img->setPixel(x, y, 0xFF000000u | c.value);
  target_->touched();
}

void RGBSurface::Transform(const std::vector<Integer>& table) {
  if (table.size() < 256) return;
  uint8_t map[256];
  // Clamped before narrowing: a bare uint8_t(300) would wrap to 44, not stop at 255.
  for (int i = 0; i < 256; ++i) map[i] = uint8_t(std::clamp<Integer>(table[size_t(i)], 0, 255));
  QImage* img = target_->pixels();
  if (!img) return;
  for (int y = 0; y < img->height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(img->scanLine(y));
    for (int x = 0; x < img->width(); ++x) {
      QRgb p = line[x];
      line[x] = qRgb(map[qRed(p)], map[qGreen(p)], map[qBlue(p)]);
    }
  }
  target_->touched();
}
