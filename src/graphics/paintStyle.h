#pragma once
// The line-and-fill style of a drawn object: a line colour, a fill colour and a line width in world
// units. A missing colour (nil) means no line or no fill. A style owns its colour objects: a colour taken
// from elsewhere always goes into a new bColor.

#include "foundation/bColor.h"
#include "foundation/someParams.h"

class bGraphics;

class paintStyle : public Object {
 public:
  // The default style.
  paintStyle();
  // A copy of other, or the default style when other is nil.
  explicit paintStyle(const Ref<paintStyle>& other);
  // The same as other, which is about to be dropped: its colour objects that only it holds move over, the
  // others are copied.
  struct takeOver {};
  paintStyle(paintStyle& other, takeOver);
  virtual ~paintStyle() = default;
  // One default style for the objects that take theirs from a record as soon as they are made: nothing
  // changes it. An object holding it makes a style of its own before changing it (see isSharedDefault).
  static const Ref<paintStyle>& sharedDefault();
  static bool isSharedDefault(const Ref<paintStyle>& style) { return style && style == sharedDefault(); }

  Ref<bColor> drawColor;
  Ref<bColor> fillColor;
  double lineSize = 1;

  // Black line, white fill, line size 1. (Named with an underscore: "default" is a C++ keyword.)
  virtual void default_();
  // Nil changes nothing.
  virtual void becomes(const Ref<paintStyle>& other);
  // Hands this very style to the surface; nil does nothing.
  virtual void applyTo(const Ref<bGraphics>& g);
  // Writes the style into the bag; the bag then shares the style's colour objects. Nil does nothing.
  virtual void intoSomeParams(const Ref<someParams>& bag);
  // Writes only the parts the style names (the line colour for drawColor or noLINE, the fill colour for
  // fillColor or noFILL, the line size for lineSize), as intoSomeParams writes them. Nil does nothing.
  void intoSomeParamsFor(const someParams& style, const Ref<someParams>& bag);
  virtual void set(Color line, Color fill, double size, bool withoutLine, bool withoutFill);
  virtual String toStr() const;
  virtual bool noLINE() const { return drawColor == nullptr; }
  virtual bool noFILL() const { return fillColor == nullptr; }
  // Changes only the parts the bag names. Nil does nothing.
  virtual void fromSomeParams(const Ref<someParams>& bag);

 private:
  // The constructors' steps, also what default_ and becomes do.
  void setDefaults();
  void copyFrom(const paintStyle& other);
  void writeInto(someParams& bag, bool line, bool fill, bool size);
};
