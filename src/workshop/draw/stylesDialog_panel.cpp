// The paragraph-styles dialog's panel: its controls and their layout, the reactions to each control on
// the working copy of the edited style, and the showing of that style in the controls.

#include <algorithm>
#include <cmath>

#include "canvas/btnRadioCheck.h"
#include "canvas/btnText.h"
#include "canvas/uiEvent.h"
#include "editing/uiField.h"
#include "editing/uiFieldWithMenu.h"
#include "foundation/generalUtils.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/textStyle.h"
#include "foundation/trace.h"
#include "graphics/textMetrics.h"
#include "menus/menuAnchor.h"
#include "platform/FontList.h"
#include "platform/Strings.h"
#include "text/paragStyle.h"
#include "text/textPresenter.h"
#include "workshop/draw/stylesDialog.h"

namespace {

// The indents reach the 72 points the excerpt has by default and the menu offers; the spacings 60.
constexpr double stylesIndentBound = 72;
constexpr double stylesSpacingBound = 60;

// Limits in both directions, so negative values are accepted: with a bound of 72, 100 gives 72,
// -100 gives -72 and 30 passes unchanged. Only the returned value is limited; the text in the
// field is not rewritten here.
double stylesBounded(const Ref<uiField>& field, double bound) {
  return std::clamp(Val(field->text()), -bound, bound);
}

Ref<textMetrics> stylesLabel(const String& key, const Ref<textStyle>& style) {
  auto label = make<textMetrics>(generalUtils::MU(key), style);
  label->recalc();
  return label;
}

}  // namespace

