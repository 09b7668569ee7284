/*
 * Keeps the page setup on each document, converts its paper size to editing pixels and brings the
 * printing choices within bounds before the print dialog opens. The setup last computed also stays
 * in ps, which print uses for a document that has none.
 */
#include "dialogs/printManager.h"

#include <algorithm>

#include "foundation/someParams.h"
#include "foundation/trace.h"
#include "framework/documents/qelDocument.h"
#include "platform/Graphics.h"
#include "platform/Strings.h"

printManager::printManager() : ps(make<PrinterSetup>()) {}

bool printManager::paperSetupOnce(const Ref<uiEvent>&, const Ref<qelDocument>& doc) {
  if (!doc) return false;
  if (!doc->printerSettings) {
    auto setup = make<PrinterSetup>();
    if (!Printer::pageSetupDialog(setup)) return false;
    // Stored only after the dialog is accepted, so a cancelled one is asked again next time.
    doc->printerSettings = setup;
  }
  recalcPrintArea(doc->printerSettings);
  return true;
}

void printManager::recalcPrintArea(const Ref<PrinterSetup>& setup) {
  ps = setup;
  // Printer dots become editing pixels: 2400 dots at 300 per inch give 2400 * 96 / 300 = 768. The
  // floor of 1 prevents a division by zero when the setup reports no resolution.
  const double h = std::max(1, setup->HorizontalResolution()), v = std::max(1, setup->VerticalResolution());
  printArea = make<bRect>(0, 0, setup->Width() * editingRes / h, setup->Height() * editingRes / v);
}

void printManager::print(const Ref<uiEvent>&, const Ref<qelDocument>& doc, const Ref<someParams>& params) {
  if (!doc || !params) return;
  auto number = [&](const char* key, Integer fallback, Integer low, Integer high) {
    // A missing key takes the fallback, and the result is clamped: 12 columns become 8, and 0
    // becomes 1.
    return std::clamp(params->Lookup(key, fallback).integerValue(), low, high);
  };
  nCols = number("nCols", 1, 1, 8);
  nLines = number("nLines", 1, 1, 8);
  margBetween = number("margBetween", 48, 0, 96);
  trace::put("<printManager.print> " + Str(nCols) + " x " + Str(nLines) + ", gap " + Str(margBetween));
  Ref<Graphics> g = Printer::printDialog(doc->printerSettings ? doc->printerSettings : ps);
  if (!g) return;
}
