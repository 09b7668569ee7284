#pragma once
// The diagram floor's wiring: registers the maker of the diagram kind with the page factory and the
// diagram toolbar's buttons with the shared rows, and tells the centre tool where a link is aimed at.

namespace diagramPages {
void wire();
// The part of the wiring that the pages need, without the toolbar's buttons: the diagram kind and the centre
// tool's aim.
void lendPages();
}  // namespace diagramPages