// Builds the controls first and lays them out afterwards, because the layout reads the widths and
// heights of the finished controls. The menus are only read here, so they must exist before the
// call. The dialog passes itself to the controls as their receiver, and action then tells them
// apart by identity.
void stylesDialog::ConstructPanel() {
  const Ref<ActionnABLE> me = selfRef(this);
  auto labelStyle1 = make<textStyle>();
  labelStyle1->set(generalUtils::theFontSystem, 10, true, false, false, mathAndGraphics::HSB(210, 46, 20));
  sty = make<someParams>(std::initializer_list<Variant>{"font", generalUtils::theFontSystem, "size",
                                                        Integer(12), "align", Integer(3)});
  // An empty key makes a field without a label. The two fields marked dontEdit pass a maxLength of
  // 0; the numeric ones pass 3, enough for -72 with its sign.
  auto field = [&](Integer w, Integer maxLength, const Ref<menuAnchor>& menu, const String& key) {
    return uiFieldWithMenu::create(me, sty, w, 26, maxLength, menu,
                                   key.empty() ? nullptr : stylesLabel(key, labelStyle1));
  };
  fieldFont = field(160, 0, menuFont, "Font:");
  fieldFont->dontEdit_uiFieldWithMenu = true;
  fieldSize = field(32, 3, menuSize, "Size:");
  const char* dxKeys[3] = {"Left:", "Right:", "First Line:"};
  const char* dyKeys[3] = {"Before:", "After:", "Leading:"};
  for (size_t i = 0; i < 3; ++i) fieldDX[i] = field(48, 3, menuSpaceHoriz, dxKeys[i]);
  for (size_t i = 0; i < 3; ++i) fieldDY[i] = field(48, 3, menuSpace, dyKeys[i]);
  btn[1] = make<btnText>(me, "OK", 120, nullptr, "wtxt");
  btn[0] = make<btnText>(me, generalUtils::MU("B annul"), 120, nullptr, "wtxt");
  const char* alignKeys[3] = {"left", "centered", "right"};
  for (size_t i = 0; i < 3; ++i)
    checks[i] = make<btnRadioCheck>(me, generalUtils::MU(alignKeys[i]), "litRound", "ico radio", true,
                                    nullptr, false);
  auto labelStyle2 = make<textStyle>();
  labelStyle2->set(generalUtils::theFontSystem, 13, false, false, false, mathAndGraphics::HSB(210, 90, 50));
  labelAlign = stylesLabel("ALIGNMENT", labelStyle2);
  labelSpace = stylesLabel("SPACING", labelStyle2);
  labelLook = stylesLabel("LOOK", labelStyle2);
  // Set only now, so the three section labels above are built and measured while the style is
  // still plain, and the label below with bold.
  labelStyle2->tBold = true;
  labelStyle = stylesLabel("Modify Style:", labelStyle2);
  checks[3] =
      make<btnRadioCheck>(me, generalUtils::MU("Bold"), "little", "ico checked", false, nullptr, false);
  checks[4] =
      make<btnRadioCheck>(me, generalUtils::MU("Italic"), "little", "ico checked", false, nullptr, false);
  sty->setValue("bold", true);
  fieldStyle = field(80, 0, menuStyle, "");
  fieldStyle->dontEdit_uiFieldWithMenu = true;
  fieldStyle->colors[0] = mathAndGraphics::HSB(210, 90, 50);
  fieldStyle->colors[1] = Color(0xFFFFFF);
  fieldStyle->colors[2] = Color(0xFFFFFF);
  tabNavig = {fieldSize, fieldDX[0], fieldDX[1], fieldDX[2], fieldDY[0], fieldDY[1], fieldDY[2]};

  widthTexte = 328;
  // The 48 is the two gaps of 24 that the layout puts between the three radio buttons, so it has
  // to follow any change of gap. With button widths of 60, 90 and 70 this gives 268, and
  // widthPanel becomes 328 + 268 + 32 = 628.
  widthButtons = checks[0]->width + checks[1]->width + checks[2]->width + 48;
  widthPanel = widthTexte + widthButtons + 32;

  // The layout: a running y down the panel; a row's controls share the first one's margin or offset.
  const double gap = 24;
  // A field's point is the middle of its frame, as a button's is.
  auto place = [](const Ref<uiFieldWithMenu>& f, double x, double y) {
    f->moveTo(x, y - f->fldHeight / 2.0);
  };
  // Emptied first so that building the panel again does not append a second set of rows.
  layoutRows.clear();
  // The panel starts above its own zero. With a fldHeight of 26 the rows recorded are 8, 34, 92,
  // 162, 204 and 254; each step is relative, so changing one moves everything below it.
  double y = -64;
  double h = fieldStyle->fldHeight;
  labelStyle->xy(0, Integer(y + h - 7));
  // Placed from the right: the x is counted back from widthButtons, so it moves with the widths of
  // the alignment buttons.
  place(fieldStyle, widthButtons - fieldStyle->fldWidth() - fieldStyle->marge, y + h / 2);
  y += h + 46;
  layoutRows.push_back(Integer(y));
  labelLook->xy(0, Integer(y - 19));
  h = fieldSize->fldHeight;
  double margin = fieldFont->marge;
  place(fieldFont, margin, y + h / 2);
  place(fieldSize, fieldFont->fldWidth() + gap + margin, y + h / 2);
  y += 26;
  layoutRows.push_back(Integer(y));
  h = checks[3]->height;
  double offset = checks[3]->topX;
  checks[3]->moveTo(Integer(offset), Integer(y + h / 2));
  checks[4]->moveTo(Integer(checks[3]->width + gap + offset), Integer(y + h / 2));
  y += 58;
  layoutRows.push_back(Integer(y));
  labelAlign->xy(0, Integer(y - 4));
  h = checks[0]->height;
  offset = checks[0]->topX;
  double x = offset;
  for (size_t i = 0; i < 3; ++i) {
    checks[i]->moveTo(Integer(x), Integer(y + h / 2));
    x += checks[i]->width + gap;
  }
  y += 70;
  layoutRows.push_back(Integer(y));
  labelSpace->xy(0, Integer(y - 19));
  h = fieldDY[0]->fldHeight;
  margin = fieldDY[0]->marge;
  // The loop runs over pointers to the two arrays so that the test below can recognise the first
  // pass: the step of 42 is taken once, between the rows, and the 50 after the loop counts from
  // the second row. Both rows use the margin and height of fieldDY[0], which keeps their columns
  // aligned as long as the fields are equally wide.
  for (auto* row : {&fieldDX, &fieldDY}) {
    x = margin;
    for (const Ref<uiFieldWithMenu>& f : *row) {
      place(f, x, y + h / 2);
      x += f->fldWidth() + gap;
    }
    if (row == &fieldDX) {
      y += 42;
      layoutRows.push_back(Integer(y));
    }
  }
  y += 50;
  layoutRows.push_back(Integer(y));
  h = btn[0]->height;
  // Half the wider button, used as the middle of both: with widths of 120 and 140 both are centred
  // on 70, and the wider one begins at 0. Cancel takes the upper place and OK the one below.
  const Integer bx = Integer(std::max(btn[0]->width, btn[1]->width) / 2);
  Integer by = Integer(y + h / 2);
  btn[0]->moveTo(bx, by);
  by += Integer(h) + 6;
  btn[1]->moveTo(bx, by);
}

