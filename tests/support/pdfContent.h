#pragma once
// What a PDF file of the printer draws: the drawing of each page, unpacked, read as the PDF's own graphics
// state reads it (q and Q save and restore it), so that tests can tell which colour each fill is painted
// in, how often a colour is stated, and which texts go where.

#include <QByteArray>
#include <QtEndian>
#include <regex>
#include <sstream>
#include <vector>

#include "platform/Strings.h"

namespace pdfContent {

// The drawing of every page, in page order.
inline std::vector<String> pages(const String& pdf) {
  std::vector<String> out;
  const std::regex page("/Type /Page\\n");
  const std::regex contents("/Contents (\\d+) 0 R");
  for (auto it = std::sregex_iterator(pdf.begin(), pdf.end(), page); it != std::sregex_iterator(); ++it) {
    const size_t at = size_t(it->position());
    std::smatch m;
    const String rest = pdf.substr(at, 400);
    if (!std::regex_search(rest, m, contents)) continue;
    const size_t object = pdf.find("\n" + m[1].str() + " 0 obj\n");
    if (object == String::npos) continue;
    size_t from = pdf.find("stream\n", object);
    if (from == String::npos) continue;
    from += 7;
    const size_t to = pdf.find("endstream", from);
    if (to == String::npos) continue;
    // The unpacker reads the length it expects first; it grows its room when the guess is short.
    QByteArray packed(4, '\0');
    qToBigEndian<quint32>(quint32(to - from) * 8, packed.data());
    packed.append(pdf.data() + from, qsizetype(to - from));
    const QByteArray plain = qUncompress(packed);
    out.push_back(plain.isEmpty() ? pdf.substr(from, to - from) : plain.toStdString());
  }
  return out;
}

// The words of each line of a page's drawing.
inline std::vector<std::vector<String>> lines(const String& page) {
  std::vector<std::vector<String>> out;
  std::istringstream in(page);
  String line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::vector<String> w;
    String word;
    while (words >> word) w.push_back(word);
    if (!w.empty()) out.push_back(w);
  }
  return out;
}

// A page read statement by statement: the fills with the colour in effect, and the colour statements.
struct Reading {
  struct Fill {
    String colour;  // "r g b" as the page states it
    String path;    // the path operators since the last fill, one per line
  };
  std::vector<Fill> fills;
  // Colours stated for fills (a statement followed by a fill before anything else saves, restores or
  // draws), and those of them that state the colour already in effect. The engine's own statements
  // around a text or a picture are not counted.
  int colourStatements = 0;
  int restated = 0;
};

inline Reading read(const String& page) {
  Reading r;
  String colour;
  std::vector<String> saved;
  String path;
  bool inText = false;
  // A colour stated since the last fill, save, restore or drawing: whether it restated the one in effect.
  enum { noColour, newColour, sameColour } pending = noColour;
  for (const std::vector<String>& w : lines(page)) {
    const String& op = w.back();
    if (op == "BT") inText = true;
    if (inText) {
      if (op == "ET") inText = false;
      pending = noColour;
      continue;
    }
    if (op == "q" || op == "Q" || op == "Do") pending = noColour;
    if (op == "q" || op == "Q") {
      for (const String& s : w) {
        if (s == "q") saved.push_back(colour);
        if (s == "Q" && !saved.empty()) {
          colour = saved.back();
          saved.pop_back();
        }
      }
    } else if (op == "scn" && w.size() >= 4) {
      const String now = w[w.size() - 4] + " " + w[w.size() - 3] + " " + w[w.size() - 2];
      pending = now == colour ? sameColour : newColour;
      colour = now;
    } else if (op == "re" || op == "m" || op == "l" || op == "c" || op == "h") {
      String line;
      for (const String& s : w) line += (line.empty() ? "" : " ") + s;
      path += line + "\n";
    } else if (op == "f" || op == "f*") {
      r.fills.push_back({colour, path});
      path.clear();
      if (pending != noColour) ++r.colourStatements;
      if (pending == sameColour) ++r.restated;
      pending = noColour;
    } else if (op == "S" || op == "n" || op == "W" || op == "B" || op == "B*") {
      path.clear();
    }
  }
  return r;
}

// The text objects of a page (BT to ET), each as written.
inline std::vector<String> texts(const String& page) {
  std::vector<String> out;
  for (size_t at = page.find("BT\n"); at != String::npos; at = page.find("BT\n", at + 1)) {
    const size_t end = page.find("ET\n", at);
    if (end == String::npos) break;
    out.push_back(page.substr(at, end + 3 - at));
  }
  return out;
}

}  // namespace pdfContent
