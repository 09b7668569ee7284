/*
 * Answers a style name with the one shared instance of its class. Each of the three getters passes
 * its own cache and its own table of names to a common lookup, which searches the table first,
 * then the cache, and makes and stores an instance only when the name is known but not yet cached.
 * The getter then casts the stored Object back to its own style type.
 */
#include "diagram/shapes/globTopoStyle.h"

#include "diagram/shapes/trovArrowStyle.h"
#include "diagram/shapes/trovBulleBoxStyle.h"
#include "diagram/shapes/trovDecisionBoxStyle.h"
#include "diagram/shapes/trovFlowerBoxStyle.h"
#include "diagram/shapes/trovLinkStyle.h"
#include "diagram/shapes/trovNormalBoxStyle.h"
#include "diagram/shapes/trovOvalBoxStyle.h"
#include "platform/Strings.h"

namespace globTopoStyle {

namespace {

template <class T>
struct topoStyleRow {
  // A row holds a function rather than a style, so filling the tables builds nothing; a style
  // exists only once its name is asked for.
  const char* name;
  Ref<T> (*make)();
};

// Box rows need this maker because Constructor sets the margins and the minimum text width; the
// link and arrow rows use topoStyleMakePlain, which makes no such call.
template <class T, class C>
Ref<T> topoStyleMakeBox() {
  Ref<T> style = make<C>();
  style->Constructor();
  return style;
}

template <class T, class C>
Ref<T> topoStyleMakePlain() {
  return make<C>();
}

// The first row whose name equals decides the class; a found instance is kept under the name as given.
// A name no row answers to ("none", the head of most link ends, asked at each copy) is never kept, so it
// is answered without searching the cache.
template <class T, size_t N>
Ref<Object> topoStyleGet(Ref<Dictionary>& cache, const topoStyleRow<T> (&rows)[N], const String& name) {
  if (!cache) cache = make<Dictionary>();
  const topoStyleRow<T>* row = nullptr;
  for (const topoStyleRow<T>& r : rows)
    if (sameText(name, r.name)) {
      row = &r;
      break;
    }
  if (!row) return nullptr;
  Ref<Object> found = cache->Lookup(name, Variant()).objectValue();
  if (found) return found;
  Ref<T> style = row->make();
  // trovArrowStyle does not derive from Object; its concrete classes derive from both. The cast
  // therefore crosses from one base to the other, and getArrowStyle crosses back.
  Ref<Object> kept = cast<Object>(style);
  cache->setValue(name, kept);
  return kept;
}

const topoStyleRow<trovBoxStyle> topoBoxRows[] = {
    {"rect", topoStyleMakeBox<trovBoxStyle, trovNormalBoxStyle>},
    {"decision", topoStyleMakeBox<trovBoxStyle, trovDecisionBoxStyle>},
    {"flower", topoStyleMakeBox<trovBoxStyle, trovFlowerBoxStyle>},
    {"rounded", topoStyleMakeBox<trovBoxStyle, trovRoundRectBoxStyle>},
    {"ellipse", topoStyleMakeBox<trovBoxStyle, trovOvalBoxStyle>},
    {"underline", topoStyleMakeBox<trovBoxStyle, trovUnderlineBoxStyle>},
    {"bulle", topoStyleMakeBox<trovBoxStyle, trovBulleBoxStyle>},
};

const topoStyleRow<trovLinkStyle> topoLinkRows[] = {
    {"straight", topoStyleMakePlain<trovLinkStyle, trovLinkStraight>},
    {"ortho", topoStyleMakePlain<trovLinkStyle, trovLinkOrtho>},
    {"curve", topoStyleMakePlain<trovLinkStyle, trovLinkCurve>},
};

const topoStyleRow<trovArrowStyle> topoArrowRows[] = {
    {"std", topoStyleMakePlain<trovArrowStyle, trovArrowStd>},
    {"circle", topoStyleMakePlain<trovArrowStyle, trovArrowCircle>},
    {"rhombus", topoStyleMakePlain<trovArrowStyle, trovArrowRhombus>},
};

}  // namespace

Ref<trovBoxStyle> getBoxStyle(const String& name) {
  return cast<trovBoxStyle>(topoStyleGet(allBoxStyles, topoBoxRows, name));
}

Ref<trovLinkStyle> getLinkStyle(const String& name) {
  return cast<trovLinkStyle>(topoStyleGet(allLinkStyles, topoLinkRows, name));
}

Ref<trovArrowStyle> getArrowStyle(const String& name) {
  return cast<trovArrowStyle>(topoStyleGet(allArrowStyles, topoArrowRows, name));
}

}  // namespace globTopoStyle
