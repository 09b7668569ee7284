#include "app/actionCentral.h"
#include "app/globVersionUp.h"
#include "foundation/filePDF.h"
#include "foundation/generalUtils.h"
#include "foundation/makerWebHost.h"
#include "framework/documents/qelDocWindow.h"
#include "platform/Opener.h"
#include "platform/Strings.h"
#include "study/document/plixDocument.h"

namespace actionCentral {

String makerHomePage() {
  return makerWebHost::address("/");
}

// The two advice items ask the assistant of the window's document: the page that fits, or the index.
bool actionHelp(const Ref<qelDocWindow>& window, const Ref<MenuItem>& item) {
  if (!item) return false;
  const String& name = item->Name;
  if (sameText(name, "helpAskTip") || sameText(name, "helpAskIndex")) {
    auto doc = window ? cast<plixDocument>(window->theDocument.lock()) : nullptr;
    // Without a document, or one without an assistant, nothing is done.
    if (!doc || !doc->helperBoy) return false;
    doc->help(nullptr, sameText(name, "helpAskIndex") ? String("I00") : String());
    return true;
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
