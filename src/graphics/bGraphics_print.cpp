// The page breaks of a print job.

#include "graphics/bGraphics.h"

// Turns the page only when closePage has marked one as due, so a repeated call does nothing more.
void bGraphics::openPage() {
  if (!g || !aPrintPageNeedsFlushing) return;
  g->NextPage();
  aPrintPageNeedsFlushing = false;
}

void bGraphics::closePage() {
  aPrintPageNeedsFlushing = true;
}

void bGraphics::nextPage() {
  closePage();
  openPage();
}

void bGraphics::incrementPage(bool hold) {
  if (!hold) ++printCurpage;
}
