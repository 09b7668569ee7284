#pragma once
// A picture glyph kept in five sizes of its picture ("i <name> <size>" in the interface library). It
// takes the size that suits the text ascent and shows it at its own pixel size on screen, or scaled to
// the ascent on a printing surface or one that forces scaled glyphs.

#include <vector>

#include "graphics/imageChar.h"

class multimageChar : public imageChar {
 public:
  explicit multimageChar(const String& name);

  std::vector<Ref<Picture>> multPic;
  std::vector<Integer> multSize;
  // The text ascent each size's picture is made for.
  std::vector<Integer> multAsc;
  Integer multUbound = 0;
  // When true the glyph is always scaled; nothing sets it.
  bool adaptive = false;
  // Index of the largest size whose picture exists; -1 when none does.
  Integer lastNonNil = -1;

  // Loads the five sizes; pic becomes the largest that exists.
  void change(const String& name) override;
  void setHeight(const Ref<bGraphics>& g) override;
  // The base placing, then the smallest picture at least h pixels high (else the largest).
  void setBounds(Integer x, Integer y, Integer w, Integer h) override;

 private:
  // The constructor's step, also what change does.
  void loadSizes(const String& name);
};
