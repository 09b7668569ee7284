#include "dialogs/choiceRows.h"

#include <cmath>

#include "canvas/btnGroup.h"
#include "dialogs/dialogControler.h"
#include "foundation/generalUtils.h"
#include "foundation/mathAndGraphics.h"
#include "graphics/bGraphics.h"
#include "menus/resultListBox.h"
#include "study/document/globTROV.h"

namespace choiceRows {

Ref<resultListBox> addList(const Ref<dialogControler>& dialog, Integer width, Integer rowHeight,
                           bool trailing, Integer left, Integer top) {
  Ref<resultListBox> list =
      resultListBox::create(dialog, width, rowHeight, rowHeight, 18, "", "", trailing, trailing);
  list->littleBorderPlease = true;
  list->bgCol = mathAndGraphics::HSB(102, 12, 100);
  auto group = make<btnGroup>(0, 0, 1, 1);
  group->setMarges(left, top);
  group->addMatrix(list);
  dialog->add(group);
  return list;
}

Integer prepare(const Ref<bGraphics>& view, Integer rowHeight) {
  view->setForeColor(Color(0));
  view->setTextFont(generalUtils::theFontSystem);
  view->setTextSize(16);
  view->setBold(false);
  view->setItalic(false);
  view->setUnderline(false);
  return Integer(std::trunc((rowHeight - view->textHeight()) / 2.0) + view->textAscent());
}

void hilite(const Ref<bGraphics>& view, double x, double y, Integer rowHeight) {
  view->setForeColor(globTROV::HilitePanelColor);
  view->fillRect(x, y, view->width(), rowHeight, 0, false);
}

}  // namespace choiceRows
