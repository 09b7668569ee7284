#pragma once
// Start-up of the diagram pages: registers the maker of the diagram kind with the page factory.

namespace diagramPages {
void init();
}  // namespace diagramPages
