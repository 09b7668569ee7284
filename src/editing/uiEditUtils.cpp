#include "editing/uiEditUtils.h"

#include "platform/Application.h"

namespace uiEditUtils {

namespace {
Ref<bClipboard> clipboard;
}  // namespace

Ref<bClipboard> theClipboard() {
  if (!clipboard) {
    clipboard = make<bClipboard>();
    // It may hold pictures: they go with the application, not after it.
    if (Application* app = Application::instance()) app->atEnd([] { clipboard = nullptr; });
  }
  return clipboard;
}

}  // namespace uiEditUtils
