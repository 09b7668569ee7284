#include "study/cards/questContext.h"

#include "editing/uiTextEditor.h"
#include "framework/objects/qelObject.h"
#include "study/pages/trovGroupView.h"
#include "study/pages/trovView.h"

questContext::questContext(const Ref<trovGroupView>& g, const Ref<trovView>& v, const Ref<qelObject>& o,
                           const Ref<uiTextEditor>& e)
    : obj(o), view(v), ed(e), group(g) {}

String questContext::answer() const {
  return ed ? ed->text() : String();
}
