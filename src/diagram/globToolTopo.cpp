#include "diagram/globToolTopo.h"

#include "canvas/btnTool.h"
#include "canvas/theTools.h"
#include "diagram/shapes/trovBoxStyle.h"
#include "diagram/toolBoxItem.h"
#include "diagram/toolLink.h"
#include "diagram/trovTopoView.h"
#include "foundation/generalUtils.h"
#include "study/document/globTROV.h"
#include "tools/qelToolUtils.h"

namespace globToolTopo {

Ref<toolBoxItem> theBoxItemCreator() {
  if (!PRIVtheBoxCreator) {
    PRIVtheBoxCreator = make<toolBoxItem>();
    theTools::registerTool(PRIVtheBoxCreator, "-");
  }
  return PRIVtheBoxCreator;
}

Ref<toolLink> theLinkItemCreator() {
  if (!PRIVtheLinkCreator) {
    PRIVtheLinkCreator = make<toolLink>();
    theTools::registerTool(PRIVtheLinkCreator, "l");
  }
  return PRIVtheLinkCreator;
}

Ref<toolBoxItem> theLinkBoxItemCreator() {
  if (!PRIVtheLinkBoxCreator) {
    PRIVtheLinkBoxCreator = make<toolBoxItem>();
    PRIVtheLinkBoxCreator->withAutomaticLink = true;
    theTools::registerTool(PRIVtheLinkBoxCreator, "-");
  }
  return PRIVtheLinkBoxCreator;
}

void init() {
  trovBoxStyle::theLinkTool = Ref<uiSprite>(theLinkItemCreator());
  // The page keeps the link tool's target marks only while that tool is current.
  trovTopoView::theLinkTool = [] { return Ref<uiSprite>(theLinkItemCreator()); };
}

}  // namespace globToolTopo
