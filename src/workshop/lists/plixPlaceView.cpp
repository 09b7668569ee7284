/*
 * Opens the place list in its group and gives the inherited page a card template of seven fields.
 */
#include "workshop/lists/plixPlaceView.h"

#include "study/pages/globTemplates.h"

Ref<plixPlaceView> plixPlaceView::create(const Ref<ddID>& id) {
  return createInGroup<plixPlaceView>(id, "zon3b");
}

void plixPlaceView::initTemplate() {
  takeTemplate(globTemplates::placeView,
               {"z3newlb", "z3 sitgeo", "z3 desc", "z3 pho", "z3 atmos", "z3 carpar", "z3 rol"});
}
