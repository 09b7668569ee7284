/*
 * Turns a plain-text guide with simple line markers into an A5 PDF with pictures, page numbers and
 * a chapter outline. writeGuide drives it: it reads the source for the language, has the pictures
 * drawn from real program pages, and lays the text out against the PDF writer itself so that
 * measured and printed pages agree. layOut converts the source through toHtml, retrying with
 * smaller pictures when a page ends up nearly empty, and reports the chapters with their pages.
 * Once the painter has ended and the file is complete, addOutline reopens it and appends the
 * outline as an incremental PDF update. The language is a program-wide setting, so it has to be
 * set before any page is drawn or any translated name is looked up.
 */
#include "guideBook.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFormat>
#include <QTextLayout>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "canvas/btnTool.h"
#include "canvas/uiEvent.h"
#include "canvas/uiList.h"
#include "contentPages.h"
#include "foundation/bGContext.h"
#include "foundation/generalUtils.h"
#include "foundation/someParams.h"
#include "graphics/bGraphics.h"
#include "planner/trovAgendaDocument.h"
#include "planner/trovAgendaView.h"
#include "platform/FolderItem.h"
#include "platform/PNG.h"
#include "platform/Picture.h"
#include "study/document/globTROV.h"
#include "study/document/trovDocument.h"
#include "study/pages/trovGroupView.h"
#include "study/pages/trovProjectView.h"
#include "study/pages/trovViewObject.h"

namespace guideBook {

namespace {
// Works byte by byte, which leaves UTF-8 sequences untouched because their bytes never equal one
// of the three replaced characters.
std::string escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '&')
      out += "&amp;";
    else if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else
      out += c;
  }
  return out;
}

// Bold between two "*".
std::string inline_(const std::string& text) {
  // Escaping comes first, so that the bold tags added below are not escaped themselves. A text
  // such as "*Save* & close" gives a bold Save followed by an escaped ampersand.
  std::string out, e = escaped(text);
  bool bold = false;
  for (char c : e) {
    if (c == '*') {
      out += bold ? "</b>" : "<b>";
      bold = !bold;
    } else {
      out += c;
    }
  }
  // An unpaired "*" makes the rest of the text bold, and closing it here keeps the bold from
  // running into the next paragraph.
  if (bold) out += "</b>";
  return out;
}

const char* style =
    "body { font-family: 'DejaVu Sans'; font-size: 11pt; color: #22303f; }"
    "h1 { font-size: 20pt; color: #2a5d9f; margin-bottom: 10px; }"
    "h2 { font-size: 14pt; color: #2a5d9f; margin-top: 14px; }"
    "p { margin-top: 4px; margin-bottom: 6px; line-height: 130%; }"
    "li { margin-bottom: 3px; }"
    "p.cover { font-size: 26pt; color: #2a5d9f; font-weight: bold; }"
    "p.subtitle { font-size: 14pt; color: #4d6b8f; }";

// Goes through PNG bytes in memory to pass from the program's picture type to Qt's. Bytes that do
// not decode leave a null image.
QImage toImage(const Ref<Picture>& pic) {
  const String bytes = PNGu::GetData(pic, 0);
  QImage image;
  image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), int(bytes.size()), "PNG");
  return image;
}
}  // namespace

// Any language other than 1 falls back to the English source.
std::string sourceName(int language) {
  return language == 1 ? "guide_fr.txt" : "guide_en.txt";
}

