#pragma once
// A link run: a run whose text is the visible link text and which also holds a destination and a mode
// (0 check box or help link, 1 page, 2 file, 3 web address, 4 help page, 5 page template). It draws in
// the link colour, underlined, remembers where it was drawn, and never merges with a neighbour. Its
// serial form (hData) is NUL, destination, NUL, mode in decimal, NUL, link text; destination and text
// are kept byte for byte.

#include <functional>

#include "foundation/bRect.h"
#include "platform/Color.h"
#include "text/textString.h"

class hyperString : public textString {
 public:
  // Set by the hyperlink subsystem at start-up (it lives above the text engine): the normal link colour,
  // and the tracker that is told of every link copy while pages are cloned.
  static inline Color normalColor = Color(0x4444FFu);
  static inline std::function<void(const Ref<hyperString>&)> cloneTracker;

  hyperString();
  hyperString(Integer mode, const String& dest, const String& text, const Ref<textStyle>& style);

  String dest;
  Ref<bRect> zone;
  Integer mode = 0;
  Ref<bRect> zone2;
  Color hypColor;
  // The not yet resolved page clone this copied page link waits for (set by the link tracking). Held
  // weakly: two copied pages that link to each other would otherwise keep each other alive.
  WeakRef<Object> rememberTVO;

  bool merge(const Ref<textString>& other, bool checkStyle) override;
  void vDraw(const Ref<bGraphics>& g, double x, double y, Integer from, Integer count,
             bool applyStyle) override;
  void vDraw(const Ref<bGraphics>& g, double x, double y, bool applyStyle) override;
  String toStr() const override;
  // The destination is always escaped inside its attribute.
  String toHtml(const String& prefix, bool escapeText) const override;
  Ref<textString> clone() override;

  virtual void define(Integer mode, const String& dest);
  virtual void define(Integer mode, const String& dest, const String& text, const Ref<textStyle>& style);
  // True when the point lies in zone, or in a defined zone2 (edges included). A link never given a zone
  // throws NilObjectException.
  virtual bool overMe(Integer x, Integer y);
  // textString::becomes, then destination, mode, zones by value and the link-tracking object; the colour
  // goes back to the normal one.
  virtual void becomes(const Ref<hyperString>& other);
  virtual String hData() const;
  // Reads the serial form from run's text (only the fields whose slices exist) and takes its style.
  virtual void setHData(const Ref<textString>& run);
  virtual void vDrawFinder(const Ref<bGraphics>& g);

  using textString::becomes;
  using textString::toHtml;

 private:
  void defineLink(Integer mode, const String& dest);
  void ensureZones();
};
