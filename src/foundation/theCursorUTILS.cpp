/*
 * Fills the shared cursor references from named resources and steps a four-frame busy cursor. The
 * loader has to run first, since the busy cursor only hands back references the loader stored. The
 * frame number and its deadline are shared by every caller, so the animation advances when someone
 * asks for the cursor, not by a timer of its own.
 */
#include "foundation/theCursorUTILS.h"

#include "foundation/trace.h"
#include "platform/Clock.h"

namespace theCursorUTILS {

void cursLinkToBuggyRessource() {
  cursDoigt = MouseCursor::fromResource("PrivcursDoigt");
  cursMain = MouseCursor::fromResource("PrivcursMain");
  cursTraine = MouseCursor::fromResource("PrivcursTraine");
  cursMainOuverte = MouseCursor::fromResource("PrivcursMainOuverte");
  cursGrid = MouseCursor::fromResource("PrivcursGrid");
  cursJusteIci = MouseCursor::fromResource("PrivcursJusteici");
  cursPrends = MouseCursor::fromResource("PrivcursPrends");
  cursPris = MouseCursor::fromResource("PrivcursPris");
  cursPick = MouseCursor::fromResource("PrivcursPick");
  cursPickDrag = MouseCursor::fromResource("PrivcursPickDrag");
  curs4arrows = MouseCursor::fromResource("Privcurs4arrows");
  cursCenter = MouseCursor::fromResource("PrivcursCenter");
  cursZoomIn = MouseCursor::fromResource("PrivcursZoomin");
  cursZoomOut = MouseCursor::fromResource("PrivcursZoomout");
  cursTexte = MouseCursor::fromResource("PrivcursTexte");
  cursNote = MouseCursor::fromResource("privcursNote");
  cursElasti = MouseCursor::fromResource("privcursElasti");
  cursCheck = MouseCursor::fromResource("PrivcursCheck");
  cursChrono1 = MouseCursor::fromResource("PrivcursChrono1");
  cursChrono2 = MouseCursor::fromResource("PrivcursChrono2");
  cursChrono3 = MouseCursor::fromResource("PrivcursChrono3");
  cursChrono4 = MouseCursor::fromResource("PrivcursChrono4");
  cursFleche = MouseCursor::fromResource("PrivcursFlechMac");
  // The program goes on with the cursors it has.
  if (!cursDoigt) trace::put("ERROR? cursLinkToBuggyResource....");
}

// Moves at most one frame per call, however long ago the last call was. The result is nil while
// the frame number is still 0, and also before the cursors are loaded.
Ref<MouseCursor> cursChrono() {
  double now = Microseconds();
  if (chronoDelay < now) {
    // The remainder wraps the cycle: 0 gives 1, 3 gives 4, and 4 gives 1 again.
    waitCycle = (waitCycle % 4) + 1;
    chronoDelay = now + 250;
  }
  switch (waitCycle) {
    case 1:
      return cursChrono1;
    case 2:
      return cursChrono2;
    case 3:
      return cursChrono3;
    case 4:
      return cursChrono4;
    default:
      return nullptr;
  }
}

}  // namespace theCursorUTILS
