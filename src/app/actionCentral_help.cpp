#include "app/actionCentral.h"
#include "app/globVersionUp.h"
#include "foundation/filePDF.h"
#include "foundation/generalUtils.h"
#include "foundation/makerWebHost.h"
#include "platform/Opener.h"
#include "platform/Strings.h"

namespace actionCentral {

String makerHomePage() {
  return makerWebHost::address("/");
}

// The window would lead to the document's assistant for the two advice items; documents carry none yet.
bool actionHelp(const Ref<qelDocWindow>&, const Ref<MenuItem>& item) {
  if (!item) return false;
  const String& name = item->Name;
  if (sameText(name, "helpAskTip") || sameText(name, "helpAskIndex")) {
    // Without an assistant to ask, as without a document: nothing is done.
    return false;
  }
  if (sameText(name, "helpOpenPDF")) return filePDF::openAcrobatPDF(generalUtils::MU("UserGuidePDF"));
  if (sameText(name, "helpGoWeb")) {
    ShowURL(makerHomePage());
    return true;
  }
  if (sameText(name, "helpGoWebZib")) {
    ShowURL(generalUtils::MU("ZibURL"));
    return true;
  }
  if (sameText(name, "helpAutoVerifyUpdate")) {
    globVersionUp::switchAutoCheckUpdate();
    return true;
  }
  if (sameText(name, "HelpUpdateSoftware")) {
    globVersionUp::updateNow();
    return true;
  }
  return false;
}

}  // namespace actionCentral
