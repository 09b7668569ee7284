#include "diagram/diagramPages.h"

#include "canvas/btnTool.h"
#include "diagram/globToolTopo.h"
#include "diagram/toolBoxItem.h"
#include "diagram/toolLink.h"
#include "diagram/trovLink.h"
#include "diagram/trovTopoView.h"
#include "foundation/generalUtils.h"
#include "study/document/globTROV.h"
#include "tools/qelToolUtils.h"
#include "tools/toolCenter.h"

namespace diagramPages {

void lendPages() {
  globTROV::registerTROVviewKind(
      "dlDG", [](const Ref<ddID>& id, const Ref<pClassID>&, const Ref<pClassID>&, const String&) {
        return Ref<trovView>(trovTopoView::create(id));
      });
  // The centre tool aims at the far end of a clicked link, not at the middle of its bounds.
  toolCenter::linkFarEnd = [](const Ref<qelObject>& object, const Ref<bPoint>& from) -> Ref<bPoint> {
    Ref<trovLink> link = cast<trovLink>(object);
    return link ? link->centeringOntoWhat(from, false) : nullptr;
  };
}

void wire() {
  lendPages();
  // The diagram toolbar's buttons "link+", "box+" and "linkbox+" ask for their tools when a toolbar is made.
  struct Button {
    const char* code;
    const char* picture;
    const char* tip;
    Ref<uiSprite> (*tool)();
  };
  static const Button buttons[] = {
      {"link+", "mode ADDLNK", "ro +link", [] { return Ref<uiSprite>(globToolTopo::theLinkItemCreator()); }},
      {"box+", "ico ADDBOX", "ro +box", [] { return Ref<uiSprite>(globToolTopo::theBoxItemCreator()); }},
      {"linkbox+", "ico ADDLINKBOX", "ro +boxlink",
       [] { return Ref<uiSprite>(globToolTopo::theLinkBoxItemCreator()); }},
  };
  for (const Button& b : buttons)
    globTROV::registerSharedButton(b.code, [b](const Ref<rollOverDisplayAble>& rollOver) -> Ref<uiSprite> {
      return qelToolUtils::newBtnForTool(b.picture, b.tool(), rollOver, generalUtils::MU(b.tip));
    });
}

}  // namespace diagramPages
