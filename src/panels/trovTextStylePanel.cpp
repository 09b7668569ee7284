/*
 * Lays out the text controls and moves values both ways between them and the style. updatePanel
 * turns the host's working style into txStyle and pgStyle and shows these in the controls;
 * actionGrabChanges does the reverse for the one control that reports, putting a single key into
 * the emptied bag for the inherited actionApply. The menus must exist before the fields, which are
 * given them at creation. The font menu gets its entries from initMenuFont, not from
 * ConstructMenus.
 */
#include "panels/trovTextStylePanel.h"

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "editing/uiFieldWithMenu.h"
#include "foundation/bColor.h"
#include "foundation/generalUtils.h"
#include "foundation/someParams.h"
#include "foundation/textStyle.h"
#include "foundation/textUtils.h"
#include "foundation/trace.h"
#include "framework/objects/qelObject.h"
#include "menus/btnColor.h"
#include "menus/menuAnchor.h"
#include "panels/trovStylePanel.h"
#include "platform/FontList.h"
#include "platform/Strings.h"
#include "platform/Wait.h"
#include "study/document/globTROV.h"
#include "text/paragStyle.h"
#include "text/textUtils_parag.h"
#include "tools/buttons/btn3choices.h"
#include "tools/buttons/btnLoneToggle.h"

namespace {
Ref<someParams> textPanelFieldLook() {
  return make<someParams>(std::initializer_list<Variant>{"font", generalUtils::theFontSystem, "size",
                                                         Integer(11), "align", Integer(3)});
}

// Label, value.
const char* const kTextPanelSizes[][2] = {{"  8 pt", "8"}, {"  9 pt", "9"}, {"10 pt", "10"}, {"11 pt", "11"},
                                          {"12 pt", "12"}, {"14 pt", "14"}, {"16 pt", "16"}, {"18 pt", "18"},
                                          {"21 pt", "21"}, {"24 pt", "24"}, {"32 pt", "32"}, {"48 pt", "48"},
                                          {"54 pt", "54"}, {"72 pt", "72"}};
const char* const kTextPanelSpaces[][2] = {{"  0 pt", "0"}, {"  1 pt", "1"}, {"  3 pt", "3"},
                                           {"  6 pt", "6"}, {"12 pt", "12"}, {"18 pt", "18"},
                                           {"24 pt", "24"}, {"36 pt", "36"}, {"48 pt", "48"}};
}  // namespace

void trovTextStylePanel::ConstructMenus() {
  menuFont = make<menuAnchor>(nullptr);
  menuSize = make<menuAnchor>(nullptr);
  menuSpace = make<menuAnchor>(nullptr);
  menuSize->addStart(nullptr, true);
  for (const auto& item : kTextPanelSizes) menuSize->addSimple(String(item[0]), String(item[1]));
  menuSpace->addStart(nullptr, true);
  for (const auto& item : kTextPanelSpaces) menuSpace->addSimple(String(item[0]), String(item[1]));
}

void trovTextStylePanel::initMenuFont() {
  if (!menuFont) return;
  menuFont->addStart(nullptr, true);
  const Integer count = FontList::FontCount();
  for (Integer i = 0; i < count; ++i) {
    const String family = FontList::Font(i);
    menuFont->addSimple(family, family);
    Wait::backgroundYield();
  }
}

void trovTextStylePanel::ConstructPanel() {
  pgStyle = make<paragStyle>();
  txStyle = make<textStyle>();
  txStyle->set("Verdana", 14, false, false, false, Color(0x000000));
  fuzzyStyle = make<someParams>();
  ConstructMenus();

  Ref<trovTextStylePanel> me = selfRef(this);
  const Integer g = margeX;
  // With a margeX of 4 this is 36.75 + 4, cut to 40; R below is then 146, and the right-hand
  // fields start at 146 - 40 = 106.
  const Integer w = Integer(1.75 * 21 + g);
  btnTColor = make<btnColor>(me, 20, nullptr, 210);
  fieldFont = uiFieldWithMenu::create(me, textPanelFieldLook(), 3 * g + 85, 20, 0, menuFont, nullptr);
  fieldFont->dontEdit_uiFieldWithMenu = true;
  fieldSize = uiFieldWithMenu::create(me, textPanelFieldLook(), w, 20, 3, menuSize, nullptr);
  globTROV::setInfoPic(fieldSize, "sic textsize");
  const char* const dxPictures[] = {"sic dxLeft", "sic dxRight", "sic dxFirst"};
  const char* const dyPictures[] = {"sic dyTop", "sic dyBottom", "sic interline"};
  for (size_t i = 0; i < 3; ++i) {
    fieldDX[i] = uiFieldWithMenu::create(me, textPanelFieldLook(), w, 20, 3, menuSpace, nullptr);
    globTROV::setInfoPic(fieldDX[i], dxPictures[i]);
  }
  for (size_t i = 0; i < 3; ++i) {
    fieldDY[i] = uiFieldWithMenu::create(me, textPanelFieldLook(), w, 20, 3, menuSpace, nullptr);
    globTROV::setInfoPic(fieldDY[i], dyPictures[i]);
  }
  btn3aligns = make<btnLeftCenterRight>(me);
  btnNOQUEST = make<btnLoneToggle>(me, "sic dontquestion", 22, 20, nullptr, String());

  const Integer c = 21 + g;
  const Integer R = 5 * g + 126;
  const Integer xR = R - w;
  addButton(btnTColor, true);
  addField(fieldFont);
  addButton(btnNOQUEST, true);
  newLine(0);
  // Kept so that, once size and line spacing are placed on the left, the layout can climb back and
  // fill the right-hand side beside them with the alignment button and the first-line indent.
  const Integer yB = renduY;
  renduX = c;
  addField(fieldSize);
  newLine(0);
  renduX = c;
  addField(fieldDY[2]);
  newLine(0);
  renduY = yB - 5;
  renduX = R - btn3aligns->width + 4;
  addButton(btn3aligns, true);
  newLine(0);
  renduY -= 2;
  renduX = xR;
  addField(fieldDX[2]);
  newLine(0);
  renduX = c;
  addField(fieldDX[0]);
  renduX = xR;
  addField(fieldDY[0]);
  newLine(0);
  renduX = c;
  addField(fieldDX[1]);
  renduX = xR;
  addField(fieldDY[1]);
  newLine(0);
  addNiceUnderline();
  // This list is more than the Tab order: updatePanel enables and disables the fields by walking
  // it, so a field missing from it would keep its state whatever the selection.
  tabNavig = {fieldFont, fieldSize, fieldDX[0], fieldDX[2], fieldDX[1], fieldDY[0], fieldDY[2], fieldDY[1]};
}

