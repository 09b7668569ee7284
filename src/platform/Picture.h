#pragma once
// An off-screen picture of 8, 24 or 32 bits. A 32-bit picture may carry a mask: a grey picture of the
// same size (its red channel is the grey), 0 opaque, 255 transparent, drawn into like any picture.

#include <memory>

#include "platform/Object.h"

class Graphics;
class GraphicsTarget;
class RGBSurface;

class Picture : public Object {
  struct Key {};

 public:
  // Nil when the picture cannot be made: a size of 0 or less, a size beyond what the program can hold,
  // a depth other than 8, 24 or 32, or no memory. A new picture is white; its mask, once asked for, black.
  static Ref<Picture> create(Integer width, Integer height, Integer depth = 32);
  // A picture for a high-density screen: width x height in logical pixels, each made of ratio x ratio
  // device pixels; its Graphics draws in logical pixels at the full resolution. Pixel reads and writes
  // (Graphics.Pixel, RGBSurface) address device pixels. A ratio of 1 or less is an ordinary picture.
  static Ref<Picture> create(Integer width, Integer height, Integer depth, double ratio);

  Picture(Key, std::shared_ptr<GraphicsTarget> target, Integer depth);
  ~Picture() override;

  Integer Width() const;
  Integer Height() const;
  Integer Depth() const { return depth_; }
  // Device pixels per logical pixel: 1 unless made for a high-density screen.
  double DevicePixelRatio() const;

  // The same Graphics every time.
  Ref<::Graphics> Graphics();
  Ref<::RGBSurface> RGBSurface();

  // Nil unless the depth is 32; asking creates the mask (black, fully opaque) and sets HasMask.
  Ref<Picture> Mask();
  bool HasMask() const { return mask_ != nullptr; }

  // 1: white pixels are see-through when the picture is drawn; 0: they are drawn.
  Integer Transparent() const { return transparent_; }
  void setTransparent(Integer t) { transparent_ = t; }

  // For the platform layer.
  const std::shared_ptr<GraphicsTarget>& target() const { return target_; }
  // Whether drawingImage carries alpha.
  bool drawsWithAlpha() const { return mask_ != nullptr || transparent_ != 0; }

 private:
  friend struct Native;
  std::shared_ptr<GraphicsTarget> target_;
  Integer depth_;
  Integer transparent_ = 0;
  Ref<::Graphics> graphics_;
  Ref<Picture> mask_;
  struct Cache;
  std::unique_ptr<Cache> cache_;
};
