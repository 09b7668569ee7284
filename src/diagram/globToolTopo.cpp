/*
 * Makes the diagram tools, keeps them in shared variables and hands out those same objects on
 * request. Asking before init gives nil, so init must run before a caller relies on a tool.
 */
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
  return PRIVtheBoxCreator;
}

Ref<toolLink> theLinkItemCreator() {
  return PRIVtheLinkCreator;
}

Ref<toolBoxItem> theLinkBoxItemCreator() {
  return PRIVtheLinkBoxCreator;
}

void init() {
  PRIVtheLinkCreator = make<toolLink>();
  theTools::registerTool(PRIVtheLinkCreator, "l");
  PRIVtheBoxCreator = make<toolBoxItem>();
  theTools::registerTool(PRIVtheBoxCreator, "-");
  PRIVtheLinkBoxCreator = make<toolBoxItem>();
  // The two box tools are of one class; this flag is what sets them apart here.
  PRIVtheLinkBoxCreator->withAutomaticLink = true;
  theTools::registerTool(PRIVtheLinkBoxCreator, "-");
  // Takes the reference now, so the link tool must already be made; the function below reads the
  // variable when called.
  trovBoxStyle::theLinkTool = Ref<uiSprite>(PRIVtheLinkCreator);
  // The page keeps the link tool's target marks only while that tool is current.
  trovTopoView::theLinkTool = [] { return Ref<uiSprite>(PRIVtheLinkCreator); };
}

}  // namespace globToolTopo
