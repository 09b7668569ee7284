#include "editing/uiEditUtils.h"

#include "foundation/generalUtils.h"
#include "foundation/picFileUtils.h"
#include "platform/Application.h"

namespace uiEditUtils {

namespace {
Ref<bClipboard> clipboard;
}  // namespace

void initHooks() {
  picFileUtils::pictureToClipboard = [](const Ref<Picture>& pic) {
    Ref<bClipboard> clip = theClipboard();
    clip->open();
    clip->cPic = pic;
    clip->close();
  };
}

Ref<bClipboard> theClipboard() {
  if (!clipboard) {
    clipboard = make<bClipboard>();
    clipboard->isApplicationClipboard = true;
    // It may hold pictures: they go with the application, not after it.
    if (Application* app = Application::instance()) app->atEnd([] { clipboard = nullptr; });
  }
  return clipboard;
}

void applicationActivation() {
  generalUtils::OS9clipboardCheck = 2;
}

void applicationDeactivation() {
  if (!clipboard) return;
  if (clipboard->changedSinceExchange) clipboard->setSystemClipboard();
}

}  // namespace uiEditUtils
