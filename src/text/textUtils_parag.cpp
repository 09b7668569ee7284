#include "text/textUtils_parag.h"

namespace textUtils {

namespace {
// The nine paragraph keys a bag holds, read with their types.
struct ParagValues {
  bool flag[9] = {};
  Integer number[7] = {};
  String name;
  bool pageFeed = false;

  explicit ParagValues(const someParams& bag) {
    const std::vector<String>& keys = sixParagStyleTag();
    for (size_t i = 0; i < keys.size(); ++i) {
      if (!bag.HasKey(keys[i])) continue;
      flag[i] = true;
      // A fractional measure is made whole toward zero, as every Double given as an Integer.
      number[i] = bag.Value(keys[i]).integerValue();
    }
    if ((flag[7] = bag.HasKey("name"))) name = bag.Value("name").stringValue();
    if ((flag[8] = bag.HasKey("pageFeed"))) pageFeed = bag.Value("pageFeed").booleanValue();
  }
  bool any() const {
    for (bool f : flag)
      if (f) return true;
    return false;
  }
  void writeInto(paragStyle& s) const {
    double* measures[6] = {&s.dxFirst, &s.dxLeft, &s.dxRight, &s.dyBefore, &s.dyAfter, &s.dyLine};
    for (int i = 0; i < 6; ++i)
      if (flag[i]) *measures[i] = double(number[i]);
    if (flag[6]) s.align = number[6];
    if (flag[7]) s.name = name;
    if (flag[8]) s.pageFeed = pageFeed;
  }
};
}  // namespace

bool holdsParagKeys(const someParams& bag) {
  // Presence only, no value read, as for the text keys.
  for (const String& key : sixParagStyleTag())
    if (bag.HasKey(key)) return true;
  return bag.HasKey("name") || bag.HasKey("pageFeed");
}

Ref<paragStyle> getDefaultParagStyle() {
  if (!PRIVparagStyle) PRIVparagStyle = make<paragStyle>();
  return PRIVparagStyle;
}

Ref<paragStyle> someParams2paragStyle(const Ref<someParams>& values, const Ref<someParams>& restrictions,
                                      const Ref<paragStyle>& base, const Ref<paragStyle>& target) {
  auto limit = [](const someParams* r, ParagValues& v) {
    if (!r) return;
    const std::vector<String>& keys = sixParagStyleTag();
    for (size_t i = 0; i < keys.size(); ++i)
      if (r->HasKey(keys[i])) v.flag[i] = false;
  };
  return bagOntoStyle<paragStyle, ParagValues>(values, restrictions, base, target, getDefaultParagStyle(),
                                               limit);
}

Ref<paragStyle> someIntoStyle(const Ref<someParams>& params, const Ref<paragStyle>& base, bool nilIfNothing) {
  return bagIntoStyle<paragStyle, ParagValues>(params, base, nilIfNothing, getDefaultParagStyle(),
                                               "defaultParagStyle");
}

}  // namespace textUtils
