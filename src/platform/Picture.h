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

  // The device pixels (and mask) as an ordinary picture: a picture for a ratio of 2 gives one twice as
  // wide and high, which can be stored like any picture. An ordinary picture gives a copy.
  Ref<Picture> DevicePixels();
  // The reverse: an ordinary picture's pixels (and mask) taken as ratio x ratio device pixels to a
  // logical pixel. Nil unless the ratio is above 1 and the sides are whole multiples of it.
  static Ref<Picture> fromDevicePixels(const Ref<Picture>& plain, double ratio);

  // A sharper form for high-density screens: a picture of the same logical size made for a ratio above
  // 1, which a Graphics draws in this picture's place on a device of more than one device pixel to a
  // logical pixel. Nil when there is none, or once this picture or its mask has been drawn into since it
  // was given, as it would show the old pixels. One that does not fit is not taken.
  Ref<Picture> Dense() const;
  void setDense(const Ref<Picture>& dense);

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
  // A new picture of these pixels and this mask taken at that ratio.
  Ref<Picture> withPixelsAt(double ratio);
  std::shared_ptr<GraphicsTarget> target_;
  Integer depth_;
  Integer transparent_ = 0;
  Ref<::Graphics> graphics_;
  Ref<Picture> mask_;
  struct Cache;
  std::unique_ptr<Cache> cache_;
};
