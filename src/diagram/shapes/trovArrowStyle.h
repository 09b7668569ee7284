#pragma once
// The heads drawn at the ends of diagram links. A head only builds its outline, in its own frame: the link
// end at the origin, the line arriving along +x; the link turns it, moves it onto the end and draws it.

#include <vector>

#include "platform/Object.h"

class bShape;
class bPointplex;

class trovArrowStyle {
 public:
  virtual ~trovArrowStyle() = default;
  // Replaces the shape's control points with the head's outline. The outline's points are the style's
  // own, built once and shared by every head of the style: nothing changes a shape's control points in
  // place (a new outline replaces them), and each shape turns them into points of its own.
  virtual void calcArrowShape(const Ref<bShape>& shape) = 0;
  virtual String getStyleName() = 0;

 protected:
  // Hands the shape the outline, which build makes the first time.
  void takeOutline(const Ref<bShape>& shape, void (*build)(const Ref<bShape>&));

 private:
  std::vector<Ref<bPointplex>> outline_;
};

// A pointed arrow 14 long and 8 wide with a notched back.
class trovArrowStd : public Object, public trovArrowStyle {
 public:
  void calcArrowShape(const Ref<bShape>& shape) override;
  String getStyleName() override { return "std"; }
};

// A square standing on a corner, its diagonals 12 long, centred on the end.
class trovArrowRhombus : public Object, public trovArrowStyle {
 public:
  void calcArrowShape(const Ref<bShape>& shape) override;
  String getStyleName() override { return "rhombus"; }
};

// A circle 12 across centred on the end.
class trovArrowCircle : public Object, public trovArrowStyle {
 public:
  void calcArrowShape(const Ref<bShape>& shape) override;
  String getStyleName() override { return "circle"; }
};
