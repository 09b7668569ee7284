#pragma once
// What the toolbar buttons share: the dialog test and the frame's change of the inactive state, and the
// makers that give the window chromes and the page rows their buttons by code.

#include "platform/Object.h"

class uiButton;
class uiEvent;

namespace toolbarButtons {
// A dialog sprite is shown on the event's canvas.
bool dialogShown(const Ref<uiEvent>& ev);
// Stores the state and asks for a redraw only when it changes, so an unchanged button costs nothing.
void setInactive(uiButton& b, const Ref<uiEvent>& ev, bool off);
// The tools floor's wiring: hands the chrome's and the page rows' button makers, and the index pages'
// quick-button maker, the buttons and tool buttons of this folder.
void wire();
// The part of the wiring that the window chromes and the index pages need, without the shared rows' tool
// buttons ("TEXT", "SELECT", "note+" and the separator "!").
void lendChromeButtons();
// Makes the select, text, pan and zoom tools that the canvas layer names; a step of
// qelToolUtils::initTheTools.
void makeSharedTools();
// Makes the three tip displays that every window shares, in the styles the window factory chose; the
// step of qelToolUtils::initTipDisplays.
void makeTipDisplays();
}  // namespace toolbarButtons
