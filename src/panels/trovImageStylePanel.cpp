/*
 * Shows and reports a picture's scaling as two fields, a mode and a value. ConstructMenus fills
 * the menus and codesMode before ConstructPanel makes the fields that use them. updatePanel loads
 * the fields from the host's working object and style, and actionGrabChanges turns a changed field
 * back into a key of the bag. The mode number, 1 to 4, ties these steps together: it indexes
 * codesMode and menusScale and is the value kept under scaleMode.
 */
#include "panels/trovImageStylePanel.h"

#include <cmath>

#include "diagram/trovBox.h"
#include "editing/uiFieldWithMenu.h"
#include "foundation/bPoint.h"
#include "foundation/generalUtils.h"
#include "foundation/someParams.h"
#include "menus/menuAnchor.h"
#include "panels/trovStylePanel.h"
#include "platform/Strings.h"
#include "scales/trovScaleItem.h"
#include "study/document/globTROV.h"

namespace {
// Shown, value.
const char* const kImagePanelPixels[][2] = {
    {"  75 pix", "75"}, {"100 pix", "100"}, {"150 pix", "150"}, {"200 pix", "200"}};
const char* const kImagePanelPercents[][2] = {
    {"125 %", "125"}, {"100 %", "100"}, {"  75 %", "75"}, {"  50 %", "50"}, {"  25 %", "25"}};
const char* const kImagePanelSurfaces[][2] = {
    {"  20 x 20", "400"}, {"  60 x 60", "3600"}, {"100 x 100", "10000"}, {"200 x 200", "40000"}};

// N is taken from the table itself, so a row added to a table reaches its menu with no count to
// keep in step.
template <size_t N>
Ref<menuAnchor> imagePanelMenu(const char* const (&items)[N][2]) {
  auto menu = make<menuAnchor>(nullptr);
  menu->addStart(nullptr, true);
  for (const auto& item : items) menu->addSimple(String(item[0]), String(item[1]));
  return menu;
}

Ref<someParams> imagePanelFieldLook() {
  return make<someParams>(std::initializer_list<Variant>{"font", generalUtils::theFontSystem, "size",
                                                         Integer(11), "align", Integer(3)});
}

// The stored mode-and-scale pair of a box or a scale item; nil for any other object.
Ref<bPoint> imagePanelScaling(const Ref<qelObject>& object) {
  if (Ref<trovBox> box = cast<trovBox>(object)) return box->modeAndScale;
  if (Ref<trovScaleItem> item = cast<trovScaleItem>(object)) return item->modeAndScale;
  return nullptr;
}

// Whole values without a decimal point; a value that is no number shows nothing.
String imagePanelNumber(double v) {
  if (!std::isfinite(v)) return String();
  // 150.0 shows as "150", while 62.5 and whole values from 1e15 up go to Str as doubles.
  if (v == std::floor(v) && std::fabs(v) < 1e15) return Str(Integer(v));
  return Str(v);
}
}  // namespace

void trovImageStylePanel::ConstructMenus() {
  menuMode = make<menuAnchor>(nullptr);
  menuMode->addStart(nullptr, true);
  const char* const shown[] = {"imLarg", "imHaut", "imPCent", "imSurf"};
  const char* const value[] = {"imL", "imH", "imP", "imS"};
  codesMode[0] = String();
  for (size_t i = 0; i < 4; ++i) {
    menuMode->addSimple(generalUtils::MU(shown[i]), generalUtils::MU(value[i]));
    // Shifted by one so that the mode number is the index: "imS" at i = 3 lands in codesMode[4].
    // It is the same text the menu item carries as its value, which lets actionGrabChanges find
    // the mode by comparing texts.
    codesMode[i + 1] = generalUtils::MU(value[i]);
  }
  menusScale[0] = make<menuAnchor>(nullptr);
  menusScale[0]->addStart(nullptr, true);
  menusScale[1] = imagePanelMenu(kImagePanelPixels);
  menusScale[2] = menusScale[1];
  menusScale[3] = imagePanelMenu(kImagePanelPercents);
  menusScale[4] = imagePanelMenu(kImagePanelSurfaces);
}

void trovImageStylePanel::ConstructPanel() {
  ConstructMenus();
  Ref<trovImageStylePanel> me = selfRef(this);
  const Integer b = 21, m = margeX;
  // With a margeX of 4, w5 is 5 * 25 - 4 + 1 = 122 and h is 59 - 3 = 56, which makes the mode
  // field 36 wide and the value field 75.
  const Integer w5 = 5 * (b + m) - m + 1;
  const Integer h = Integer((w5 - m) / 2.0 - 3);
  fieldMode = uiFieldWithMenu::create(me, imagePanelFieldLook(), h - 20, 20, 0, menuMode, nullptr);
  fieldMode->dontEdit_uiFieldWithMenu = true;
  globTROV::setInfoPic(fieldMode, "sic imagesize");
  // The percent menu is only a start; updatePanel swaps in the menu of the current mode.
  fieldScale = uiFieldWithMenu::create(me, imagePanelFieldLook(), h + 19, 20, 8, menusScale[3], nullptr);
  fuzzyStyle = make<someParams>();
  renduX += b + m;
  addField(fieldMode);
  addField(fieldScale);
  newLine(0);
  addNiceUnderline();
}

void trovImageStylePanel::updatePanel(const Ref<uiEvent>& ev) {
  Ref<trovStylePanel> panel = host();
  Ref<qelObject> object = panel ? panel->workingObject : nullptr;
  Ref<bPoint> stored = imagePanelScaling(object);
  const bool active = stored != nullptr;
  setFieldActive(ev, fieldMode, active);
  setFieldActive(ev, fieldScale, active);
  // Past this point panel and stored are both non-null, which the reads below rely on.
  if (!active) return;
  Ref<someParams> style = panel->workingStyle ? panel->workingStyle : make<someParams>();
  Integer mode = 0;
  // itHas leaves the value it found in itis, so itis has to be read before the next itHas call.
  if (style->itHas("scaleMode")) {
    mode = clampedWhole(style->itis.doubleValue(), 1, 4);
    if (fieldMode->text() != codesMode[size_t(mode)])
      fieldMode->forceData(ev, codesMode[size_t(mode)], false);
  } else {
    // Without a mode in the style, the object's own pair still selects the value menu, but the
    // mode field keeps its text.
    mode = clampedWhole(stored->x, 1, 4);
  }
  fieldScale->changeMenuOnTheFly(menusScale[size_t(mode)]);
  if (style->itHas("scaleValue"))
    showUnlessEdited(ev, fieldScale, imagePanelNumber(style->itis.doubleValue()));
}

void trovImageStylePanel::actionGrabChanges(const Ref<uiEvent>&, const Ref<uiSprite>& sender) {
  Ref<someParams> bag = freshBag();
  if (sender == fieldMode) {
    const String shown = fieldMode->text();
    // Starts at 1 so that an empty mode field cannot match the empty slot 0. A text that fits no
    // code leaves the bag without a key.
    for (size_t i = 1; i < codesMode.size(); ++i)
      if (shown == codesMode[i]) {
        bag->setValue("scaleMode", Variant(Integer(i)));
        return;
      }
  } else if (sender == fieldScale) {
    bag->setValue("scaleValue", Variant(leadingNumber(fieldScale)));
  }
}
