/*
 * Finds which link of a drawn text the pointer is on, colours it and passes clicks on. draw marks
 * the links in the finder with one colour for the whole sprite and keeps the finder's context; the
 * mouse methods use that context to turn the pointer's pixels into world units, and whichOne then
 * searches the runs by their zones. overWhich is the run now coloured, and clickWhich the one
 * pressed, held from mouseDown to mouseUp. The list is held weakly, so once it is gone no run is
 * found.
 */
#include "help/hyperHelperSprite.h"

#include <unordered_map>

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "foundation/bGContext.h"
#include "foundation/bPoint.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/theCursorUTILS.h"
#include "framework/documents/winFactory.h"
#include "graphics/bGraphics.h"
#include "help/Hyper.h"
#include "help/undoHyperCheck.h"
#include "platform/Strings.h"
#include "text/hyperHelper.h"
#include "text/hyperString.h"

namespace {
// Each list's spy, kept while its list lives. The key is only an address: an entry counts only while its
// list still answers at that address.
struct spyEntry {
  // Weak, so that the table does not keep the list alive; the spy itself is owned here.
  WeakRef<hyperHelper> list;
  Ref<hyperHelperSprite> spy;
};
// Never destroyed: the spies must not outlive the identifier colours they hold at the program's end.
std::unordered_map<const hyperHelper*, spyEntry>& spyTable() {
  static auto* table = new std::unordered_map<const hyperHelper*, spyEntry>();
  return *table;
}
size_t spyTableSizeAtSweep = 0;

// Drops the spies of the lists that are gone, when the table has doubled since the last sweep.
void sweepSpies() {
  auto& table = spyTable();
  // If 10 entries remain after a sweep, the next one waits until there are 36; the first waits for
  // 16. This spares a walk through the whole table for each new list.
  if (table.size() < 2 * spyTableSizeAtSweep + 16) return;
  for (auto it = table.begin(); it != table.end();) {
    if (it->second.list.expired())
      it = table.erase(it);
    else
      ++it;
  }
  spyTableSizeAtSweep = table.size();
}

const std::vector<Ref<hyperString>> noRuns;
}  // namespace

Ref<hyperHelperSprite> hyperHelperSprite::of(const Ref<hyperHelper>& list) {
  if (!list) return nullptr;
  auto& table = spyTable();
  auto found = table.find(list.get());
  // A new list may be made at the address of a dead one. The weak reference then no longer yields
  // this list, and the old entry is replaced below.
  if (found != table.end() && found->second.list.lock() == list) return found->second.spy;
  sweepSpies();
  auto spy = make<hyperHelperSprite>();
  spy->list = list;
  table[list.get()] = spyEntry{list, spy};
  return spy;
}

size_t hyperHelperSprite::kept() {
  sweepSpies();
  size_t n = 0;
  // The sweep above may have been put off, so entries of dead lists can still be here and are
  // passed over.
  for (const auto& [key, entry] : spyTable())
    if (!entry.list.expired()) ++n;
  return n;
}

void hyperHelperSprite::draw(const Ref<uiEvent>&, const Ref<bGraphics>&, const Ref<bGraphics>& finder) {
  if (!finder) return;
  // The context is copied into an object of the sprite's own because mouse events need it after
  // the draw. This comes before the test for runs, so it is up to date even for an empty list.
  if (Ref<bGContext> c = finder->Context()) {
    if (!lastCtx) lastCtx = make<bGContext>();
    lastCtx->becomes(c);
  } else {
    lastCtx = nullptr;
  }
  Ref<hyperHelper> l = list.lock();
  if (!l || l->agents.empty()) return;
  finder->setFindColor(selfRef(this));
  for (const Ref<hyperString>& run : l->agents)
    if (run) run->vDrawFinder(finder);
}

Ref<hyperString> hyperHelperSprite::whichOne(const Ref<uiEvent>&, const Ref<bPoint>& p) {
  Ref<hyperHelper> l = list.lock();
  if (!l || !p) return nullptr;
  // Whole world units, the fraction dropped towards zero.
  const Integer x = toInteger(p->x);
  const Integer y = toInteger(p->y);
  // Where zones overlap, the run listed first wins. A run without a zone is passed over before
  // overMe is asked.
  for (const Ref<hyperString>& run : l->agents)
    if (run && run->zone && run->overMe(x, y)) return run;
  return nullptr;
}

