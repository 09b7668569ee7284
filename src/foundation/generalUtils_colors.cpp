#include "foundation/bColor.h"
#include "foundation/generalUtils.h"
#include "platform/Strings.h"

namespace generalUtils {

namespace {
String channels(Color c) {
  return Str(Integer(c.Red())) + "." + Str(Integer(c.Green())) + "." + Str(Integer(c.Blue()));
}

// A part as Val reads it, truncated: a part of a few plain digits (what the program writes) is read
// directly, anything else through Val.
Integer channelValue(std::string_view part) {
  if (!part.empty() && part.size() <= 9) {
    Integer v = 0;
    bool digits = true;
    for (char ch : part) {
      if (ch < '0' || ch > '9') {
        digits = false;
        break;
      }
      v = v * 10 + (ch - '0');
    }
    if (digits) return v;
  }
  return toInteger(Val(part));
}

// The colour of the first three parts of "r.g.b", read as numbers and truncated; false with fewer parts.
// Every stored style reads two: the parts are read where they stand (a dot is one byte in any text).
bool readChannels(std::string_view text, Color& out) {
  const size_t first = text.find('.');
  if (first == std::string_view::npos) return false;
  const size_t second = text.find('.', first + 1);
  if (second == std::string_view::npos) return false;
  const size_t third = text.find('.', second + 1);
  const std::string_view red = text.substr(0, first);
  const std::string_view green = text.substr(first + 1, second - first - 1);
  const std::string_view blue =
      text.substr(second + 1, third == std::string_view::npos ? std::string_view::npos : third - second - 1);
  out = RGB(channelValue(red), channelValue(green), channelValue(blue));
  return true;
}
}  // namespace

String color2str(Color c) {
  return "RGB:" + channels(c);
}

Color str2color(const String& text) {
  const Color yellow(0xFFFF00u);
  std::vector<String> fields = Split(text, ":");
  if (fields.size() < 2) return yellow;
  Color c;
  if (!readChannels(fields[1], c)) return yellow;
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

void string2bColorInto(std::string_view text, Ref<bColor>& slot) {
  if (sameText(text, "NIL")) {
    slot = nullptr;
    return;
  }
  Color c;
  if (!readChannels(text, c)) c = Color();
  if (slot && slot.shared().use_count() == 1)
    slot->c = c;
  else
    slot = make<bColor>(c);
}

}  // namespace generalUtils