// Reads the source line by line. A marker at the start of a line selects a title, chapter,
// section, list item or picture; other lines gather into a paragraph until a blank or marked line
// ends it. Picture names are collected in source order, repeats included, and the scales, when
// given, multiply the sizes written in the source. Both pointers may be null.
std::string toHtml(const std::string& source, std::vector<std::string>* pictures,
                   const std::map<std::string, double>* scales) {
  std::ostringstream html;
  html << "<html><body>";
  std::string paragraph;
  bool inList = false, firstChapter = true;
  // Writes the gathered paragraph, if there is one. Each marked line calls this before its own
  // output, otherwise the text above it would appear after it.
  auto flush = [&] {
    if (!paragraph.empty()) html << "<p>" << inline_(paragraph) << "</p>";
    paragraph.clear();
  };
  auto endList = [&] {
    if (inList) html << "</ul>";
    inList = false;
  };
  std::istringstream in(source);
  std::string line;
  while (std::getline(in, line)) {
    // The source is opened in binary, so a file with Windows line ends still carries the carriage
    // return, which would keep blank lines from being seen as empty and "]" from being the last
    // character.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) {
      flush();
      endList();
    } else if (line.rfind("! ", 0) == 0) {
      flush();
      endList();
      html << "<p class=\"" << (paragraph.empty() && firstChapter ? "cover" : "subtitle") << "\">"
           << inline_(line.substr(2)) << "</p>";
    } else if (line.rfind("# ", 0) == 0) {
      flush();
      endList();
      // Every chapter starts a page.
      html << "<h1 style=\"page-break-before: always\">" << inline_(line.substr(2)) << "</h1>";
      firstChapter = false;
    } else if (line.rfind("## ", 0) == 0) {
      flush();
      endList();
      html << "<h2>" << inline_(line.substr(3)) << "</h2>";
    } else if (line.rfind("- ", 0) == 0) {
      flush();
      if (!inList) html << "<ul>";
      inList = true;
      html << "<li>" << inline_(line.substr(2)) << "</li>";
    } else if (line.rfind("[picture ", 0) == 0 && line.back() == ']') {
      flush();
      endList();
      // Skips the 9 characters of the marker and drops the closing bracket: "[picture card 360
      // 330]" leaves "card 360 330", read as the name, width and height. A size left out stays 0.
      std::istringstream words(line.substr(9, line.size() - 10));
      std::string name;
      int w = 0, h = 0;
      words >> name >> w >> h;
      if (pictures) pictures->push_back(name);
      if (scales && scales->count(name)) {
        w = int(w * scales->at(name));
        h = int(h * scales->at(name));
      }
      // The line height is put back to 100% here, since the 130% of the paragraph style would add
      // a blank band in proportion to the picture's height. The "pic:" prefix must match the
      // resource names added in layOut and the test in linesPerPage.
      html << "<p align=\"center\" style=\"line-height: 100%\"><img src=\"pic:" << name << "\" width=\"" << w
           << "\" height=\"" << h << "\"></p>";
    } else {
      // Source lines of one paragraph are joined with a space, so the source may be wrapped
      // anywhere between words.
      paragraph += (paragraph.empty() ? "" : " ") + line;
    }
  }
  flush();
  endList();
  html << "</body></html>";
  return html.str();
}

// Has to run before layOut, which takes its page size from the device's paint rectangle.
void setUpDevice(QPagedPaintDevice& device) {
  device.setPageSize(QPageSize(QPageSize::A5));
  device.setPageMargins(QMarginsF(14, 14, 14, 18), QPageLayout::Millimeter);
}

namespace {
// The lines laid out on each page, a picture counting as one; the page of each picture.
std::vector<int> linesPerPage(QTextDocument& doc, std::map<std::string, int>* pictureOnPage) {
  const double pageHeight = doc.pageSize().height();
  std::vector<int> lines(size_t(std::max(doc.pageCount(), 1)), 0);
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    const double top = doc.documentLayout()->blockBoundingRect(b).top();
    for (int i = 0; b.layout() && i < b.layout()->lineCount(); ++i) {
      const size_t page = size_t((top + b.layout()->lineAt(i).y()) / pageHeight);
      if (page < lines.size()) ++lines[page];
    }
    if (pictureOnPage)
      for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
        // The image format is found on the text fragment, so the picture's name is read back from
        // the document without its "pic:" prefix. A name used twice keeps its last page.
        const QTextImageFormat image = it.fragment().charFormat().toImageFormat();
        if (image.isValid() && image.name().startsWith("pic:"))
          (*pictureOnPage)[image.name().mid(4).toStdString()] = int(top / pageHeight);
      }
  }
  return lines;
}
}  // namespace

