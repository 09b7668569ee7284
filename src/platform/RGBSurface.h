#pragma once
// Direct pixel access to a picture.

#include <memory>
#include <vector>

#include "platform/Color.h"
#include "platform/Object.h"

class GraphicsTarget;

class RGBSurface : public Object {
 public:
  explicit RGBSurface(std::shared_ptr<GraphicsTarget> target);

  // Outside the picture a read gives black and a write does nothing.
  Color Pixel(Integer x, Integer y) const;
  void setPixel(Integer x, Integer y, Color c);

  // Maps the red, green and blue of every pixel through one 256-entry table (values clamped to 0-255).
  // A shorter table changes nothing.
  void Transform(const std::vector<Integer>& table);

 private:
  std::shared_ptr<GraphicsTarget> target_;
};
