// The manuscript's exports of 30 and 300 pages (ten paragraphs a page, each with a bold, an italic, a link
// and a plain run; chapter, excerpt and body styles; a page break at each page's start): the web page
// beside QXmlStreamWriter writing the same paragraphs, runs and classes (and beside the 30 pages, so that
// the growth shows), and the text beside a plain concatenation of the same paragraphs.
#include <QString>
#include <QXmlStreamWriter>

#include <string>
#include <vector>

#include "benchSupport.h"
#include "foundation/textStyle.h"
#include "framework/documents/qelDocument.h"
#include "framework/objects/globQEL.h"
#include "framework/objects/qelTextObjectPart.h"
#include "store/ddDepot.h"
#include "study/records/globElastikers.h"
#include "study/records/globPlix.h"
#include "text/hyperString.h"
#include "text/paragObj.h"
#include "text/paragStyle.h"
#include "text/textPresenter.h"
#include "text/textString.h"
#include "workshop/manuscript/plixEditView.h"
#include "workshop/manuscript/plixPage.h"

namespace {

class exportBenchDocument : public qelDocument {};

// One paragraph as the peers see it: its class and its runs (text, bold, italic, link destination).
struct benchRun {
  std::string text;
  bool bold = false, italic = false;
  std::string link;
};
struct benchParag {
  std::string cls;
  std::vector<benchRun> runs;
};

Ref<textStyle> exportBenchStyle(bool bold, bool italic) {
  auto s = make<textStyle>();
  s->set("Times", 12, bold, italic, false, Color(0));
  return s;
}

// Fills the page's text with pages x 10 paragraphs and gives back the same content for the peers.
std::vector<benchParag> fillManuscript(const Ref<textPresenter>& text, int pages) {
  std::vector<benchParag> out;
  text->chops.clear();
  const char* names[3] = {"chapitre", "extrait", "texte"};
  const char* classes[3] = {"StoryChap", "StoryExtra", "StoryText"};
  const Ref<textStyle> plain = exportBenchStyle(false, false), bold = exportBenchStyle(true, false),
                       italic = exportBenchStyle(false, true);
  Integer index = 0;
  for (int p = 0; p < pages; ++p) {
    for (int k = 0; k < 10; ++k, ++index) {
      const int kind = k == 0 ? 0 : k == 5 ? 1 : 2;
      auto style = make<paragStyle>();
      style->name = names[kind];
      const std::string first = (k == 0 && p > 0 ? "\f" : "") + std::string("Il \xC3\xA9tait une fois ");
      text->addQuick(first, style, bold);
      text->addQuickStr(index, "un loup & sa meute, ", italic);
      text->addQuickTxt(index, make<hyperString>(0, "page" + std::to_string(p), "la suite", plain));
      text->addQuickStr(index, " puis ils partirent vers la for\xC3\xAAt <lointaine>.", plain);
      benchParag bp{classes[kind], {}};
      bp.runs.push_back({first.substr(k == 0 && p > 0 ? 1 : 0), true, false, ""});
      bp.runs.push_back({"un loup & sa meute, ", false, true, ""});
      bp.runs.push_back({"la suite", false, false, "page" + std::to_string(p)});
      bp.runs.push_back({" puis ils partirent vers la for\xC3\xAAt <lointaine>.", false, false, ""});
      out.push_back(std::move(bp));
    }
  }
  return out;
}

std::string xmlPeer(const std::vector<benchParag>& parags) {
  QString out;
  QXmlStreamWriter w(&out);
  w.writeStartDocument();
  w.writeStartElement("html");
  w.writeStartElement("body");
  for (const benchParag& p : parags) {
    w.writeStartElement("p");
    w.writeAttribute("class", QString::fromStdString(p.cls));
    for (const benchRun& r : p.runs) {
      int opened = 0;
      if (!r.link.empty()) {
        w.writeStartElement("a");
        w.writeAttribute("href", QString::fromStdString(r.link));
        w.writeAttribute("class", "bulleURL");
        ++opened;
      }
      if (r.italic) w.writeStartElement("i"), ++opened;
      if (r.bold) w.writeStartElement("b"), ++opened;
      w.writeCharacters(QString::fromStdString(r.text));
      for (; opened > 0; --opened) w.writeEndElement();
    }
    w.writeEndElement();
  }
  w.writeEndDocument();
  return out.toStdString();
}

std::string concatPeer(const std::vector<benchParag>& parags) {
  std::string out;
  for (const benchParag& p : parags) {
    for (const benchRun& r : p.runs) out += r.text;
    out += '\r';
  }
  return out;
}

void manuscriptExportBenchRun() {
  globQEL::init();
  globPlix::initGlobPlix();
  globPlix::initGlobPlixStyles();
  globElastikers::initGlobElastickers();
  double html30 = 0, html30Cold = 0, xml30Cold = 0;
  for (int pages : bench::sizes({30, 300})) {
    const std::string size = std::to_string(pages) + " pages";
    auto doc = qelDocument::createWindowless<exportBenchDocument>(Integer(1));
    Ref<plixEditView> view = plixEditView::create(doc->depot->asIDsystem());
    const std::vector<benchParag> parags = fillManuscript(view->thePage->myEditor->src, pages);
    std::string page, peer;
    const double html = bench::seconds([&] { page = view->exportAsHTML(nullptr, nullptr); });
    const double xml = bench::seconds([&] { peer = xmlPeer(parags); });
    bench::keep(page.size() + peer.size());
    if (pages == 30) html30 = html;
    bench::row("manuscript web page export", size, html, "QXmlStreamWriter, same paragraphs", xml);
    bench::row("manuscript web page export", size, html, "the same of 30 pages", html30);
    // Growth with the caches filled by other work first, as the warm 30 pages fit in them whole.
    const double htmlCold = bench::coldSeconds([&] { page = view->exportAsHTML(nullptr, nullptr); });
    const double xmlCold = bench::coldSeconds([&] { peer = xmlPeer(parags); });
    if (pages == 30) {
      html30Cold = htmlCold;
      xml30Cold = xmlCold;
    }
    bench::row("web page export, cold caches", size, htmlCold, "the same of 30 pages, cold", html30Cold);
    bench::row("QXmlStreamWriter peer, cold caches", size, xmlCold, "the same of 30 pages, cold", xml30Cold);
    std::string txt, plain;
    const double text = bench::seconds([&] { txt = view->exportAsTXT(nullptr); });
    const double cat = bench::seconds([&] { plain = concatPeer(parags); });
    bench::keep(txt.size() + plain.size());
    bench::row("manuscript text export", size, text, "plain concatenation of the paragraphs", cat);
  }
}
bench::Group manuscriptExportBenchGroup("manuscriptexport", manuscriptExportBenchRun);
}  // namespace
