#include "platform/Picture.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/Graphics.h"
#include "platform/RGBSurface.h"
#include "platform/internal/DrawRecord.h"
#include "platform/internal/Native.h"

namespace {

// Beyond these a picture is refused rather than allocated: QPainter works in 16-bit-safe coordinates, and
// 2^27 pixels (512 MB) is far more than any page, layer or print band needs.
constexpr int64_t kMaxSide = 32767;
constexpr int64_t kMaxPixels = int64_t(1) << 27;

// The pixels of a picture and their one painter. Every depth is kept as RGB32, which QPainter can paint.
class PictureTarget : public GraphicsTarget {
 public:
  explicit PictureTarget(QImage img) : image_(std::move(img)) {}
  ~PictureTarget() override { endPainter(); }

  QPainter* painter() override {
    ++changes;
    drawnOtherwise();
    if (!painter_) {
      painter_ = std::make_unique<QPainter>();
      if (!painter_->begin(&image_)) {
        painter_.reset();
        return nullptr;
      }
    }
    return painter_.get();
  }
  void endPainting() override { endPainter(); }
  // Logical pixels: a picture for a high-density screen holds more device pixels.
  Integer width() const override { return Integer(image_.deviceIndependentSize().width() + 0.5); }
  Integer height() const override { return Integer(image_.deviceIndependentSize().height() + 0.5); }
  QPaintDevice* device() override { return &image_; }
  QImage* pixels() override {
    drawnOtherwise();
    endPainter();
    return &image_;
  }
  void touched() override {
    ++changes;
    drawnOtherwise();
  }
  bool keepable() const override { return true; }
  bool takePixels(const QImage& from) override {
    if (&from == &image_ || from.size() != image_.size() || from.format() != image_.format() ||
        from.devicePixelRatio() != image_.devicePixelRatio() || from.hasAlphaChannel())
      return false;
    pixels();
    ++changes;
    image_ = from;
    return true;
  }
  void paintedOver(const QRect& r) override {
    // Pixels of its own are painted where they are; shared ones would be copied first, for nothing.
    if (image_.isDetached() || image_.isNull() || (painter_ && painter_->hasClipping())) return;
    const double ratio = image_.devicePixelRatio();
    if (ratio != std::floor(ratio)) return;
    const int k = int(ratio);
    if (!QRect(r.x() * k, r.y() * k, r.width() * k, r.height() * k).contains(image_.rect())) return;
    endPainter();
    // The pixels given up last time, once nothing else holds them, serve again: a window's view and
    // the screen showing it take turns with two sets of pixels.
    QImage fresh;
    if (spare_.isDetached() && spare_.size() == image_.size() && spare_.format() == image_.format())
      fresh = std::move(spare_);
    else
      fresh = QImage(image_.size(), image_.format());
    if (fresh.isNull()) return;
    fresh.setDevicePixelRatio(ratio);
    ++changes;
    spare_ = std::move(image_);
    image_ = std::move(fresh);
  }

  // Counts every opening of the painter and every direct write, so that caches know when to rebuild.
  uint64_t changes = 0;

 private:
  // The pixels are painted or handed out: they are no longer only fills, and what a recorder holds goes
  // down first.
  void drawnOtherwise() {
    fillsKnown = false;
    if (recorder && recorder->recording()) recorder->abandon();
  }
  // Not virtual: the destructor runs it too.
  void endPainter() {
    if (painter_) {
      painter_->end();
      painter_.reset();
    }
  }
  QImage image_;
  // Pixels given up while shared, to be painted again once they are no longer.
  QImage spare_;
  std::unique_ptr<QPainter> painter_;
};

PictureTarget& pictureTarget(const std::shared_ptr<GraphicsTarget>& t) {
  return static_cast<PictureTarget&>(*t);
}

}  // namespace

struct Picture::Cache {
  QImage composed;
  bool valid = false;
  uint64_t changes = 0;
  uint64_t maskChanges = 0;
  bool masked = false;
  Integer transparent = 0;
  // Every pixel of composed is fully opaque (a mask all black, no white made see-through).
  bool opaque = false;
  // The sharper form and the change counts of the picture and its mask when it was given.
  Ref<Picture> dense;
  uint64_t denseChanges = 0;
  uint64_t denseMaskChanges = 0;
  // Stretched drawings of the picture as they came out, the most recently used last.
  struct Stretch {
    std::array<Integer, 11> place;
    // The picture as it was: its changes, and those of its mask and its transparency, which change
    // what it puts down.
    std::array<uint64_t, 3> changes{};
    QImage pixels;
  };
  std::vector<Stretch> stretches;
};

