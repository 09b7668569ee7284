#include "foundation/bColor.h"
#include "foundation/generalUtils.h"
#include "platform/Strings.h"

namespace generalUtils {

namespace {
String channels(Color c) {
  return Str(Integer(c.Red())) + "." + Str(Integer(c.Green())) + "." + Str(Integer(c.Blue()));
}

// The colour of the first three parts of "r.g.b", read as numbers and truncated; false with fewer parts.
bool readChannels(const String& text, Color& out) {
  std::vector<String> parts = Split(text, ".");
  if (parts.size() < 3) return false;
  out = RGB(toInteger(Val(parts[0])), toInteger(Val(parts[1])), toInteger(Val(parts[2])));
  return true;
}
}  // namespace

String color2str(Color c) {
  return "RGB:" + channels(c);
}

Color str2color(const String& text) {
  const Color yellow(0xFFFF00u);
  std::vector<String> pieces = Split(text, ":");
  if (pieces.size() < 2) return yellow;
  Color c;
  if (!readChannels(pieces[1], c)) return yellow;
  return c;
}

String color2strHSL(Color c) {
  return "HSL:" + Str(c.Hue()) + " ; " + Str(c.Saturation()) + " ; " + Str(c.Value());
}

String color2strHSB(Color c) {
  return "HSB(" + Str(Round(c.Hue() * 360)) + ", " + Str(Round(c.Saturation() * 100)) + ", " +
         Str(Round(c.Value() * 100)) + ")";
}

String bColor2string(const Ref<bColor>& c) {
  if (!c) return "NIL";
  return channels(c->c);
}

Ref<bColor> string2bColor(const String& text) {
  if (sameText(text, "NIL")) return nullptr;
  Color c;
  if (!readChannels(text, c)) return make<bColor>();
  return make<bColor>(c);
}

}  // namespace generalUtils
