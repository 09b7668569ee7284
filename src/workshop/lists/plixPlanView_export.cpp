// The story plan as plain text: the export header, then, in plan order, each zone's heading with its
// section text under it and a numbered line for each item.

#include "foundation/generalUtils.h"
#include "foundation/progress.h"
#include "framework/objects/qelList.h"
#include "framework/objects/qelTextObjectPart.h"
#include "platform/Strings.h"
#include "platform/Wait.h"
#include "text/textPresenter.h"
#include "workshop/draw/globPlan.h"
#include "workshop/lists/plixElastiPlan.h"
#include "workshop/lists/plixPlan.h"
#include "workshop/lists/plixPlanView.h"

namespace {
// Every line end of the text (CR, LF or CR LF) as eol followed by a tab.
String planExportIndented(const String& text, const String& eol) {
  String out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out += eol;
      out += '\t';
    } else {
      out += c;
    }
  }
  return out;
}

String planExportPlain(const Ref<qelTextObjectPart>& part) {
  return part && part->src ? part->src->xtractData("") : String();
}
}  // namespace

String plixPlanView::exportAsTXT(const Ref<uiEvent>& ev) {
  progress::progressRun(-1);
  const String& eol = EndOfLine();
  String text = makeExportTXTHeader(ev);
  String separator;
  for (Integer k = 0; k < Integer(elasINDEX.size()); ++k) {
    Ref<plixElastiPlan> item = cast<plixElastiPlan>(content().objects()->getBlindly(elasticK(k)));
    if (item && !item->quiet) {
      text += "\t" + item->number + " " + planExportPlain(item->myEditor) + eol;
    } else if (item && item->zone >= 0 && item->zone <= 4) {
      text += separator + globPlan::sectionName[size_t(item->zone)] + eol;
      const String section = thePlan ? planExportPlain(thePlan->myEditor[size_t(item->zone)]) : String();
      if (!section.empty()) text += "\t" + planExportIndented(section, eol) + eol;
    }
    separator = eol;
    Wait::backgroundYield();
  }
  return generalUtils::convertEncodingAuto(text);
}
