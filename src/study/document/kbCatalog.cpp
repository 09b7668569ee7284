/*
 * Reads and extends three parallel lists; each reader checks the index against the list it reads
 * itself, so lists of unequal length give an empty name or a grey square, not an access out of
 * range.
 */
#include "study/document/kbCatalog.h"

#include <algorithm>

#include "platform/Graphics.h"

Integer kbCatalog::uBound() const {
  return Integer(kbTAG.size()) - 1;
}

String kbCatalog::nameAT(Integer index) const {
  if (index < 0 || size_t(index) >= kbNAME.size()) return String();
  return kbNAME[size_t(index)];
}

Ref<Picture> kbCatalog::picture(Integer index, Integer size) const {
  // A size of 0 or less is raised to 1, so the picture asked for has at least one pixel each way.
  const Integer side = std::max(1, size);
  Ref<Picture> pic = Picture::create(side, side, 32);
  if (!pic) return nullptr;
  Ref<Graphics> g = pic->Graphics();
  const bool known = index >= 0 && size_t(index) < kbCOLOR.size();
  g->setForeColor(known ? kbCOLOR[size_t(index)] : Color(0x999999));
  g->FillRect(0, 0, side, side);
  g->setForeColor(Color(0x000000));
  g->DrawRect(0, 0, side, side);
  return pic;
}

void kbCatalog::addSubject(const String& tag, const String& name, Color colour) {
  kbTAG.push_back(tag);
  kbNAME.push_back(name);
  kbCOLOR.push_back(colour);
}