// Cancel, OK and the style field return early and so never reach the shared end, which remeasures
// the preview and raises thereIsChanges; merely switching to another style is not a change. Each
// test checks the sender for null first, so a null sender cannot match a control that is null
// itself.
void stylesDialog::action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sprite, const Variant&) {
  // Turns display order into storage order: chapter 0 gives 2, excerpt 1 gives 1, text 2 gives 0.
  // The clamp keeps the index inside the arrays, so a selectedParag of -1 would give 2.
  const size_t i = size_t(std::clamp<Integer>(2 - selectedParag, 0, 2));
  if (sprite && sprite == btn[0]) {
    // Has to come before close, which hands the styles back to the page when this flag is set.
    thereIsChanges = false;
    close(ev);
    return;
  }
  if (sprite && sprite == fieldStyle) {
    // The style is recognised by the first letter of the field's text, in either case: C gives 0,
    // E gives 1, and anything else, an empty text included, gives 2. The names the menu offers
    // must keep to these initials.
    const String first = Uppercase(Left(fieldStyle->text(), 1));
    isOverZone = first == "C" ? 0 : first == "E" ? 1 : 2;
    selectedParag = isOverZone;
    // The member only carried the choice for a moment; -1 again means that no paragraph is under
    // the mouse.
    isOverZone = -1;
    // False, because the style field already shows the name that was just chosen.
    updatePanel(ev, false);
    mustRedraw(ev, 0);
    return;
  }
  if (sprite && sprite == btn[1]) {
    close(ev);
    return;
  }
  bool applied = true;
  if (sprite && sprite == fieldFont) {
    txStyle[i]->tFont = fieldFont->text();
  } else if (sprite && sprite == fieldSize) {
    // Limited first, then cut to a whole number: 2 gives 4, 200 gives 120 and 11.9 gives 11.
    txStyle[i]->tSize = Integer(std::clamp(Val(fieldSize->text()), 4.0, 120.0));
  } else if (sprite && sprite == checks[3]) {
    trace::put("Changing BOLD of parag :" + Str(Integer(i)) + "   state==" + Str(checks[3]->state));
    txStyle[i]->tBold = checks[3]->state != 0;
  } else if (sprite && sprite == checks[4]) {
    trace::put("Changing ITALIC of parag :" + Str(Integer(i)) + "   state==" + Str(checks[4]->state));
    txStyle[i]->tItalic = checks[4]->state != 0;
  } else if (sprite && (sprite == checks[0] || sprite == checks[1] || sprite == checks[2])) {
    // Stored as 1 left, 2 centered, 3 right, the numbering updateChecks reads back.
    pgStyle[i]->align = sprite == checks[0] ? 1 : sprite == checks[1] ? 2 : 3;
  } else if (sprite && sprite == fieldDX[0]) {
    pgStyle[i]->dxLeft = stylesBounded(fieldDX[0], stylesIndentBound);
  } else if (sprite && sprite == fieldDX[1]) {
    pgStyle[i]->dxRight = stylesBounded(fieldDX[1], stylesIndentBound);
  } else if (sprite && sprite == fieldDX[2]) {
    pgStyle[i]->dxFirst = stylesBounded(fieldDX[2], stylesIndentBound);
  } else if (sprite && sprite == fieldDY[0]) {
    pgStyle[i]->dyBefore = stylesBounded(fieldDY[0], stylesSpacingBound);
  } else if (sprite && sprite == fieldDY[1]) {
    pgStyle[i]->dyAfter = stylesBounded(fieldDY[1], stylesSpacingBound);
  } else if (sprite && sprite == fieldDY[2]) {
    pgStyle[i]->dyLine = stylesBounded(fieldDY[2], stylesSpacingBound);
  } else {
    applied = false;
  }
  if (!applied) {
    trace::put("stylesDialog:: bouton inconnu??");
    return;
  }
  if (display) {
    // The preview's runs share the working character styles: their measures are taken again.
    for (const auto& chop : display->chops)
      if (chop) chop->dirtyAt = 1;
    // The runs must be marked before this point, or the new wrap would work from their earlier
    // measures.
    display->contentChanged();
    display->recalcWrapOrWidth(false);
  }
  thereIsChanges = true;
  mustRedraw(ev, 0);
}