// Fills the document ready to be drawn on the device and returns its page count with the chapters.
// The device must already have its page size and margins, and must be the one drawn on later,
// because its resolution decides where lines and pages break.
Layout layOut(QTextDocument& doc, const std::string& source, const std::map<std::string, QImage>& pictures,
              QPagedPaintDevice& device) {
  std::vector<std::string> names;
  std::map<std::string, double> scales;
  std::string html = toHtml(source, &names);
  // A chapter that would leave its last line or two alone on a page of their own has its pictures on the
  // page before drawn a little smaller, until it keeps them.
  for (int attempt = 0; attempt < 6; ++attempt) {
    // Each attempt measures a fresh document. No images are loaded into it, as the width and
    // height written in the HTML are enough to reserve their space.
    QTextDocument trial;
    // The style sheet is set before the HTML because it only applies to HTML loaded afterwards;
    // the final document below follows the same order.
    trial.setDefaultStyleSheet(style);
    trial.documentLayout()->setPaintDevice(&device);
    const QRect area = device.pageLayout().paintRectPixels(device.logicalDpiX());
    trial.setPageSize(QSizeF(area.width(), area.height()));
    trial.setHtml(QString::fromStdString(html));
    std::map<std::string, int> pictureOnPage;
    const std::vector<int> lines = linesPerPage(trial, &pictureOnPage);
    bool shrunk = false;
    // Starts at the second page, since the pictures to shrink are those on the page before. A page
    // with 0, 1 or 2 lines counts as nearly empty.
    for (size_t page = 1; page < lines.size(); ++page) {
      if (lines[page] >= 3) continue;
      for (const auto& [name, on] : pictureOnPage)
        if (on == int(page) - 1) {
          // The factor builds up over the attempts: 0.9, then 0.81, and after six attempts about
          // 0.53 at the smallest. A picture 720 wide is thus laid out 648 wide after the first
          // reduction.
          scales[name] = (scales.count(name) ? scales[name] : 1.0) * 0.9;
          shrunk = true;
        }
    }
    // Stops when no page is short, or when the page before a short one has no picture left to
    // reduce.
    if (!shrunk) break;
    html = toHtml(source, nullptr, &scales);
  }
  for (const std::string& name : names) {
    auto found = pictures.find(name);
    // A picture named in the source but not drawn gets a small white image, which is stretched to
    // the size given in the source, so the layout keeps its space.
    QImage image = found != pictures.end() ? found->second : QImage(8, 8, QImage::Format_RGB32);
    if (found == pictures.end()) image.fill(Qt::white);
    // Resources go in before the HTML that refers to them, under the same "pic:" address as the
    // image tags.
    doc.addResource(QTextDocument::ImageResource, QUrl(QString::fromStdString("pic:" + name)), image);
  }
  doc.setDefaultStyleSheet(style);
  doc.documentLayout()->setPaintDevice(&device);
  const QRect area = device.pageLayout().paintRectPixels(device.logicalDpiX());
  doc.setPageSize(QSizeF(area.width(), area.height()));
  doc.setHtml(QString::fromStdString(html));
  Layout out;
  out.pages = doc.pageCount();
  const double pageHeight = doc.pageSize().height();
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
    if (b.blockFormat().headingLevel() == 1) {
      const double top = doc.documentLayout()->blockBoundingRect(b).top();
      // Chapter pages count from 1, as addOutline expects, while the division gives an index from
      // 0.
      out.chapters.push_back({b.text().toStdString(), int(top / pageHeight) + 1});
    }
  return out;
}

// Draws the buttons named by the codes in one row on a plain background, using the program's own
// button drawing so that the guide shows what the screen shows.
QImage toolButtonsPicture(const std::string& codes) {
  auto row = make<uiList>();
  globTROV::createSharedButton(row, codes, nullptr);
  std::vector<Ref<btnTool>> buttons;
  // Only the tool buttons of the list are kept; other sprites take no place in the row.
  for (const Ref<uiSprite>& s : row->spList)
    if (Ref<btnTool> b = cast<btnTool>(s)) buttons.push_back(b);
  const Integer side = 28, gap = 8, margin = 6;
  // For three buttons the width is 2 * 6 + 3 * 28 + 2 * 8 = 112 and the height 40. The gap count
  // is held at 0 when there are no buttons.
  const Integer w =
      2 * margin + Integer(buttons.size()) * side + std::max<Integer>(0, Integer(buttons.size()) - 1) * gap;
  const Integer h = 2 * margin + side;
  Ref<Picture> pic = Picture::create(std::max<Integer>(w, 1), h, 32, 2.0);
  Ref<Graphics> plain = pic->Graphics();
  plain->setForeColor(Color(0xE9EEF4));
  plain->FillRect(0, 0, pic->Width(), h);
  auto g = make<bGraphics>(plain, make<bGContext>());
  auto ev = make<uiEvent>();
  for (size_t i = 0; i < buttons.size(); ++i) {
    // A button stands at its centre.
    buttons[i]->moveTo(margin + Integer(i) * (side + gap) + side / 2, margin + side / 2);
    buttons[i]->draw(ev, g, nullptr);
  }
  return toImage(pic->DevicePixels());
}

