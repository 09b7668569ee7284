/*
 * Lays out a dialog's column of big choice buttons and the lists that go with it, and gives list
 * rows a common text setting and highlight. Buttons and lists are placed from the same dialog
 * margins, so those must be set before these functions run. When drawing a row, hilite changes the
 * drawing colour and prepare sets it to Color(0), so the highlight goes first.
 */
#include "dialogs/choiceRows.h"

#include <cmath>

#include "canvas/btnGroup.h"
#include "dialogs/btnBigCHoice.h"
#include "dialogs/dialogControler.h"
#include "foundation/generalUtils.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/textStyle.h"
#include "graphics/bGraphics.h"
#include "graphics/textMetrics.h"
#include "menus/resultListBox.h"
#include "study/document/globTROV.h"

namespace choiceRows {

void addBigChoices(const Ref<dialogControler>& dialog, const std::vector<bigChoice>& choices,
                   Integer rowHeight, std::span<Ref<btnBigCHoice>> buttons) {
  auto group = make<btnGroup>(0, 0, 1, 1);
  group->setMarges(dialog->margBorderW, dialog->margBorderTop + dialog->margHeaderH);
  auto style = make<textStyle>();
  const Ref<textMetrics>& title = dialog->infoTitle;
  style->set(generalUtils::theFontSystem, 13, true, false, false, title ? title->tColor : Color(0));
  for (size_t i = 0; i < choices.size(); ++i) {
    const bigChoice& c = choices[i];
    const Integer code = Integer(i) + 1;
    auto button = make<btnBigCHoice>(dialog, code, "big", c.picture, dialog->margInfoW, rowHeight);
    button->constructTexts(generalUtils::MU(c.line1), generalUtils::MU(c.line2), style);
    // Codes start at 1 and serve as the index, so slot 0 is left untouched. Three choices need a
    // span of four; with a shorter one the button still joins the group but is not handed back.
    if (size_t(code) < buttons.size()) buttons[size_t(code)] = button;
    group->addButton(button, true);
    group->newLine(0);
  }
  dialog->add(group);
}

Ref<resultListBox> addListBesideChoices(const Ref<dialogControler>& dialog, Integer rowHeight,
                                        bool trailing) {
  // Half a border separates the list from the buttons: border 15 and info width 200 give 222.5,
  // cut to 222. The top is the one addBigChoices uses, so both start level.
  const Integer left = Integer(dialog->margBorderW + dialog->margInfoW + dialog->margBorderW / 2.0);
  return addList(dialog, dialog->centreWidth, rowHeight, trailing, left,
                 dialog->margBorderTop + dialog->margHeaderH);
}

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
  // The baseline's offset from the row's top, with the text centred: row height 25, text height 20
  // and ascent 15 give 2 + 15 = 17. The font and size must be set first, as the measurements
  // depend on them.
  return Integer(std::trunc((rowHeight - view->textHeight()) / 2.0) + view->textAscent());
}

void hilite(const Ref<bGraphics>& view, double x, double y, Integer rowHeight) {
  view->setForeColor(globTROV::HilitePanelColor);
  view->fillRect(x, y, view->width(), rowHeight, 0, false);
}

}  // namespace choiceRows
