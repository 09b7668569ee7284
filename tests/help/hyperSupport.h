#pragma once
// The link layer as start-up leaves it, for the guard's life: the link spy lent to the editors, the link
// colour and copy tracker lent to the text engine, the tracking lent to the index pages and page objects,
// and documents of the program opened through a recorder. Everything comes back afterwards.

#include <utility>
#include <vector>

#include "editing/uiTextEditor.h"
#include "help/Hyper.h"
#include "platform/Beep.h"
#include "store/ddFIleUtils.h"
#include "study/pages/trovGroupView.h"
#include "study/pages/trovViewObject.h"
#include "support/testSupport.h"
#include "text/hyperString.h"

namespace hyperTest {

class LinkLayer {
 public:
  LinkLayer() {
    Hyper::initHyper();
    Hyper::wire();
    // The stand-in goes in after the wiring, which lends the real opener.
    Hyper::documentOpener = [this](const Ref<FolderItem>& file, Integer kind) {
      opened.emplace_back(file ? file->AbsolutePath() : String(), kind);
    };
    Beep::resetCount();
  }
  // The documents handed to the program, with their kind (0 study document, 1 planner).
  std::vector<std::pair<String, Integer>> opened;

 private:
  // The recorder reaches this guard: it goes with it. The rest the harness puts back.
  testSupport::Restore<decltype(Hyper::documentOpener)> opener_{Hyper::documentOpener};
};

// A link run with its zone (and second zone, for a run wrapped on two lines) set in world units.
inline Ref<hyperString> zonedLink(Integer mode, const String& dest, const String& text, double x, double y,
                                  double w, double h, double x2 = 0, double y2 = 0, double w2 = 0) {
  auto run = make<hyperString>(mode, dest, text, nullptr);
  run->zone = make<bRect>(x, y, w, h);
  run->zone2 = make<bRect>();
  if (w2 > 0) run->zone2 = make<bRect>(x2, y2, w2, h);
  return run;
}

}  // namespace hyperTest
