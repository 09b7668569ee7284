#include "text/textUtils_parag.h"

#include <array>

namespace textUtils {

namespace {
// The nine paragraph keys, hashed once: the seven measures and the alignment, the name and the page feed.
const std::array<Dictionary::HashedKey, 9>& hashedParagKeys() {
  using Key = Dictionary::HashedKey;
  static const std::array<Key, 9> keys = [] {
    const auto& six = sixParagStyleTag();
    return std::array<Key, 9>{Key(Variant(six[0])), Key(Variant(six[1])), Key(Variant(six[2])),
                              Key(Variant(six[3])), Key(Variant(six[4])), Key(Variant(six[5])),
                              Key(Variant(six[6])), Key(Variant("name")), Key(Variant("pageFeed"))};
  }();
  return keys;
}

// The nine paragraph keys a bag holds, read with their types.
struct ParagValues {
  bool flag[9] = {};
  Integer number[7] = {};
  String name;
  bool pageFeed = false;

  explicit ParagValues(const someParams& bag) {
    const auto& keys = hashedParagKeys();
    for (size_t i = 0; i < 7; ++i) {
      const Variant* v = bag.valueIfAny(keys[i]);
      if (!v) continue;
      flag[i] = true;
      // A fractional measure is made whole toward zero, as every Double given as an Integer.
      number[i] = v->integerValue();
    }
    if (const Variant* v = bag.valueIfAny(keys[7])) flag[7] = true, name = v->stringValue();
    if (const Variant* v = bag.valueIfAny(keys[8])) flag[8] = true, pageFeed = v->booleanValue();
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
  for (const Dictionary::HashedKey& key : hashedParagKeys())
    if (bag.HasKey(key)) return true;
  return false;
}

Ref<paragStyle> getDefaultParagStyle() {
  if (!PRIVparagStyle) PRIVparagStyle = make<paragStyle>();
  return PRIVparagStyle;
}

Ref<paragStyle> someParams2paragStyle(const Ref<someParams>& values, const Ref<someParams>& restrictions,
                                      const Ref<paragStyle>& base, const Ref<paragStyle>& target) {
  auto limit = [](const someParams* r, ParagValues& v) {
    if (!r) return;
    const auto& keys = hashedParagKeys();
    for (size_t i = 0; i < 7; ++i)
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