void trovTextStylePanel::updatePanel(const Ref<uiEvent>& ev) {
  Ref<trovStylePanel> panel = host();
  Ref<qelObject> object = panel ? panel->workingObject : nullptr;
  // The question toggle depends on the working object and not on the style, so it is set before
  // the return below and can be live while the text controls are off.
  btnNOQUEST->inactif = !object;
  if (object) btnNOQUEST->state = object->dontQuestion ? 1 : 0;

  Ref<someParams> style = panel ? panel->workingStyle : nullptr;
  // The key dxLeft serves as the sign that the style carries text settings: without it the text
  // controls are switched off and keep the values last shown.
  const bool active = style && style->itHas("dxLeft");
  for (const Ref<uiField>& f : tabNavig) setFieldActive(ev, f, active);
  btn3aligns->inactif = !active;
  btnTColor->inactif = !active;
  if (!active) return;
  Ref<uiCanvas> canvas = ev ? ev->stage.lock() : nullptr;
  // A menu being shown keeps every field as it is.
  if (canvas && canvas->thePopup) return;

  textUtils::someParams2textStyle(style, nullptr, nullptr, txStyle);
  textUtils::someParams2paragStyle(style, nullptr, nullptr, pgStyle);
  if (fieldFont->text() != txStyle->tFont) fieldFont->forceData(ev, txStyle->tFont, false);
  showUnlessEdited(ev, fieldSize, Str(txStyle->tSize));
  const double dx[] = {pgStyle->dxLeft, pgStyle->dxRight, pgStyle->dxFirst};
  const double dy[] = {pgStyle->dyBefore, pgStyle->dyAfter, pgStyle->dyLine};
  for (size_t i = 0; i < 3; ++i) {
    // Display allows a wider range than typing: a spacing of 200 is shown as 200, while a typed
    // 200 is cut to spaceLimit, 60.
    showUnlessEdited(ev, fieldDX[i], Str(clampedWhole(dx[i], -999, 999)));
    showUnlessEdited(ev, fieldDY[i], Str(clampedWhole(dy[i], -999, 999)));
  }
  Integer a = pgStyle->align;
  // align counts from 1 and rendu from 0: an align of 3 checks the third choice and sets rendu to
  // 2, while 0 or 7 is shown as the first choice. actionGrabChanges adds the 1 back.
  if (a < 1 || a > 3) a = 1;
  btn3aligns->checked = {a == 1, a == 2, a == 3};
  btn3aligns->rendu = a - 1;
  btnTColor->curColor = make<bColor>(txStyle->tColor);
}

void trovTextStylePanel::actionGrabChanges(const Ref<uiEvent>&, const Ref<uiSprite>& sender) {
  Ref<someParams> bag = freshBag();
  // The two arrays run in parallel and must keep the same order: fieldDY[1] is entry 4 and so
  // writes dyAfter.
  const Ref<uiSprite> spacing[] = {fieldDX[0], fieldDX[1], fieldDX[2], fieldDY[0], fieldDY[1], fieldDY[2]};
  const char* const spacingKeys[] = {"dxLeft", "dxRight", "dxFirst", "dyBefore", "dyAfter", "dyLine"};
  if (sender == fieldFont) {
    bag->setValue("font", Variant(fieldFont->text()));
  } else if (sender == fieldSize) {
    // A typed 200 becomes 120; a text with no leading number reads as 0 and becomes 4.
    bag->setValue("size", Variant(clampedWhole(leadingNumber(fieldSize), sizeMin, sizeMax)));
  } else if (sender == btn3aligns) {
    bag->setValue("align", Variant(Integer(btn3aligns->rendu + 1)));
  } else if (sender == btnNOQUEST) {
    bag->setValue("dontQuestion", Variant(btnNOQUEST->state == 1));
  } else if (sender == btnTColor) {
    // With no colour the bag stays empty, and actionApply then does nothing.
    if (btnTColor->curColor) bag->setValue("color", Variant(Ref<Object>(btnTColor->curColor)));
  } else {
    for (size_t i = 0; i < 6; ++i)
      if (sender == spacing[i]) {
        // A text without a leading number gives 0, which is within the limits here, and -75 gives
        // -60.
        bag->setValue(spacingKeys[i],
                      Variant(clampedWhole(leadingNumber(cast<uiField>(sender)), -spaceLimit, spaceLimit)));
        return;
      }
    trace::put("trovTextStylePanel: a report from an unknown control");
  }
}
