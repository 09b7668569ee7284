#pragma once
// The scale floor's wiring: registers the makers of the three scale kinds with the page factory.

namespace scalePages {
void wire();
}  // namespace scalePages
