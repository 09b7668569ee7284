#pragma once
// Small interface pictures of the tests' own for the picture glyphs, registered in the picture library,
// and a glyph table built afresh from them.

#include <initializer_list>

#include "foundation/bBitmap.h"
#include "foundation/generalUtils.h"
#include "graphics/lowASCII.h"
#include "platform/Dictionary.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/Strings.h"

inline constexpr Color kGlyphInk{0xCC0000};

// Puts the interface picture library and the glyph table back as they were, whatever the test did.
class GlyphLibraryGuard {
 public:
  GlyphLibraryGuard()
      : library_(generalUtils::appLibrary), init_(lowASCII::lowASCIIinit), table_(lowASCII::lowASCIItable) {}
  ~GlyphLibraryGuard() {
    generalUtils::appLibrary = library_;
    lowASCII::lowASCIIinit = init_;
    lowASCII::lowASCIItable = table_;
  }
  GlyphLibraryGuard(const GlyphLibraryGuard&) = delete;
  GlyphLibraryGuard& operator=(const GlyphLibraryGuard&) = delete;

 private:
  Ref<Dictionary> library_;
  bool init_;
  decltype(lowASCII::lowASCIItable) table_;
};

// A solid w x h picture of the glyph colour.
inline Ref<Picture> glyphPicture(Integer w, Integer h) {
  Ref<Picture> p = Picture::create(w, h, 32);
  p->Graphics()->setForeColor(kGlyphInk);
  p->Graphics()->FillRect(0, 0, w, h);
  return p;
}

inline void registerPicture(const String& key, const Ref<Picture>& pic) {
  if (!generalUtils::appLibrary) generalUtils::appLibrary = make<Dictionary>();
  auto entry = make<bBitmap>();
  entry->pic = pic;
  generalUtils::appLibrary->setValue(key, entry);
}

// The sizes of a glyph's pictures, each size s made s wide and s + 2 high.
inline void registerGlyph(const String& name, std::initializer_list<Integer> sizes) {
  for (Integer s : sizes) registerPicture("i " + name + " " + Str(s), glyphPicture(s, s + 2));
}

// Every named glyph in all five sizes, and the table built again from them.
inline void freshGlyphTable() {
  generalUtils::appLibrary = make<Dictionary>();
  for (const char* name : {"goVIEW", "goFILE", "goWEB", "goHELP", "folder", "pageRC", "pageQA", "pageDG",
                           "pageTL", "chk0", "chk1"})
    registerGlyph(name, {10, 12, 14, 18, 24});
  lowASCII::lowASCIIinit = false;
  lowASCII::lowASCIItable.assign(32, nullptr);
}

// The first platform text size whose ascent lies in [low, high], or 0.
inline Integer textSizeWithAscent(Integer low, Integer high) {
  Ref<Graphics> g = Picture::create(4, 4, 24)->Graphics();
  for (Integer size = 1; size <= 120; ++size) {
    g->setTextSize(size);
    if (g->TextAscent() >= low && g->TextAscent() <= high) return size;
  }
  return 0;
}
