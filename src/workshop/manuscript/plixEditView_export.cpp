// The manuscript as a web page (XHTML 1.0 Strict with its own style sheet, the story header, one paragraph
// element per paragraph) and as a plain text.

#include "canvas/uiEvent.h"
#include "foundation/generalUtils.h"
#include "foundation/progress.h"
#include "foundation/trace.h"
#include "framework/objects/qelTextObjectPart.h"
#include "framework/undo/undos.h"
#include "platform/Strings.h"
#include "study/document/plixDocument.h"
#include "text/textPresenter.h"
#include "text/textString.h"
#include "workshop/manuscript/plixEditView.h"
#include "workshop/manuscript/plixPage.h"

namespace {

// The style sheet, line by line.
constexpr const char* plixExportCSS[] = {
    " #container { width: 612px; margin: auto; background: #FFF; position: relative; border: solid 1px #000; "
    "margin-top: 12px; margin-bottom: 12px; text-align: left; padding: 36px; }",
    " #StoryHeader {",
    "   border: solid 1px #555;",
    "   }",
    ".StoryTitle {",
    "   font-size: 2.3em;",
    "   line-height: 2.7em;",
    "   text-align: center;",
    "   background: #fff;",
    "   margin-top: 0px;",
    "   margin-bottom: 0px;",
    "   padding: 1px 3px 3px 3px;",
    "   }",
    ".StoryAuthor {",
    "   border-top: solid 1px #555;",
    "   background: #F0EDD8;",
    "   font-size: 1.2em;",
    "   line-height: 1.3em;",
    "   text-align: center;",
    "   letter-spacing: 0.3em;",
    "   text-transform: uppercase;",
    "   margin-top: 0px;",
    "   margin-bottom: 0px;",
    "   padding: 3px 3px 3px 3px;",
    "   }",
    ".StoryText {",
    "   background: none;",
    "   text-indent: 3em;",
    "   margin-top: 16px;",
    "   margin-bottom: 16px;",
    "   }",
    ".StoryChap {",
    "   background: none;",
    "   font-size: 1.3em;",
    "   font-weight: bold;",
    "   margin-top: 16px;",
    "   text-indent: 0;",
    "   text-align: center;",
    "   }",
    ".StoryExtra {",
    "   line-height: 1.75em;",
    "   padding: 0 7.2em;",
    "   background: none;",
    "   text-indent: 0;",
    "   margin-top: 16px;",
    "   margin-bottom: 16px;",
    "}"};

// Gives null when there is no page or the page has no editor, so both exporters test the result
// before they use it.
Ref<textPresenter> plixExportText(const Ref<plixPage>& page) {
  return page && page->myEditor ? page->myEditor->src : nullptr;
}

}  // namespace

// Holds the story classes only; the rules for body and p are written by exportAsHTML, so an
// override replaces the look of the story but not of the page around it. Each table entry becomes
// one line, and the first entry is two adjacent literals that the language joins into one.
String plixEditView::exportDefaultCSS() {
  const String& le = EndOfLine();
  String css;
  for (const char* line : plixExportCSS) css += String(line) + le;
  return css;
}

// Builds the whole page in memory and returns it; the file argument is unnamed and nothing is
// written to disk here. Without a plixDocument behind the event the placeholder names stand in for
// title and author, and the page is still complete.
String plixEditView::exportAsHTML(const Ref<uiEvent>& ev, const Ref<FolderItem>&) {
  const String& le = EndOfLine();
  Ref<plixDocument> doc = cast<plixDocument>(undos::getDocument(ev));
  // The pupil's title and name are text, never markup: escaped so that any XML reader takes the page.
  const String author = textString::htmlEscape(doc ? doc->storyAuthor(true) : String("tplNom"), false);
  const String title = textString::htmlEscape(doc ? doc->storyTitle(true) : String("tplTit"), false);
  progress::progressRun(-1);
  // Application language 0 gives "en", and any other value gives "fr".
  const String lang = generalUtils::theApplicationLanguage == 0 ? "en" : "fr";
  String page;
  page +=
      "<!DOCTYPE html PUBLIC '-//W3C//DTD XHTML 1.0 Strict//EN' "
      "'http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd'>" +
      le;
  // Attributes are in single quotes, which XML allows, so a value joined in here must not hold
  // one; lang is one of two fixed codes.
  page += "<html xmlns='http://www.w3.org/1999/xhtml' xml:lang='" + lang + "' >" + le;
  page += "<head>" + le;
  // This only declares the encoding. The text is not encoded here, so whoever writes it must write
  // UTF-8 for the line to be true.
  page += "<meta http-equiv='content-type' content='text/html; charset=utf-8' />" + le;
  page += "<title>" + title + "</title>" + le;
  page += "<script type='text/javascript'></script>" + le;
  page += "<style type='text/css'>" + le;
  page +=
      " body { font-family: serif; font-size: 12pt; line-height: 1.4em; background: #F0F0F0; text-align: "
      "center; }" +
      le;
  // A plain element selector: the class rules that follow, such as the centred .StoryTitle, are
  // more specific and win over it.
  page += " p { text-align: justify; }" + le;
  page += exportDefaultCSS();
  page += "</style>" + le + "</head>" + le + "<body>" + le + "<div id='container'>" + le;
  page += "<div id='StoryHeader'>" + le;
  page += "    <p class='StoryTitle'>" + title + "</p>" + le;
  page += "    <p class='StoryAuthor'>" + author + "</p>" + le;
  page += "</div>" + le;
  Ref<textPresenter> text = plixExportText(thePage);
  // The + binds tighter than the ?:, so this line ending belongs to the empty paragraph alone; an
  // exported text must bring its own.
  page += text ? text->exportAsHTML() : " <p class='StoryText'></p>" + le;
  page += "</div>" + le + "</body>" + le + "</html>" + le;
  trace::put("Exporter sous HTML : DONE!");
  return page;
}

// Header, story, then two line endings. Without an editor the header and the line endings still
// come out.
String plixEditView::exportAsTXT(const Ref<uiEvent>& ev) {
  const String& le = EndOfLine();
  String text = makeExportTXTHeader(ev);
  if (Ref<textPresenter> story = plixExportText(thePage)) text += story->xtractData("");
  text += le + le;
  // The file writer encodes it once, and the clipboard takes the same text.
  return text;
}
