/*
 * Holds a card colour scheme as thirteen numbered roles and fills it from a built-in scheme's
 * name, from a single hue or from another palette. slot maps a role number to its field, and the
 * loops, couleur and setCouleur go through it, so the scheme tables, the role names and the
 * listing labels must keep the same order. The index colours lie outside the roles: they are
 * copies of two card colours, renewed by keepIndexColors after each change made here.
 */
#include "study/records/LiDBcolorPalette.h"

#include <array>

#include "canvas/btnLiCircle.h"
#include "editing/uiEditUtils.h"
#include "foundation/generalUtils.h"
#include "foundation/mathAndGraphics.h"
#include "framework/documents/winFactory.h"
#include "platform/Strings.h"

namespace {
struct hsb {
  Integer h, s, b;
};
// The thirteen roles of one built-in scheme, in role order; a hue of -1 stands for white.
struct scheme {
  const char* name;
  std::array<hsb, 13> roles;
};
constexpr hsb kWhiteRole{-1, 0, 0};
// Compared in this order; the first name that matches wins.
const scheme kSchemes[] = {
    {"trov1",
     {{{60, 7, 100},
       {60, 25, 100},
       {60, 40, 100},
       {59, 54, 100},
       {48, 60, 100},
       {46, 30, 100},
       {44, 25, 100},
       {23, 100, 54},
       {23, 100, 60},
       {120, 95, 36},
       {60, 100, 29},
       kWhiteRole,
       {186, 10, 100}}}},
    {"dIRC",
     {{{263, 1, 100},
       {263, 4, 100},
       {263, 7, 96},
       {263, 76, 100},
       {263, 50, 100},
       {263, 30, 100},
       {263, 25, 100},
       {263, 100, 57},
       {263, 100, 70},
       {263, 26, 98},
       {263, 75, 50},
       {263, 100, 29},
       {263, 100, 29}}}},
    {"dIQA",
     {{{302, 2, 100},
       {302, 5, 100},
       {302, 11, 98},
       {302, 54, 100},
       {302, 88, 77},
       {302, 30, 100},
       {302, 25, 100},
       {302, 100, 54},
       {302, 100, 52},
       {302, 26, 98},
       {302, 100, 29},
       {302, 100, 29},
       {302, 100, 29}}}},
    {"zon6",
     {{{62, 2, 100},
       {51, 13, 100},
       {22, 67, 98},
       {29, 54, 100},
       {24, 88, 77},
       {36, 30, 100},
       {42, 25, 100},
       {23, 100, 54},
       {21, 100, 52},
       {62, 26, 98},
       {12, 100, 29},
       {12, 100, 29},
       {12, 100, 29}}}},
    {"zon1",
     {{{208, 2, 100},
       {206, 14, 98},
       {209, 35, 89},
       {208, 35, 75},
       {208, 35, 72},
       {212, 17, 90},
       {212, 19, 94},
       {208, 100, 40},
       {208, 100, 40},
       {207, 22, 94},
       {204, 100, 30},
       {204, 100, 30},
       {204, 100, 30}}}},
    {"zon3",
     {{{125, 2, 100},
       {125, 10, 96},
       {112, 32, 82},
       {118, 32, 74},
       {124, 37, 70},
       {124, 17, 93},
       {122, 14, 94},
       {125, 100, 43},
       {115, 100, 40},
       {128, 25, 91},
       {115, 100, 30},
       {115, 100, 30},
       {115, 100, 30}}}},
    {"zon4",
     {{{217, 2, 100},
       {231, 8, 96},
       {231, 22, 92},
       {228, 44, 76},
       {228, 45, 68},
       {230, 13, 94},
       {223, 14, 97},
       {228, 83, 67},
       {230, 91, 53},
       {230, 15, 91},
       {232, 100, 28},
       {232, 100, 28},
       {232, 100, 28}}}},
};

// Indexed by role less one, in the order of slot: entry 4 is role 5, headerColor.
const char* const kRoleNames[13] = {"cardColorLT",   "cardColor",       "cardColorDK",     "blockColor",
                                    "headerColor",   "hiliteColors(0)", "hiliteColors(1)", "textColors(0)",
                                    "textColors(1)", "textBigColor",    "borderColor",     "tableColor",
                                    "tableColorDK"};
const char* const kListingLabels[13] = {
    "cardColorLt   = ",  "cardColor     = ",  "cardColorDK   = ",  "blockColor    = ",  "headerColor   = ",
    "hiliteColors(0)= ", "hiliteColors(1)= ", "textColors(0)  = ", "textColors(1)  = ", "textBigColor  = ",
    "borderColor   = ",  "tableColor    = ",  "tableColorDK  = "};

Color colourOf(const hsb& c) {
  // Needed because white cannot go through HSB as written: kWhiteRole has brightness 0, which
  // would come out black. Role 12 of "trov1" is the one entry that uses it.
  if (c.h < 0) return Color(0xFFFFFF);
  return mathAndGraphics::HSB(c.h, c.s, c.b);
}
}  // namespace

LiDBcolorPalette::LiDBcolorPalette(const String& name) {
  changeHue(name);
  qty = 13;
}

// Roles count from 1. Nil for a number outside 1 to 13, which couleur and setCouleur test for; the
// loops in this class stay inside the range and dereference the answer directly.
Color* LiDBcolorPalette::slot(Integer role) {
  switch (role) {
    case 1:
      return &cardColorLT;
    case 2:
      return &cardColor;
    case 3:
      return &cardColorDK;
    case 4:
      return &blockColor;
    case 5:
      return &headerColor;
    case 6:
      return &hiliteColors[0];
    case 7:
      return &hiliteColors[1];
    case 8:
      return &textColors[0];
    case 9:
      return &textColors[1];
    case 10:
      return &textBigColor;
    case 11:
      return &borderColor;
    case 12:
      return &tableColor;
    case 13:
      return &tableColorDK;
    default:
      return nullptr;
  }
}