Ref<Picture> Picture::create(Integer width, Integer height, Integer depth) {
  return create(width, height, depth, 1.0);
}

Ref<Picture> Picture::create(Integer width, Integer height, Integer depth, double ratio) {
  if (width <= 0 || height <= 0) return nullptr;
  if (depth != 8 && depth != 24 && depth != 32) return nullptr;
  if (!(ratio > 1.0)) ratio = 1.0;
  if (ratio > 8.0) ratio = 8.0;
  const int64_t w = int64_t(std::ceil(width * ratio)), h = int64_t(std::ceil(height * ratio));
  if (w > kMaxSide || h > kMaxSide || w * h > kMaxPixels) return nullptr;
  QImage img(int(w), int(h), QImage::Format_RGB32);
  if (img.isNull()) return nullptr;
  img.setDevicePixelRatio(ratio);
  img.fill(Qt::white);
  return make<Picture>(Key{}, std::make_shared<PictureTarget>(std::move(img)), depth);
}

double Picture::DevicePixelRatio() const {
  return Native::image(*this).devicePixelRatio();
}

namespace {
// A copy of the pixels at another ratio: the same device pixels, so the logical size follows.
QImage atRatio(const QImage& from, double ratio) {
  QImage img = from.copy();
  img.setDevicePixelRatio(ratio);
  return img;
}
}  // namespace

Ref<Picture> Picture::DevicePixels() {
  return withPixelsAt(1.0);
}

Ref<Picture> Picture::fromDevicePixels(const Ref<Picture>& plain, double ratio) {
  if (!plain || !(ratio > 1.0) || plain->DevicePixelRatio() != 1.0) return nullptr;
  const double w = plain->Width() / ratio, h = plain->Height() / ratio;
  if (w < 1 || h < 1 || w != std::floor(w) || h != std::floor(h)) return nullptr;
  return plain->withPixelsAt(ratio);
}

Ref<Picture> Picture::withPixelsAt(double ratio) {
  auto out =
      make<Picture>(Key{}, std::make_shared<PictureTarget>(atRatio(Native::image(*this), ratio)), depth_);
  out->transparent_ = transparent_;
  if (mask_)
    out->mask_ =
        make<Picture>(Key{}, std::make_shared<PictureTarget>(atRatio(Native::image(*mask_), ratio)), 32);
  return out;
}

Ref<Picture> Picture::Dense() const {
  const Cache& c = *cache_;
  if (!c.dense) return nullptr;
  const uint64_t maskChanges = mask_ ? pictureTarget(mask_->target_).changes : 0;
  if (c.denseChanges != pictureTarget(target_).changes || c.denseMaskChanges != maskChanges) return nullptr;
  return c.dense;
}

void Picture::setDense(const Ref<Picture>& dense) {
  Cache& c = *cache_;
  const bool fits = dense && dense.get() != this && dense->DevicePixelRatio() > 1.0 &&
                    DevicePixelRatio() == 1.0 && dense->Width() == Width() && dense->Height() == Height();
  c.dense = fits ? dense : nullptr;
  c.denseChanges = pictureTarget(target_).changes;
  c.denseMaskChanges = mask_ ? pictureTarget(mask_->target_).changes : 0;
}

Picture::Picture(Key, std::shared_ptr<GraphicsTarget> target, Integer depth)
    : target_(std::move(target)), depth_(depth), cache_(std::make_unique<Cache>()) {}

Picture::~Picture() = default;

Integer Picture::Width() const {
  return target_->width();
}
Integer Picture::Height() const {
  return target_->height();
}

Ref<::Graphics> Picture::Graphics() {
  if (!graphics_) graphics_ = make<::Graphics>(target_);
  return graphics_;
}

Ref<::RGBSurface> Picture::RGBSurface() {
  return make<::RGBSurface>(target_);
}

