#pragma once
// A section tab of a workshop document's zone bar: it stands for one page, shows it when clicked, and is
// highlighted and refuses clicks while its page is the one on screen (and, like every tab, while a
// dialog is shown). The state is recomputed before every drawing.

#include "framework/documents/btnViewNavigator.h"

class qelDocument;

class btnPlixSections : public btnViewNavigator {
 public:
  // Pictures "zone " + code, "halo " + code, "shadow " + shadowCode; the page's identifier (0 none yet).
  btnPlixSections(const Ref<qelDocument>& document, const String& code, const String& shadowCode,
                  Integer viewID, const String& label);
  // The code is also the shadow code.
  btnPlixSections(const Ref<qelDocument>& document, const String& code, Integer viewID, const String& label);

  void checkInactive(const Ref<uiEvent>& ev) override;

 protected:
  // The tab of a group builds its page pairs itself.
  struct groupTab {};
  btnPlixSections(groupTab, const Ref<qelDocument>& document, const String& code, const String& shadowCode,
                  const String& label);
  // True while the canvas of the event shows a dialog.
  static bool dialogShown(const Ref<uiEvent>& ev);
  // The page view on the canvas of the event, or nil.
  static Ref<uiSprite> pageOnScreen(const Ref<uiEvent>& ev);
};

// The tab of a group of two or three list pages shown one at a time: it follows the member on screen and
// reopens the member shown last.
class btnPlixSectionsGRP : public btnPlixSections {
 public:
  // A page identifier of 0 is no member and never matches.
  btnPlixSectionsGRP(const Ref<qelDocument>& document, const String& code, const String& shadowCode,
                     Integer view0, Integer view1, Integer view2, const String& label);

  Ref<bVContext> grpViews[3];
  // The member shown last.
  Integer vCUR = 0;

  void checkInactive(const Ref<uiEvent>& ev) override;
  Ref<bVContext> viewInfo() override;
};