namespace {
// Pictures of the program's pages, drawn as its canvas draws them.
std::map<std::string, QImage> drawPictures(int language) {
  std::map<std::string, QImage> out;
  // Set before the document is made, and left set afterwards, because the pages are built and
  // drawn in the current language.
  generalUtils::theApplicationLanguage = language;
  Ref<trovDocument> doc = contentPages::newDocument(language == 1 ? "Fiche de lecture" : "Book report");
  const contentBook::Project& report = contentBook::projects().front();
  contentPages::fillProjectPage(doc, report, language);
  Ref<trovGroupView> work = contentPages::topIndex(doc, language == 1 ? "Mon travail" : "My work");
  auto page = [&](const char* name) {
    // The name must be the English name of a template in the library, whatever the language asked
    // for, because the result is dereferenced at once.
    return contentPages::addTemplate(work, *contentPages::findTemplate(name), language)->cocoonedView;
  };
  // The name is the key used by the "[picture ...]" lines of the source, so renaming one here
  // means changing both guide sources. The size is that of the drawn area, not the printed size.
  struct Shot {
    const char* name;
    Ref<qelView> view;
    Integer w, h;
  };
  const std::vector<Shot> shots{
      {"project", doc->projectView, 720, 500},
      {"index", work, 720, 420},
      {"card", page("Book review"), 720, 660},
      {"questions", page("Revision questions"), 960, 600},
      {"diagram", page("Water cycle"), 800, 620},
      {"mindmap", page("Chapter mind map"), 900, 560},
      {"timeline", page("The French Revolution"), 900, 520},
      {"numberline", page("Fractions between 0 and 1"), 900, 360},
      {"segments", page("The phases of the Moon"), 1000, 360},
  };
  for (const Shot& s : shots)
    if (s.view) out[s.name] = toImage(contentPages::pagePicture(doc, s.view, s.w, s.h));
  // The diagram toolbar's own tool buttons, in its order.
  out["diagramtools"] = toolButtonsPicture("link+ box+ linkbox+");
  contentPages::closeDocument(doc);
  // A new planner asks for the school year: the dates it proposes are taken.
  auto asking = globTROV::askDialog;
  // Replaces the program's dialog for this one call: it answers OK and hands the same bag back, so
  // nobody has to be at the screen. The real dialog is put back right after the planner is made.
  globTROV::askDialog = [](const Ref<Object>&, const Ref<uiEvent>&, const String&,
                           const Ref<someParams>& bag) {
    bag->setValue("OK", Variant(true));
    return bag;
  };
  Ref<trovAgendaDocument> planner = trovAgendaDocument::createNew(990);
  globTROV::askDialog = asking;
  if (planner && planner->agendaView)
    out["planner"] = toImage(contentPages::windowPicture(planner, 820, 420));
  contentPages::closeDocument(planner);
  return out;
}
}  // namespace

// Joins the "! " lines at the very top of the source with a dash and stops at the first other
// line, so a blank first line gives an empty title.
std::string title(const std::string& source) {
  std::string out;
  std::istringstream lines(source);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("! ", 0) != 0) break;
    out += (out.empty() ? "" : " \u2014 ") + line.substr(2);
  }
  return out;
}

namespace {
// A PDF text string: UTF-16 with its byte-order mark, in hexadecimal.
std::string pdfText(const std::string& utf8) {
  static const char digits[] = "0123456789ABCDEF";
  std::string out = "<FEFF";
  // Goes through UTF-16 units, four hexadecimal digits each: "Aé" gives <FEFF004100E9>. A
  // character outside the basic plane takes two units, as PDF text strings expect.
  for (const QChar c : QString::fromStdString(utf8)) {
    const char16_t unit = c.unicode();
    for (int shift : {12, 8, 4, 0}) out += digits[(unit >> shift) & 15];
  }
  return out + ">";
}

// The number after the key in the text, from the position; -1 when the key is not there.
long numberAfter(const std::string& text, const std::string& key, size_t from = 0) {
  // Takes the first match at or after the position. For "/Root 5 0 R" it returns 5, the object
  // number; a key followed by something other than a digit also gives -1.
  const size_t at = text.find(key, from);
  if (at == std::string::npos) return -1;
  size_t i = at + key.size();
  while (i < text.size() && (text[i] == ' ' || text[i] == '\n' || text[i] == '\r')) ++i;
  if (i >= text.size() || text[i] < '0' || text[i] > '9') return -1;
  return std::strtol(text.c_str() + i, nullptr, 10);
}

// The text of object number n, from "n 0 obj" to its "endobj"; empty when there is none.
std::string objectText(const std::string& pdf, long n) {
  // The leading newline keeps object 2 from matching inside "12 0 obj". The first match is
  // returned, so the file is expected to hold a single version of each object, as it does fresh
  // from the writer.
  const std::string head = "\n" + std::to_string(n) + " 0 obj";
  const size_t at = pdf.find(head);
  if (at == std::string::npos) return {};
  const size_t end = pdf.find("endobj", at);
  return end == std::string::npos ? std::string() : pdf.substr(at + head.size(), end - at - head.size());
}
}  // namespace

