#pragma once
// The character style of the whole system: font, size, bold, italic, underline and colour, with an
// attached value and an identifier, and the metrics found the last time the style was applied or
// measured. Metrics are caches: changing an attribute does not update them.
//
// Restriction bags (for becomes with restrictions and restrict) name locked attributes by their keys
// "font", "size", "color", "bold", "italic", "underline" (presence counts, never the value), "ALL", and
// "lockStyle", an Integer level: above 0 locks font and size, above 1 also bold, italic and underline.
// Colour is never locked by the level.

#include "foundation/someParams.h"
#include "platform/Color.h"
#include "platform/Variant.h"

class bGraphics;
class Graphics;

class textStyle : public Object {
 public:
  // The default style.
  textStyle();
  // A copy of other made with becomes (the identifier stays 0); the default style when other is nil.
  explicit textStyle(const Ref<textStyle>& other);
  ~textStyle() override = default;

  Integer width = 0;
  Integer height = 0;
  Integer ascent = 0;
  String tFont;
  Integer tSize = 0;
  bool tBold = false;
  bool tItalic = false;
  bool tUnderline = false;
  Color tColor;
  Variant tSpecial;
  Integer ID = 0;

  // Font, size, bold, italic, underline and colour onto the surface, then its line height and ascent
  // are read back. A nil surface throws NilObjectException.
  virtual void applyTo(const Ref<bGraphics>& g);
  // Measures the text on the shared measuring surface (zoom 1): width, height and ascent.
  virtual void recalc(const String& text);
  // The six attributes; nothing is measured.
  virtual void set(const String& font, Integer size, bool bold, bool italic, bool underline, Color colour);
  // Copies everything but the identifier; a nil other throws NilObjectException.
  virtual void becomes(const Ref<textStyle>& other);
  // The same onto a platform Graphics; a nil one throws NilObjectException.
  virtual void applyTo(const Ref<Graphics>& g);
  // "Verdana", 14, black, plain, identifier 0; the metrics and the attached value stay.
  // (Named with an underscore: "default" is a C++ keyword.)
  virtual void default_();
  // A one-line form for developer dumps.
  virtual String toStr() const;
  // Same font (case-blind), size, colour, bold, italic and underline; false for nil.
  virtual bool isSameAs(const Ref<textStyle>& other) const;
  // Takes from other the attributes the restrictions leave free, and its attached value.
  virtual void becomes(const Ref<textStyle>& other, const Ref<someParams>& restrictions);
  // This style with its locked attributes taken from the reference: this very object when nothing is
  // locked, the reference itself under "ALL", otherwise a new style. Neither input is changed.
  virtual Ref<textStyle> restrict(const Ref<textStyle>& reference, const Ref<someParams>& restrictions);
  // A copy of everything, the identifier too, which a copy made from a style leaves: what is changed in
  // place of a style that other runs or texts may hold.
  Ref<textStyle> wholeCopy() const;
  // Writes the six attribute keys into the bag; nil does nothing.
  virtual void intoSomeParams(const Ref<someParams>& bag) const;

 protected:
  // The constructors' steps, also what default_ and becomes do; a nil other throws.
  void setDefaults();
  void copyStyle(const Ref<textStyle>& other);

 private:
  struct Locks {
    bool font = false, size = false, color = false, bold = false, italic = false, underline = false;
    bool any() const { return font || size || color || bold || italic || underline; }
    bool all() const { return font && size && color && bold && italic && underline; }
  };
  static Locks locksOf(const Ref<someParams>& restrictions);
};
