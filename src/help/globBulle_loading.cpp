// The help text file beside the program, read the first time the assistant talks, and the two exports
// of the help's authors: the whole catalog as one help text, and every listed page as an HTML fragment.

#include "foundation/generalUtils.h"
#include "foundation/trace.h"
#include "help/globBulle.h"
#include "platform/BinaryStream.h"
#include "platform/FolderItem.h"
#include "platform/Modal.h"
#include "platform/Opener.h"
#include "platform/Strings.h"
#include "platform/Wait.h"
#include "store/utf8textfile.h"
#include "text/textString.h"

namespace globBulle {

void getHelpReady() {
  if (!bullePages) initBulleLibrary();
  if (bullePages->count() > 0) return;
  trace::put(":.:.:.: first load of help pages :.:.:.:");
  initHelpFromTextFile();
  trace::put(":.:.:.: Qty loaded : " + Str(bullePages->count()));
}

void initHelpFromTextFile() {
  if (!bullePages) return;
  const String name = generalUtils::MU("helpFile");
  Ref<FolderItem> folder = SpecialFolder::ApplicationFolder();
  Ref<FolderItem> file = folder ? folder->Child(name) : Ref<FolderItem>();
  if (!file || !file->Exists()) {
    trace::put(" ? HELPFILE ? ---> " + (file ? file->AbsolutePath() : name) + "  ...don't exists ?");
    return;
  }
  auto text = make<utf8textfile>(file);
  text->read(false);
  decodeFromBigTxt(text->data);
}

void exportHelpToTextFile() {
  Ref<FolderItem> folder = SpecialFolder::ApplicationFolder();
  Ref<FolderItem> file = folder ? folder->Child("help_plain.u8") : Ref<FolderItem>();
  if (!file) return;
  auto text = make<utf8textfile>(file);
  text->data = encodeToBigTxt();
  text->write();
  openWithSystem(folder);
}

String pageAsHTML(const Ref<hyperPresenter>& page) {
  if (!page) return String();
  String html = page->exportAsHTML(helpLinkPrefix);
  if (!page->indexCode.empty()) {
    html += "<p class='bulleIndexBtn'><a href='javascript:history.back()'>PRÉCÉDENTE</a><a href='" +
            helpLinkPrefix + textString::htmlEscape(page->indexCode, true) + "'>INDEX</a></p>";
  }
  return html;
}

void exportAllAsHTML() {
  Ref<FolderItem> folder = Modal::responder().selectFolder(String());
  if (!folder) return;
  const std::vector<String>& codes = getAllHelpCodes();
  trace::put("ABOUT TO OUTPUT all help bulles; QTY=" + Str(Integer(codes.size())));
  Ref<FolderItem> firstFailed;
  for (const String& code : codes) {
    Ref<hyperPresenter> page = bullePages ? bullePages->pageGet(code) : nullptr;
    if (!page) {
      trace::put("no help page for [" + code + "]: no file written");
      continue;
    }
    Ref<FolderItem> file = folder->Child(code + ".php");
    Ref<BinaryStream> out = file ? BinaryStream::Create(file) : Ref<BinaryStream>();
    bool written = false;
    if (out) {
      out->Write(pageAsHTML(page));
      written = out->Close();
    }
    // One file that cannot be written does not stop the others; the first one is reported at the end.
    if (!written && !firstFailed) firstFailed = file ? file : folder;
    Wait::backgroundYield();
  }
  if (firstFailed) trace::msgWriteError(firstFailed, generalUtils::theApplicationLanguage, String());
  trace::put("done.");
}

}  // namespace globBulle
