#include "help/Hyper.h"

#include <algorithm>
#include <cctype>

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "dialogs/dialogHyperlink.h"
#include "editing/uiTextEditor.h"
#include "foundation/bGContext.h"
#include "foundation/bStringArray.h"
#include "foundation/generalUtils.h"
#include "foundation/trace.h"
#include "framework/documents/docManagement.h"
#include "framework/documents/qelDocWindow.h"
#include "framework/undo/undos.h"
#include "framework/view/qelView.h"
#include "help/btnHelperBoy.h"
#include "help/hyperHelperSprite.h"
#include "help/pHyperPresenter.h"
#include "help/undoHyperCheck.h"
#include "platform/FileType.h"
#include "platform/Modal.h"
#include "platform/Opener.h"
#include "platform/Strings.h"
#include "store/ddFIleUtils.h"
#include "study/document/globTROV.h"
#include "study/document/plixDocument.h"
#include "study/document/trovDocument.h"
#include "study/pages/trovGroupView.h"
#include "study/pages/trovViewObject.h"
#include "text/hyperHelper.h"
#include "text/hyperString.h"

namespace Hyper {

namespace {
// The type names of the program's documents in the shell's file-type table.
const char* const studyDocumentType = "document/vyx";
const char* const plannerType = "agenda/vyx";

void openFileOfLink(const String& path, const String& dest);

const char boxEmpty = '\x1C';
const char boxTicked = '\x1D';

Ref<qelDocument> documentOfEvent(const Ref<uiEvent>& ev) {
  Ref<uiCanvas> canvas = ev ? ev->stage.lock() : nullptr;
  auto window = canvas ? cast<qelDocWindow>(canvas->ParentWindowOfControl()) : nullptr;
  return window ? window->theDocument.lock() : nullptr;
}

// The scheme of an address (a letter, then letters, digits, "+", "-" or ".", up to ":"), lower case;
// "" when the text does not begin with one.
String schemeOf(const String& dest) {
  if (dest.empty() || !std::isalpha(static_cast<unsigned char>(dest[0]))) return String();
  for (size_t i = 0; i < dest.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(dest[i]);
    if (c == ':') return Lowercase(dest.substr(0, i));
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return String();
  }
  return String();
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The absolute path a "file:" address names ("file:/p", "file:///p", "file://localhost/p"), its "%"
// escapes decoded; "" for another host, a query or fragment, a broken escape or an encoded NUL.
String pathOfFileURL(const String& url) {
  String rest = url.substr(5);
  if (rest.compare(0, 2, "//") == 0) {
    const size_t slash = rest.find('/', 2);
    if (slash == String::npos) return String();
    const String host = rest.substr(2, slash - 2);
    if (!host.empty() && !sameText(host, "localhost")) return String();
    rest = rest.substr(slash);
  }
  if (rest.empty() || rest[0] != '/' || rest.find_first_of("?#") != String::npos) return String();
  String path;
  path.reserve(rest.size());
  for (size_t i = 0; i < rest.size(); ++i) {
    if (rest[i] != '%') {
      path += rest[i];
      continue;
    }
    const int hi = i + 2 < rest.size() ? hexValue(rest[i + 1]) : -1;
    const int lo = hi >= 0 ? hexValue(rest[i + 2]) : -1;
    if (lo < 0 || (hi == 0 && lo == 0)) return String();
    path += char(hi * 16 + lo);
    i += 2;
  }
  return path;
}

void followPage(const Ref<uiEvent>& ev, const Ref<hyperString>& run) {
  auto doc = cast<trovDocument>(documentOfEvent(ev));
  if (!doc) return;
  if (run->dest.empty()) {
    trace::beepError();
    return;
  }
  // A copied link still waiting for its page's copy is followed where it points now.
  if (run->rememberTVO.lock()) trace::beepError();
  const std::vector<String> parts = Split(run->dest, ";");
  auto path = make<bStringArray>(parts.empty() ? String() : parts[0], "/");
  Ref<bGContext> context = parts.size() >= 2 ? make<bGContext>(parts[1]) : nullptr;
  const Integer number = parts.size() >= 3 ? toInteger(Val(parts[2])) : 0;
  doc->viewActivate(path, context, number);
}

void addNewPage(const Ref<uiEvent>& ev, const String& dest) {
  if (dest.empty()) {
    trace::beepError();
    return;
  }
  Ref<trovGroupView> receiver = globTROV::getDestinationIndexForNewPage(ev);
  if (!receiver) {
    trace::beepError();
    return;
  }
  Ref<trovGroupView> catalog = globTROV::TPLIBgetCatalog();
  if (!catalog) return;
  if (Ref<trovViewObject> model = catalog->findThisView(dest)) {
    receiver->actionViewClone(ev, model, true);
  } else if (globTROV::validateTROVviewKind(dest, true)) {
    receiver->actionViewAdd(ev, dest, true);
  } else {
    trace::beepError();
    return;
  }
  Ref<uiCanvas> canvas = ev->stage.lock();
  if (canvas && canvas->theWorld) canvas->theWorld->mustRedraw(ev, 0);
}

void tickCheckBoxes(const Ref<uiEvent>& ev, const Ref<hyperString>& run, const Ref<hyperHelperSprite>& spy) {
  if (!sameText(run->dest, "check")) return;
  const String before = run->tData();
  hyperActionCheckit(run);
  Ref<uiCanvas> canvas = ev ? ev->stage.lock() : nullptr;
  if (!canvas) return;
  canvas->pleaseRedraw(0);
  auto view = cast<qelView>(canvas->theWorld);
  // Without a page or a spy to answer it, the tick has no undo.
  if (!view || !spy) return;
  auto record = make<undoHyperCheck>(Ref<undoABLE>(spy));
  record->snapView(ev, view);
  record->checkTarget = run;
  record->textBefore = before;
  record->textAfter = run->tData();
  record->undoDescription = generalUtils::theApplicationLanguage == 0 ? "Checkmarking" : "Cocher la case";
  undos::doAdd(ev, record);
}
}  // namespace

void initHyper() {
  TYP_hyperPresenter = generalUtils::codeFour2int("pHyP");
  // Stored help pages are read back through their own factory.
  ddFIleUtils::ddRegisterSerialFactory(TYP_hyperPresenter, make<pHyperPresenter>());
  trackCloningActive = false;
  trackCloningDeep = 0;
  linkClones.clear();
  viewClones = make<Dictionary>();
  generalUtils::MUdef("linkRefused",
                      "This link was not opened: a link opens only web pages, e-mail addresses, documents of "
                      "the program and files that are not programs.",
                      "Ce lien n'a pas été ouvert\u00A0: un lien n'ouvre que des pages web, des adresses "
                      "électroniques, des documents du programme et des fichiers qui ne sont pas des "
                      "programmes.");
}

void wire() {
  // The program's own documents a link names open as the File menu opens them.
  documentOpener = docManagement::documentOpen;
  hyperString::normalColor = hyperlinkNormalColor;
  hyperString::cloneTracker = hyperTrackingLinkClone;
  uiTextEditor::linkZonesDrawer = [](const Ref<uiEvent>& ev, const Ref<hyperHelper>& list,
                                     const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
    if (Ref<hyperHelperSprite> spy = hyperHelperSprite::of(list)) spy->draw(ev, view, finder);
  };
  trovViewObject::cloneTracker = hyperTrackingViewClone;
  trovGroupView::cloneTrackingBegin = hyperTrackingBegin;
  trovGroupView::cloneTrackingResolve = hyperTrackingResolve;
  // Documents make their assistant through this floor, and their help requests reach it.
  qelDocument::helperBoyMaker = [](Integer lift) -> Ref<uiButton> { return btnHelperBoy::create(lift); };
  plixDocument::startTalking = [](const Ref<qelDocument>& doc, const Ref<uiEvent>& ev, const String& code) {
    auto boy = doc ? cast<btnHelperBoy>(doc->helperBoy) : nullptr;
    if (!boy) return;
    Ref<uiEvent> event = ev && ev->stage.lock() ? ev : nullptr;
    if (!event) {
      // A menu command comes without a canvas event: the document's own canvas gives one.
      Ref<uiCanvas> canvas = doc->theCanvas();
      if (!canvas) return;
      if (!canvas->eventDraw) canvas->snapEventDraw();
      event = canvas->eventDraw;
    }
    if (event) boy->startTalking(event, code);
  };
}

void hyperAction(const Ref<uiEvent>& ev, const Ref<hyperString>& run, const Ref<hyperHelperSprite>& spy) {
  if (!run) return;
  switch (run->mode) {
    case 0:
      tickCheckBoxes(ev, run, spy);
      break;
    case 1:
      followPage(ev, run);
      break;
    case 2:
    case 3:
      if (run->dest.empty())
        trace::beepError();
      else
        hyperActionOpenLink(run->dest);
      break;
    case 4:
      // An empty code lets the assistant choose the page that fits the current page.
      if (auto doc = cast<plixDocument>(documentOfEvent(ev))) doc->help(ev, run->dest);
      break;
    case 5:
      addNewPage(ev, run->dest);
      break;
    default:
      break;
  }
}

void hyperActionCheckit(const Ref<hyperString>& run) {
  if (!run) return;
  String text = run->tData();
  // The boxes are single bytes that no UTF-8 character holds inside it.
  if (text.find(boxEmpty) != String::npos)
    std::replace(text.begin(), text.end(), boxEmpty, boxTicked);
  else if (text.find(boxTicked) != String::npos)
    std::replace(text.begin(), text.end(), boxTicked, boxEmpty);
  else
    text.insert(text.begin(), boxTicked);
  run->setTData(std::move(text));
}

void hyperRefuse(const String& dest) {
  trace::beepError();
  MsgBox(generalUtils::MU("linkRefused") + EndOfLine() + "[" + dest + "]", 16);
}

void hyperActionOpenFile(const String& path) {
  openFileOfLink(path, path);
}

namespace {
// The file of a link; a refusal shows the destination as the link holds it.
void openFileOfLink(const String& path, const String& dest) {
  Ref<FolderItem> file = path.empty() || path[0] != '/' ? nullptr : GetFolderItem(path);
  if (!file || !file->Exists()) {
    MsgBox(generalUtils::MU("docNotFound") + EndOfLine() + "[" + path + "]", 16);
    return;
  }
  // Folders, programs, scripts and launchers are never opened from a link.
  if (!isLinkableFile(file)) {
    hyperRefuse(dest);
    return;
  }
  const String type = FileType::TypeOf(file);
  if (sameText(type, studyDocumentType) || sameText(type, plannerType)) {
    const Integer kind = sameText(type, studyDocumentType) ? 0 : 1;
    if (documentOpener) documentOpener(file, kind);
    return;
  }
  if (!openWithSystem(file)) trace::beepError();
}
}  // namespace

void hyperActionOpenLink(const String& dest) {
  const String scheme = schemeOf(dest);
  if (scheme == "http" || scheme == "https" || scheme == "mailto") {
    if (!ShowURL(dest)) hyperRefuse(dest);
  } else if (scheme == "file") {
    const String path = pathOfFileURL(dest);
    if (path.empty())
      hyperRefuse(dest);
    else
      openFileOfLink(path, dest);
  } else if (scheme.empty() && !dest.empty() && dest[0] == '/') {
    hyperActionOpenFile(dest);
  } else {
    hyperRefuse(dest);
  }
}

}  // namespace Hyper