// Must follow any write to roles 2 or 3, since a write through a slot pointer does not renew these
// copies by itself.
void LiDBcolorPalette::keepIndexColors() {
  indexColor = cardColor;
  indexColorDK = cardColorDK;
}

// Sets colours from a number instead of a scheme name and leaves masterHue as it was. None of the
// branches assigns textBigColor, tableColor or tableColorDK, and the first one also leaves
// blockColor and headerColor, so those keep their earlier colours.
void LiDBcolorPalette::changeHue(Integer hue) {
  using mathAndGraphics::HSB;
  if (hue == 999) {
    borderColor = HSB(0, 100, 100);
    cardColorLT = HSB(70, 50, 100);
    cardColor = HSB(140, 50, 100);
    cardColorDK = HSB(210, 100, 100);
    textColors[0] = HSB(280, 80, 100);
    textColors[1] = winFactory::theSelectionColorDK;
    // Copies the value given to cardColorDK just above, so it must come after that line.
    hiliteColors[0] = cardColorDK;
    hiliteColors[1] = winFactory::theSelectionColor;
  } else if (hue == -1) {
    // Saturation 0 makes the whole branch grey whatever the hue, from brightness 100 for the light
    // card down to 15 for the border.
    cardColorLT = HSB(0, 0, 100);
    cardColor = HSB(0, 0, 96);
    cardColorDK = HSB(0, 0, 88);
    blockColor = HSB(0, 0, 83);
    headerColor = HSB(0, 0, 61);
    hiliteColors[0] = HSB(0, 0, 76);
    hiliteColors[1] = HSB(0, 0, 86);
    textColors[0] = HSB(0, 0, 40);
    textColors[1] = HSB(0, 0, 20);
    borderColor = HSB(0, 0, 15);
  } else {
    // One hue for all the roles set here, told apart by saturation and brightness: hue 208 gives a
    // card of 208, 16, 98 and a border of 208, 100, 30.
    cardColorLT = HSB(hue, 5, 100);
    cardColor = HSB(hue, 16, 98);
    cardColorDK = HSB(hue, 22, 84);
    blockColor = HSB(hue, 35, 75);
    headerColor = HSB(hue, 35, 72);
    hiliteColors[0] = HSB(hue, 17, 90);
    hiliteColors[1] = HSB(hue, 19, 94);
    textColors[0] = HSB(hue, 100, 40);
    textColors[1] = HSB(hue, 100, 40);
    borderColor = HSB(hue, 100, 30);
  }
  keepIndexColors();
}

// A name that matches no scheme is still kept in masterHue, but the thirteen colours stay as they
// were.
void LiDBcolorPalette::changeHue(const String& name) {
  masterHue = name;
  for (const scheme& s : kSchemes) {
    if (!sameText(name, s.name)) continue;
    // The table counts from 0 and the roles from 1: role 8, textColors[0], reads roles[7], which
    // for "zon1" is 208, 100, 40.
    for (Integer role = 1; role <= 13; ++role) *slot(role) = colourOf(s.roles[size_t(role - 1)]);
    break;
  }
  keepIndexColors();
}

// The button receives the colours of this moment; after a change of hue it has to be coloured
// again to follow.
void LiDBcolorPalette::colorBtnLiCircle(const Ref<btnLiCircle>& button) {
  if (!button) return;
  button->foColor[0] = textColors[0];
  button->foColor[1] = borderColor;
  button->bgColor[0] = cardColor;
  button->bgColor[1] = cardColorLT;
}

Color LiDBcolorPalette::couleur(Integer role) const {
  // The cast only lets this const method share slot; the colour is read and not written.
  const Color* c = const_cast<LiDBcolorPalette*>(this)->slot(role);
  // An unknown role gives Color(0), which the caller cannot tell from a role that really holds
  // that value.
  return c ? *c : Color(0);
}

void LiDBcolorPalette::setCouleur(Integer role, Color colour) {
  Color* c = slot(role);
  if (!c) return;
  *c = colour;
  // Run for whichever role was set, which is harmless: only roles 2 and 3 alter the result.
  keepIndexColors();
}

String LiDBcolorPalette::name(Integer role) const {
  if (role < 1 || role > 13) return String();
  return kRoleNames[role - 1];
}

void LiDBcolorPalette::becomes(const Ref<LiDBcolorPalette>& other) {
  if (!other || other.get() == this) return;
  masterHue = other->masterHue;
  for (Integer role = 1; role <= 13; ++role) *slot(role) = other->couleur(role);
  // The index colours are derived again from the copied card colours instead of being taken from
  // the other palette.
  keepIndexColors();
}

String LiDBcolorPalette::listing() const {
  String out;
  for (Integer role = 1; role <= 13; ++role) {
    // The carriage return goes before each line but the first, so thirteen lines have twelve
    // separators and none at the end.
    if (role > 1) out += '\r';
    out += kListingLabels[role - 1];
    out += generalUtils::color2strHSB(couleur(role));
  }
  return out;
}

void LiDBcolorPalette::clipCopy() {
  Ref<bClipboard> clip = uiEditUtils::theClipboard();
  clip->open();
  // The text is set between open and close, and replaces the cString the clipboard object held.
  clip->cString = listing();
  clip->close();
}