// Adds the outline without touching the existing bytes: new objects, a cross-reference section and
// a trailer are appended. The file must be finished and closed by its writer beforehand. Returns
// false, with nothing written, when there are no chapters or the expected structure is not found.
bool addOutline(const std::string& path, const std::vector<Chapter>& chapters) {
  std::string pdf;
  {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream all;
    all << in.rdbuf();
    pdf = all.str();
  }
  // The trailer of Qt's single cross-reference table, the catalog and its page list.
  const size_t trailer = pdf.rfind("trailer");
  if (trailer == std::string::npos || chapters.empty()) return false;
  // /Size is one more than the highest object number, so it is also the first free number. A key
  // that is missing gives -1, and the lookups that depend on it then come back empty and are
  // caught by the test below.
  const long size = numberAfter(pdf, "/Size", trailer), root = numberAfter(pdf, "/Root", trailer);
  const long info = numberAfter(pdf, "/Info", trailer), previous = numberAfter(pdf, "startxref", trailer);
  const std::string catalog = objectText(pdf, root);
  const long pagesObject = numberAfter(catalog, "/Pages");
  const std::string pages = objectText(pdf, pagesObject);
  const size_t kids = pages.find("/Kids"), open = pages.find('[', kids), close = pages.find(']', open);
  const size_t dictionaryEnd = catalog.rfind(">>");
  if (size < 1 || root < 1 || previous < 0 || kids == std::string::npos || open == std::string::npos ||
      close == std::string::npos || dictionaryEnd == std::string::npos)
    return false;
  std::vector<long> pageObjects;
  std::istringstream refs(pages.substr(open + 1, close - open - 1));
  // Each entry reads "number generation R", so "4 0 R 9 0 R" gives 4 and 9. Every reference is
  // taken as one page in reading order, which relies on the page list being flat.
  for (long number, generation; refs >> number >> generation;) {
    std::string r;
    refs >> r;
    pageObjects.push_back(number);
  }
  if (pageObjects.empty()) return false;

  // The outline's root, then one item per chapter, numbered after the file's last object; the catalog is
  // written again, pointing at the outline.
  std::string update = pdf.back() == '\n' ? "" : "\n";
  std::vector<std::pair<long, size_t>> offsets;
  auto object = [&](long number, const std::string& body) {
    // The offset counts from the start of the final file, hence the old size plus what the update
    // holds so far. It must be recorded before the object's text is added.
    offsets.emplace_back(number, pdf.size() + update.size());
    update += std::to_string(number) + " 0 obj\n" + body + "\nendobj\n";
  };
  // With /Size 40 and three chapters, the outline is object 40, its items are 41 to 43, and the
  // new /Size is 44.
  const long outline = size, first = size + 1, last = size + long(chapters.size());
  // The catalog keeps its number, so the trailer's /Root stays valid and the newer entry takes the
  // place of the old one. It must be written first, since the cross-reference section reads it
  // from offsets[0].
  object(root, catalog.substr(0, dictionaryEnd) + "/Outlines " + std::to_string(outline) +
                   " 0 R\n/PageMode /UseOutlines\n>>");
  object(outline, "<<\n/Type /Outlines\n/First " + std::to_string(first) + " 0 R\n/Last " +
                      std::to_string(last) + " 0 R\n/Count " + std::to_string(chapters.size()) + "\n>>");
  for (size_t i = 0; i < chapters.size(); ++i) {
    const long number = first + long(i);
    // Turns the page counted from 1 into an index, held within the page list.
    const size_t page = size_t(std::clamp(chapters[i].page, 1, int(pageObjects.size())) - 1);
    std::string body =
        "<<\n/Title " + pdfText(chapters[i].title) + "\n/Parent " + std::to_string(outline) + " 0 R\n";
    if (i > 0) body += "/Prev " + std::to_string(number - 1) + " 0 R\n";
    if (number < last) body += "/Next " + std::to_string(number + 1) + " 0 R\n";
    // The three nulls leave the reader's position and zoom as they are, so choosing a chapter only
    // changes the page.
    body += "/Dest [" + std::to_string(pageObjects[page]) + " 0 R /XYZ null null null]\n>>";
    object(number, body);
  }
  // The cross-reference section of the update: the catalog alone, then the new objects in a row.
  const size_t xref = pdf.size() + update.size();
  auto entry = [](size_t offset) {
    char line[32];
    // A cross-reference entry must be exactly 20 bytes, including the space before the newline,
    // because readers find entries by multiplication.
    std::snprintf(line, sizeof line, "%010zu 00000 n \n", offset);
    return std::string(line);
  };
  update += "xref\n" + std::to_string(root) + " 1\n" + entry(offsets[0].second);
  // The new objects have consecutive numbers, so one subsection covers them: in the example above,
  // "40 4" for the outline and its three items.
  update += std::to_string(outline) + " " + std::to_string(offsets.size() - 1) + "\n";
  for (size_t i = 1; i < offsets.size(); ++i) update += entry(offsets[i].second);
  update += "trailer\n<<\n/Size " + std::to_string(last + 1) + "\n/Root " + std::to_string(root) + " 0 R\n";
  if (info > 0) update += "/Info " + std::to_string(info) + " 0 R\n";
  // /Prev points to the original table, through which a reader still finds all the objects that
  // were not rewritten.
  update += "/Prev " + std::to_string(previous) + "\n>>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
  // Append mode keeps the recorded offsets true, and binary mode keeps newlines from being
  // widened, which would shift them.
  std::ofstream out(path, std::ios::binary | std::ios::app);
  out << update;
  // The flush brings out a failed opening or write before success is reported.
  return bool(out.flush());
}

