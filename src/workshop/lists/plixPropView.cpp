/*
 * Reuses the character page for props, with its own group key, six card labels and separate shared
 * template list.
 */
#include "workshop/lists/plixPropView.h"

#include "study/pages/globTemplates.h"

Ref<plixPropView> plixPropView::create(const Ref<ddID>& id) {
  return createInGroup<plixPropView>(id, "zon3c");
}

void plixPropView::initTemplate() {
  takeTemplate(globTemplates::propView, {"z3newlb", "z3 desc", "z3 pho", "z3 hist", "z3 carpar", "z3 rol"});
}
