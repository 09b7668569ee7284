#pragma once
// The platform's print and page-setup dialogs, with the asking window's canvas asleep while they are
// open, and the settings of the last confirmed page setup.

#include "platform/Printer.h"

class Graphics;
class uiEvent;

namespace printUtils {
// The setup text of the last page setup the user confirmed; kept for the run, not saved.
inline String LastPrintSettingsText;

// The printer's Graphics for the pages, nil when cancelled.
Ref<Graphics> printerOpenDiabox(const Ref<uiEvent>& ev, const Ref<PrinterSetup>& setup);
// True when confirmed: the setup then holds the new settings.
bool printerPageSetupDiabox(const Ref<uiEvent>& ev, const Ref<PrinterSetup>& setup);
// The setup's metrics into the developer trace.
void dump(const Ref<PrinterSetup>& setup);
}  // namespace printUtils
