#pragma once
// Hyperlinks in texts: the colours of a link at rest, under the pointer and pressed, and the page links
// gathered while pages are cloned.

#include <vector>

#include "platform/Color.h"

namespace Hyper {
inline Color hyperlinkDownColor = RGB(255, 255, 68);
inline Color hyperlinkNormalColor = RGB(68, 68, 255);
inline Color hyperlinkOverColor = RGB(153, 153, 255);
inline std::vector<Ref<Object>> linkClones;

// Start-up; the link types come with the links in texts.
void initHyper();
}  // namespace Hyper
