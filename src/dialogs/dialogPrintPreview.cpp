#include "dialogs/dialogPrintPreview.h"

#include <algorithm>

#include "foundation/someParams.h"
#include "foundation/trace.h"
#include "platform/Strings.h"

Ref<someParams> dialogPrintPreview::askUser(const Ref<uiEvent>& ev, const Ref<someParams>& params) {
  if (!params) return params;
  if (params->Lookup("Doc", Variant()).isNil()) {
    params->setValue("OK", false);
    trace::beepError();
    return params;
  }
  params->setValue("wIndex", params->Lookup("wIndex", 1).integerValue() != 0 ? 1 : 0);
  params->setValue("wHeaders", params->Lookup("wHeaders", 1).integerValue() != 0 ? 1 : 0);
  params->setValue("pageToPrint", std::clamp(params->Lookup("pageToPrint", 0).integerValue(), 0, 2));
  params->setValue("pagePerSheet", params->Lookup("pagePerSheet", "1").stringValue());
  // Each time: work-management pages off, content pages on.
  params->setValue("wProject", 0);
  params->setValue("wPage", 1);
  params->setValue("OK", false);
  const bool confirmed = run(ev, params);
  struct Layout {
    const char* name;
    Integer cols, lines;
  };
  static const Layout layouts[] = {{"1", 1, 1},   {"2x1", 2, 1}, {"1x2", 1, 2},
                                   {"2x2", 2, 2}, {"3x2", 3, 2}, {"2x3", 2, 3}};
  const String chosen = params->Lookup("pagePerSheet", "1").stringValue();
  const Layout* layout = &layouts[0];
  for (const Layout& l : layouts)
    if (sameText(chosen, l.name)) layout = &l;
  params->setValue("pagePerSheet", String(layout->name));
  params->setValue("nCols", layout->cols);
  params->setValue("nLines", layout->lines);
  params->setValue("OK", confirmed);
  return params;
}

bool dialogPrintPreview::run(const Ref<uiEvent>&, const Ref<someParams>&) {
  trace::put("<dialogPrintPreview> no printing-choices panel yet");
  return false;
}
