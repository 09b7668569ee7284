/*
 * Ties three page kind codes to functions that make their views, and puts the item tool behind the
 * "flag+" button.
 */
#include "scales/scalePages.h"

#include "canvas/btnTool.h"
#include "foundation/generalUtils.h"
#include "scales/toolScaleItem.h"
#include "scales/trovNumericView.h"
#include "scales/trovSegmentView.h"
#include "scales/trovTimeView.h"
#include "study/document/globTROV.h"
#include "tools/qelToolUtils.h"

namespace scalePages {

namespace {
template <class Page>
globTROV::TROVviewMaker maker() {
  // Only the id reaches create; the two class ids and the string are ignored.
  return [](const Ref<ddID>& id, const Ref<pClassID>&, const Ref<pClassID>&, const String&) {
    return Ref<trovView>(Page::create(id));
  };
}
}  // namespace

void wire() {
  globTROV::registerTROVviewKind("dlSN", maker<trovNumericView>());
  globTROV::registerTROVviewKind("dlSH", maker<trovTimeView>());
  globTROV::registerTROVviewKind("dlSZ", maker<trovSegmentView>());
  // The scale toolbars' "flag+" asks for the item tool when a toolbar is made.
  globTROV::registerSharedButton("flag+", [](const Ref<rollOverDisplayAble>& rollOver) -> Ref<uiSprite> {
    // The tool is looked up when a button is made, not when wire() runs, so wire() may come before
    // initScaleItemTool().
    return qelToolUtils::newBtnForTool("ico ADDFLAG", globScale::theScaleItemCreator(), rollOver,
                                       generalUtils::MU("ro +item"));
  });
}

}  // namespace scalePages
