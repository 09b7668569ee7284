#include "canvas/printUtils.h"

#include "canvas/uiCanvas.h"
#include "foundation/trace.h"
#include "platform/Graphics.h"
#include "platform/Strings.h"
#include "platform/Window.h"

namespace printUtils {

namespace {
// The canvas sleeps while the dialog is open and wakes whatever the user chose (or if the dialog fails).
template <class F>
auto asleep(const Ref<uiEvent>& ev, F dialog) {
  Ref<uiCanvas> stage = ev ? ev->stage.lock() : nullptr;
  struct Waker {
    Ref<uiCanvas> c;
    ~Waker() {
      if (c) c->wake();
    }
  } waker{stage};
  if (stage) stage->sleep();
  return dialog();
}
}  // namespace

Ref<Graphics> printerOpenDiabox(const Ref<uiEvent>& ev, const Ref<PrinterSetup>& setup) {
  // The job bears the name of the document printed, as its window shows it.
  Ref<uiCanvas> stage = ev ? ev->stage.lock() : nullptr;
  if (Ref<Window> window = stage ? stage->ParentWindow() : nullptr; window && setup)
    setup->DocumentName = window->Title();
  return asleep(ev, [&] { return Printer::printDialog(setup); });
}

bool printerPageSetupDiabox(const Ref<uiEvent>& ev, const Ref<PrinterSetup>& setup) {
  return asleep(ev, [&] { return Printer::pageSetupDialog(setup); });
}

void dump(const Ref<PrinterSetup>& setup) {
  if (!setup) return;
  trace::put("  PageLeft =" + Str(setup->PageLeft()));
  trace::put("  PageTop  =" + Str(setup->PageTop()));
  trace::put("  PageHeight =" + Str(setup->PageHeight()));
  trace::put("  PageWidth  =" + Str(setup->PageWidth()));
  trace::put("  Height =" + Str(setup->Height()));
  trace::put("  Width  =" + Str(setup->Width()));
  trace::put("  Computed height =" + Str(setup->Height() - 2 * setup->PageTop()));
  trace::put("  Computed width  =" + Str(setup->Width() - 2 * setup->PageLeft()));
  trace::put("  RESOLUTION: " + Str(setup->HorizontalResolution()) + ", " + Str(setup->VerticalResolution()));
}

}  // namespace printUtils