Ref<hyperString> hyperHelperSprite::enterOne(const Ref<uiEvent>& ev) {
  if (!ev) return nullptr;
  if (!aPoint) aPoint = make<bPoint>();
  aPoint->becomes(ev->mousex, ev->mousey);
  mathAndGraphics::pix2world(aPoint, lastCtx);
  return whichOne(ev, aPoint);
}

void hyperHelperSprite::hilightOne(const Ref<uiEvent>& ev, Color c, const Ref<hyperString>& run) {
  // The old run must be put back before overWhich changes, since mouseLeave works on overWhich. A
  // nil run also comes through here and just removes the highlight.
  if (run != overWhich) mouseLeave(ev);
  if (!run) return;
  overWhich = run;
  run->hypColor = c;
  mustRedraw(ev, 0);
}

void hyperHelperSprite::mouseEnter(const Ref<uiEvent>& ev) {
  Ref<hyperString> run = enterOne(ev);
  if (!run) return;
  hilightOne(ev, Hyper::hyperlinkOverColor, run);
  if (Ref<uiCanvas> canvas = ev->stage.lock()) canvas->cursor(theCursorUTILS::cursDoigt);
}

void hyperHelperSprite::mouseMove(const Ref<uiEvent>& ev) {
  // All links of the text share one finder colour, so the pointer can pass from one to another
  // without leaving the sprite; each move has to search again.
  mouseEnter(ev);
}

void hyperHelperSprite::mouseLeave(const Ref<uiEvent>& ev) {
  if (!overWhich) return;
  overWhich->hypColor = Hyper::hyperlinkNormalColor;
  const String& text = overWhich->tData();
  // A first character of code 5 goes back to code 4 and the rest is kept. The new text is complete
  // before setTData replaces the one that `text` refers to.
  if (!text.empty() && text[0] == '\x05') overWhich->setTData("\x04" + text.substr(1));
  overWhich = nullptr;
  mustRedraw(ev, 0);
}

bool hyperHelperSprite::mouseDown(const Ref<uiEvent>& ev) {
  clickWhich = enterOne(ev);
  hilightOne(ev, Hyper::hyperlinkDownColor, clickWhich);
  return true;
}

void hyperHelperSprite::mouseDrag(const Ref<uiEvent>&, const Ref<uiEvent>& ev) {
  if (!ev) return;
  // clickWhich is kept when the pointer leaves, so coming back over the pressed run shows it
  // pressed again.
  if (ev->sp.get() != this) {
    mouseLeave(ev);
    return;
  }
  Ref<hyperString> run = enterOne(ev);
  // The pressed look only over the pressed run.
  if (run != clickWhich) run = nullptr;
  hilightOne(ev, Hyper::hyperlinkDownColor, run);
}

void hyperHelperSprite::mouseUp(const Ref<uiEvent>&, const Ref<uiEvent>& ev) {
  Ref<hyperString> pressed = clickWhich;
  // Cleared before the action runs, so the press is already over whatever the action does. The
  // action gets the pressed run, not the one under the pointer, and it may be nil.
  clickWhich = nullptr;
  if (ev && ev->sp.get() == this)
    Hyper::hyperAction(ev, pressed, selfRef(this));
  else
    mouseLeave(ev);
}

Ref<undoContext> hyperHelperSprite::undo(const Ref<uiEvent>& ev, const Ref<undoContext>& change) {
  auto u = cast<undoHyperCheck>(change);
  if (!u) return nullptr;
  Ref<hyperString> target = u->checkTarget;
  auto r = make<undoHyperCheck>(Ref<undoABLE>(selfRef(this)));
  r->snapREDO(u);
  // The reverse record puts back what this one takes away.
  r->textBefore = u->textAfter;
  r->textAfter = u->textBefore;
  r->undoDescription = u->undoDescription;
  winFactory::doViewActivate(ev, u);
  if (target) target->setTData(u->textBefore);
  if (ev)
    if (Ref<uiCanvas> canvas = ev->stage.lock()) canvas->pleaseRedraw(0);
  return r;
}