// The reverse of action: it copies the working style into the controls and leaves the style itself
// alone. It asks for no redraw, so the caller has to.
void stylesDialog::updatePanel(const Ref<uiEvent>& ev, bool withName) {
  const size_t i = size_t(std::clamp<Integer>(2 - selectedParag, 0, 2));
  fieldFont->forceData(ev, txStyle[i]->tFont, false);
  fieldSize->forceData(ev, Str(txStyle[i]->tSize), false);
  fieldDX[0]->forceData(ev, Str(pgStyle[i]->dxLeft), false);
  fieldDX[1]->forceData(ev, Str(pgStyle[i]->dxRight), false);
  fieldDX[2]->forceData(ev, Str(pgStyle[i]->dxFirst), false);
  fieldDY[0]->forceData(ev, Str(pgStyle[i]->dyBefore), false);
  fieldDY[1]->forceData(ev, Str(pgStyle[i]->dyAfter), false);
  fieldDY[2]->forceData(ev, Str(pgStyle[i]->dyLine), false);
  checks[3]->state = txStyle[i]->tBold ? 1 : 0;
  checks[4]->state = txStyle[i]->tItalic ? 1 : 0;
  if (withName) {
    // Indexed in storage order, while the digits in the keys follow display order: a selectedParag
    // of 0 gives i = 2 and so StyDia0.
    const char* names[3] = {"StyDia2", "StyDia1", "StyDia0"};
    fieldStyle->forceData(ev, generalUtils::MU(names[i]), false);
  }
  updateChecks();
}

void stylesDialog::updateChecks() {
  Integer a = pgStyle[size_t(std::clamp<Integer>(2 - selectedParag, 0, 2))]->align;
  // An alignment outside 1 to 3 is shown as left, without correcting the value in the style.
  // Exactly one of the three buttons therefore ends up on.
  if (a < 1 || a > 3) a = 1;
  for (Integer k = 0; k < 3; ++k) checks[size_t(k)]->state = a == k + 1 ? 1 : 0;
}

void stylesDialog::initMenuFont() {
  menuFont->addStart(nullptr, true);
  const Integer n = FontList::FontCount();
  // The family name is passed unaltered for both arguments, since action stores the field's text
  // directly as the style's tFont.
  for (Integer k = 0; k < n; ++k) menuFont->addSimple(FontList::Font(k), FontList::Font(k));
  atLeastOnce = true;
}
