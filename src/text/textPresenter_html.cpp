// The story body of the manuscript's XHTML export.
#include "foundation/trace.h"
#include "platform/Strings.h"
#include "platform/Wait.h"
#include "text/textPresenter.h"

String textPresenter::exportAsHTML() {
  trace::put("----TEXTPRESENTER.exportAsHTML()  qty parags=" + Str(Integer(chops.size()) - 1));
  const String eol = EndOfLine();
  if (chops.empty()) return " <p class='StoryText'></p>" + eol;
  String out;
  for (const Ref<paragObj>& p : chops) {
    if (!p) continue;
    const String name = p->pStyle ? p->pStyle->name : String("texte");
    if (sameText(name, "chapitre"))
      out += "<p class='StoryChap'>";
    else if (sameText(name, "extrait"))
      out += "<p class='StoryExtra'>";
    else
      out += "<p class='StoryText'>";
    // The pupil's own text: & < > are escaped so that the file stays valid.
    for (const Ref<textString>& r : p->tString)
      if (r) out += r->toHtml(String(), true);
    out += "</p>" + eol;
    Wait::backgroundYield();
  }
  return out;
}