// Returns true only when the PDF was written with its outline, so a source without any chapter
// counts as a failure even though the PDF itself has been produced.
bool writeGuide(int language, const std::string& sourceFolder) {
  std::ifstream in(sourceFolder + "/" + sourceName(language), std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "contentMaker: no guide source %s\n", sourceName(language).c_str());
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  generalUtils::theApplicationLanguage = language;
  const std::map<std::string, QImage> pictures = drawPictures(language);
  Ref<FolderItem> file = contentPages::folderBeside("pdf")->Child(generalUtils::MU("UserGuidePDF"));
  QPdfWriter writer(QString::fromStdString(file->AbsolutePath()));
  writer.setTitle(QString::fromStdString(title(text.str())));
  writer.setCreator(QString::fromStdString(generalUtils::MU("appName")));
  setUpDevice(writer);
  QTextDocument doc;
  // Laid out against the writer before painting starts, so line breaks are computed at the
  // resolution used for printing.
  const Layout layout = layOut(doc, text.str(), pictures, writer);
  QPainter p(&writer);
  if (!p.isActive()) return false;
  const QSizeF page = doc.pageSize();
  const QRect area = writer.pageLayout().paintRectPixels(writer.logicalDpiX());
  for (int i = 0; i < layout.pages; ++i) {
    // The painter opens on a first page already, so a new one is asked for only from the second
    // page on.
    if (i > 0) writer.newPage();
    p.save();
    // The document is one tall column; page i is moved up by i page heights and only its own band
    // is drawn. The state is restored afterwards so that the page number is placed in page
    // coordinates.
    p.translate(0, -i * page.height());
    doc.drawContents(&p, QRectF(0, i * page.height(), page.width(), page.height()));
    p.restore();
    if (i > 0) {
      QFont small("DejaVu Sans");
      small.setPointSizeF(8);
      p.setFont(small);
      p.setPen(QColor(0x6d, 0x7f, 0x94));
      // The number stands just under the text area, in the bottom margin. The cover carries none,
      // and the page after it shows 2.
      p.drawText(QRectF(0, area.height() + 4, area.width(), 40), Qt::AlignHCenter | Qt::AlignTop,
                 QString::number(i + 1));
    }
  }
  // Ending the painter writes the PDF's cross-reference table and trailer, which addOutline needs
  // to find in the file.
  p.end();
  if (!addOutline(file->AbsolutePath(), layout.chapters)) {
    std::fprintf(stderr, "contentMaker: no outline added to %s\n", file->Name().c_str());
    return false;
  }
  std::printf("contentMaker: %s, %d pages\n", file->Name().c_str(), layout.pages);
  return layout.pages > 0;
}

}  // namespace guideBook
