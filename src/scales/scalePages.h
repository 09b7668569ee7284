#pragma once
// Start-up of the scale pages: registers the makers of the three scale kinds with the page factory.

namespace scalePages {
void init();
}  // namespace scalePages
