/*
 * Passes text operations on to a styled text that is made on demand. Adding content or setting the
 * default styles goes through text(), which creates it, while setWidth, setWrap and
 * recalcWrapOrWidth do nothing until it exists, so they must come after one of the others. Link
 * search and HTML export walk the text's paragraphs and create nothing.
 */
#include "help/hyperPresenter.h"

#include "foundation/trace.h"
#include "platform/Strings.h"
#include "platform/Wait.h"

textPresenter& hyperPresenter::text() {
  // Once this exists helpCatalog::pageGet takes the page as decoded, so adding to a page that is
  // still raw lines keeps those lines from being decoded there.
  if (!txtPres) txtPres = make<textPresenter>();
  return *txtPres;
}

Ref<hyperString> hyperPresenter::Loc2Url(Integer x, Integer y) {
  if (!txtPres) return nullptr;
  for (const Ref<paragObj>& p : txtPres->chops) {
    if (!p) continue;
    for (const Ref<textString>& run : p->tString) {
      // A link that was never drawn has no area yet and holds no point.
      if (auto link = cast<hyperString>(run); link && link->zone && link->overMe(x, y)) return link;
      Wait::backgroundYield();
    }
  }
  return nullptr;
}

Integer hyperPresenter::addPrep(const Ref<paragStyle>& p) {
  return text().addPrep(p);
}

void hyperPresenter::addQuick(const String& s, const Ref<paragStyle>& p, const Ref<textStyle>& t) {
  text().addQuick(s, p, t);
}

void hyperPresenter::addQuickStr(Integer index, const String& s, const Ref<textStyle>& t) {
  text().addQuickStr(index, s, t);
}

void hyperPresenter::addQuickTxt(Integer index, const Ref<textString>& run) {
  text().addQuickTxt(index, run);
}

void hyperPresenter::setWidth(Integer w) {
  if (txtPres) txtPres->width = double(w);
}

void hyperPresenter::recalcWrapOrWidth() {
  if (txtPres) txtPres->recalcWrapOrWidth(false);
}

void hyperPresenter::defaultStyle(const Ref<paragStyle>& p, const Ref<textStyle>& t) {
  text().defaultStyle(p, t, nullptr);
}

void hyperPresenter::setWrap(bool b) {
  if (txtPres) txtPres->wrap = b;
}

String hyperPresenter::exportAsHTML(const String& prefix) {
  if (!txtPres) {
    trace::put("------------->export pas possible: txtPres == nil !! ---- page:" + pageCode);
    return "<nothing>";
  }
  const String cr(1, '\r');
  // A text without paragraphs still gives one empty paragraph, unlike a page with no text at all.
  if (txtPres->chops.empty()) return " <p class='bulle0000'></p>" + cr;
  String html;
  for (const Ref<paragObj>& p : txtPres->chops) {
    if (!p) continue;
    // A space would split the class attribute into two classes, so a style named "Big Title"
    // becomes BigTitle.
    String cls = p->pStyle ? ReplaceAll(p->pStyle->name, " ", "") : String("bulle0000");
    html += "<p class='" + cls + "'>" + p->xtractHtml(prefix) + "</p>" + cr;
    Wait::backgroundYield();
  }
  return html;
}