Ref<Picture> Picture::Mask() {
  if (depth_ != 32) return nullptr;
  if (!mask_) {
    Ref<Picture> m = create(Width(), Height(), 32, DevicePixelRatio());
    if (!m) return nullptr;
    m->target_->pixels()->fill(Qt::black);
    mask_ = m;
  }
  return mask_;
}

const QImage& Native::image(const Picture& p) {
  return *p.target_->pixels();
}

namespace {
std::array<uint64_t, 3> stretchChanges(const Picture& p, const Ref<Picture>& mask) {
  return {pictureTarget(p.target()).changes, mask ? pictureTarget(mask->target()).changes + 1 : 0,
          uint64_t(p.Transparent())};
}
}  // namespace

const QImage* Native::keptStretch(Picture& p, const std::array<Integer, 11>& place) {
  std::vector<Picture::Cache::Stretch>& kept = p.cache_->stretches;
  const std::array<uint64_t, 3> changes = stretchChanges(p, p.mask_);
  for (size_t i = kept.size(); i-- > 0;) {
    if (kept[i].place != place) continue;
    if (kept[i].changes != changes) {
      kept.erase(kept.begin() + std::ptrdiff_t(i));
      return nullptr;
    }
    std::rotate(kept.begin() + std::ptrdiff_t(i), kept.begin() + std::ptrdiff_t(i) + 1, kept.end());
    return &kept.back().pixels;
  }
  return nullptr;
}

void Native::keepStretch(Picture& p, const std::array<Integer, 11>& place, QImage pixels) {
  std::vector<Picture::Cache::Stretch>& kept = p.cache_->stretches;
  const std::array<uint64_t, 3> changes = stretchChanges(p, p.mask_);
  std::erase_if(kept,
                [&](const Picture::Cache::Stretch& k) { return k.place == place || k.changes != changes; });
  // A few megabytes at most: a picture stretched at ever new places keeps only the latest.
  constexpr int64_t most = int64_t(4) << 20;
  int64_t pixelsKept = pixels.width() * int64_t(pixels.height());
  for (const Picture::Cache::Stretch& k : kept) pixelsKept += k.pixels.width() * int64_t(k.pixels.height());
  while (!kept.empty() && pixelsKept > most) {
    pixelsKept -= kept.front().pixels.width() * int64_t(kept.front().pixels.height());
    kept.erase(kept.begin());
  }
  if (pixelsKept <= most) kept.push_back({place, changes, std::move(pixels)});
}

const QImage& Native::drawingImage(Picture& p) {
  const QImage& src = image(p);
  if (!p.drawsWithAlpha()) return src;
  Picture::Cache& c = *p.cache_;
  uint64_t changes = pictureTarget(p.target_).changes;
  uint64_t maskChanges = p.mask_ ? pictureTarget(p.mask_->target_).changes : 0;
  if (c.valid && c.changes == changes && c.maskChanges == maskChanges && c.masked == (p.mask_ != nullptr) &&
      c.transparent == p.transparent_)
    return c.composed;

  const QImage* maskImg = p.mask_ ? &image(*p.mask_) : nullptr;
  QImage out(src.width(), src.height(), QImage::Format_ARGB32_Premultiplied);
  out.setDevicePixelRatio(src.devicePixelRatio());
  int allAlpha = 255;
  for (int y = 0; y < src.height(); ++y) {
    auto* s = reinterpret_cast<const QRgb*>(src.constScanLine(y));
    auto* m = maskImg ? reinterpret_cast<const QRgb*>(maskImg->constScanLine(y)) : nullptr;
    auto* d = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < src.width(); ++x) {
      QRgb px = s[x];
      int alpha = m ? 255 - qRed(m[x]) : 255;
      if (p.transparent_ != 0 && (px & 0xFFFFFFu) == 0xFFFFFFu) alpha = 0;
      allAlpha &= alpha;
      d[x] = qPremultiply(qRgba(qRed(px), qGreen(px), qBlue(px), alpha));
    }
  }
  c.composed = std::move(out);
  c.valid = true;
  c.changes = changes;
  c.maskChanges = maskChanges;
  c.masked = p.mask_ != nullptr;
  c.transparent = p.transparent_;
  c.opaque = allAlpha == 255;
  return c.composed;
}

bool Native::drawsOpaque(Picture& p) {
  if (!p.drawsWithAlpha()) return true;
  drawingImage(p);
  return p.cache_->opaque;
}
