// The planner page's keys and the commands of its toolbar.
#include "planner/trovAgendaView.h"

#include "foundation/trace.h"
#include "planner/dayViewInfo.h"
#include "planner/trovMonthNavigPanel.h"
#include "platform/Strings.h"

// Turns keys and toolbar commands into scrolls of the page, settings dialogs and new works. A key
// goes to keyDownAction first and reaches trovView only when that declines it; a command takes the
// opposite way, through trovView before the page matches its text.
bool trovAgendaView::keyDown(const Ref<uiEvent>& ev, const String& key) {
  const Integer code = key.empty() ? 0 : Asc(key);
  if (keyDownAction(ev, code, key)) {
    mustRedraw(ev, 0);
    return true;
  }
  return trovView::keyDown(ev, key);
}

// scrollToDateIndex puts the day three before its argument at the left edge, so the offsets are 3
// plus the real step. With day 20 first in view, 28 asks for 22 and shows 19, 29 shows 21, 30
// shows 13 and 31 shows 27.
bool trovAgendaView::keyDownAction(const Ref<uiEvent>& ev, Integer code, const String&) {
  const Integer f = dayCursor->viewPortFirstIndex;
  switch (code) {
    case 28:
      scrollToDateIndex(ev, f + 2, false);
      return true;
    case 29:
      scrollToDateIndex(ev, f + 4, false);
      return true;
    case 30:
      scrollToDateIndex(ev, f - 4, false);
      return true;
    case 31:
      scrollToDateIndex(ev, f + 10, false);
      return true;
    case 32:
      scrollToAujourdhui(ev);
      return true;
    case 'm':
    case 'M':
      if (trace::PUTTRACEOFF) return false;
      // The toggle runs inside the trace's argument: removing the trace would remove the toggle
      // with it.
      trace::put("<trovAgendaView> week starts on Monday: " +
                 String(theNavigCalendar->toggleSundayMonday() ? "yes" : "no"));
      return true;
    default:
      return false;
  }
}

void trovAgendaView::action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) {
  trovView::action(ev, sender, command);
  // Commands of the month panel end with trovView's handling and are not matched below.
  if (sender && sender == Ref<uiSprite>(theNavigCalendar)) return;
  const String c = command.stringValue();
  if (sameText(c, "CONFIGAGENDA"))
    changeCalendarSettings(ev);
  else if (sameText(c, "CONFIGWORK"))
    changeSchoolworkRange(ev, nullptr);
  else if (sameText(c, "ADDSCHWK"))
    insertNewSchoolwork(ev, "", "", nullptr, 0, false);
  else if (sameText(c, "CENTER"))
    scrollToAujourdhui(ev);
}

void trovAgendaView::viewEntering(const Ref<uiEvent>& ev) {
  trovView::viewEntering(ev);
  scrollToAujourdhui(ev);
}
