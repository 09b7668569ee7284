#pragma once
// Start-up of the diagram pages: registers the maker of the diagram kind with the page factory, and tells
// the centre tool where a link is aimed at.

namespace diagramPages {
void init();
}  // namespace diagramPages
