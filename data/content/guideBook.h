#pragma once
// The user guide: a plain source text per edition turned into a PDF through Qt's text and PDF classes,
// with pictures of pages that the program draws offscreen.
//
// The source: "! " a line of the cover, "# " a chapter (each starts a page), "## " a heading, "- " an item
// of a list, "[picture NAME WIDTH HEIGHT]" a picture of the program, an empty line between paragraphs;
// other lines join into the paragraph they stand in.

#include <QImage>
#include <map>
#include <string>
#include <vector>

class QPagedPaintDevice;
class QTextDocument;

namespace guideBook {

struct Chapter {
  std::string title;
  int page = 0;  // from 1
};

struct Layout {
  int pages = 0;
  std::vector<Chapter> chapters;
};

// The source file of the edition in the folder: "guide_en.txt" or "guide_fr.txt".
std::string sourceName(int language);
// The source turned into the document's HTML; the names of the pictures it shows. A picture named in the
// scales is drawn at that part of its size.
std::string toHtml(const std::string& source, std::vector<std::string>* pictures = nullptr,
                   const std::map<std::string, double>* scales = nullptr);
// The document laid out in pages of the device, each picture a resource "pic:NAME" (a missing one is
// left blank at its size), the pictures of a chapter that would leave a line or two alone on its last page
// drawn smaller: its page count and the page on which each chapter begins.
Layout layOut(QTextDocument& doc, const std::string& source, const std::map<std::string, QImage>& pictures,
              QPagedPaintDevice& device);
// The guide's file set up for the edition's pages (A5, margins of 14 mm).
void setUpDevice(QPagedPaintDevice& device);
// The guide's own title: the lines of its cover before the first empty one, joined by a dash.
std::string title(const std::string& source);
// Adds to the PDF that Qt wrote at the path an outline of the chapters, each opening the page where it
// begins, shown when the file opens; appended to the file as an update, the rest of it untouched. False
// when the file is not one Qt's writer makes.
bool addOutline(const std::string& path, const std::vector<Chapter>& chapters);
// The edition's guide written to the "pdf" folder beside the program, with pictures drawn by the program.
bool writeGuide(int language, const std::string& sourceFolder);
// The toolbar buttons of the codes ("link+ box+ linkbox+"), made as the program makes them and drawn at
// rest side by side on the toolbar's ground, at twice their size.
QImage toolButtonsPicture(const std::string& codes);

}  // namespace guideBook
