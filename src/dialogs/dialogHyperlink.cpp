/*
 * Shows four kinds of link as buttons and, beside them, the visible text with the destination
 * group of the chosen kind. askUser loads the request and the clipboard into the fields, then
 * actionSelectPrincipal shows one kind. Button commands arrive in actionSpecific and edits in
 * internalChange; both lead to refreshValidation, which switches OK on or off.
 * currentPrincipalChoice indexes the buttons, the groups, the destination fields and textMode
 * alike, so these arrays must keep the same order. answersIntoTransitData writes the result back
 * into the bag.
 */
#include "dialogs/dialogHyperlink.h"

#include <cctype>
#include <string_view>

#include "canvas/btnGroup.h"
#include "canvas/btnText.h"
#include "dialogs/btnBigCHoice.h"
#include "editing/bClipboard.h"
#include "editing/uiEditUtils.h"
#include "editing/uiField.h"
#include "foundation/bGContext.h"
#include "foundation/generalUtils.h"
#include "foundation/someParams.h"
#include "foundation/textStyle.h"
#include "framework/documents/docManagement.h"
#include "framework/objects/qelObject.h"
#include "graphics/textMetrics.h"
#include "platform/FolderItem.h"
#include "platform/Opener.h"
#include "platform/Strings.h"
#include "store/ddID.h"
#include "text/textPresenter.h"

using generalUtils::MU;

namespace {
// The picture character of each mode.
const Integer modeCharacter[4] = {28, 1, 2, 3};

bool startsCaseBlind(const String& text, std::string_view prefix) {
  return text.size() >= prefix.size() && sameText(text.substr(0, prefix.size()), String(prefix));
}

// Whether the address starts with a scheme: a letter, then letters, digits, "+", "-" or "." up to a ":".
bool hasScheme(const String& dest) {
  // The cast to unsigned char is required: isalpha and isalnum are undefined for a negative char,
  // which a byte of an accented letter can be.
  if (dest.empty() || !std::isalpha(static_cast<unsigned char>(dest[0]))) return false;
  for (char c : dest) {
    if (c == ':') return true;
    // The first character that a scheme cannot hold ends the search: "mailto:x" is accepted at its
    // colon, while "a/b:c" stops at the slash and has no scheme.
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return false;
  }
  return false;
}

String trimmedLeft(const String& text) {
  const size_t first = text.find_first_not_of(" \t");
  // An empty or all-blank text gives npos, and substr(npos) would throw, hence the empty string in
  // that case.
  return first == String::npos ? String() : text.substr(first);
}
}  // namespace

Ref<dialogHyperlink> dialogHyperlink::create() {
  Ref<dialogHyperlink> d = make<dialogHyperlink>();
  d->constructDialog(MU("URLwindow"));
  d->currentPrincipalChoice = 1;
  d->textMode = {};
  return d;
}

void dialogHyperlink::constructGridlines() {
  dialogControler::constructGridlines();
  winWidth = 600;
  margInfoW = 220;
  margHeaderH = 64;
  hLinePrinc = 50;
  // 380 equals winWidth less margInfoW (600 - 220), and the 264 below equals margHeaderH plus four
  // rows of hLinePrinc (64 + 4 * 50); a change to one of those measures must be carried into these
  // numbers.
  centreWidth = 380 - 3 * margBorderW;
  winHeight = margBorderTop + margBorderH + 264;
}

void dialogHyperlink::constructPanel() {
  addPrincipalGroup();
  addPreciseGroup();
  addOKgroup();
  addCancelGroup();
}

void dialogHyperlink::addPrincipalGroup() {
  auto group = make<btnGroup>(0, 0, 1, 1);
  group->setMarges(margBorderW, margBorderTop + margHeaderH);
  auto style = make<textStyle>();
  style->set(generalUtils::theFontSystem, 13, true, false, false, infoTitle ? infoTitle->tColor : Color(0));
  const char* pictures[4] = {"i chk1 18", "i goVIEW 24", "i goFILE 24", "i goWEB 24"};
  const char* lines[4][2] = {
      {"URLchk1", "URLchk2"}, {"URLpage1", "URLpage2"}, {"URLfile1", "URLfile2"}, {"URLweb1", "URLweb2"}};
  Ref<dialogHyperlink> me = selfRef(this);
  for (size_t mode = 0; mode < 4; ++mode) {
    auto button = make<btnBigCHoice>(me, Integer(mode), "big", pictures[mode], margInfoW, hLinePrinc);
    button->constructTexts(MU(lines[mode][0]), MU(lines[mode][1]), style);
    choicePrincipal[mode] = button;
    group->addButton(button, true);
    group->newLine(0);
  }
  add(group);
}

void dialogHyperlink::addPreciseGroup() {
  const Integer x = Integer(margBorderW + margInfoW + margBorderW / 2.0);
  auto label = make<textStyle>();
  label->set(generalUtils::theFontSystem, 18, true, false, false, infoTitle ? infoTitle->tColor : Color(0));
  auto style =
      make<someParams>(std::initializer_list<Variant>{"font", generalUtils::theFontWriting, "size", 14});
  auto makeField = [&](const Ref<btnGroup>& group, const char* key) {
    Ref<uiField> f = addOneField(group, style, 152, 50, make<textMetrics>(MU(key), label), true);
    f->fieldMaximumWidth = 0;
    f->recalcIntern();
    return f;
  };
  auto textGroup = make<btnGroup>(0, 0, 1, 1);
  textGroup->setMarges(x, margBorderTop + margHeaderH);
  textGroup->newLine(18);
  fldText = makeField(textGroup, "URLvisibletext");
  add(textGroup);
  // Read only after the text field was added, since the group's height places the four destination
  // groups, which all share this one position.
  const Integer y = margBorderTop + margHeaderH + Integer(textGroup->height());
  const char* buttons[4][2] = {
      {"", ""}, {"URLpaste", "pastePage"}, {"URLselectfile", "selectFile"}, {"URLpaste", "pasteURL"}};
  Ref<dialogHyperlink> me = selfRef(this);
  for (size_t mode = 0; mode < 4; ++mode) {
    // Mode 0 gets a group without field or button, so that groupMode can be indexed by mode like
    // the other arrays.
    auto group = make<btnGroup>(0, mode == 0 ? 0 : 12, 1, 1);
    group->setMarges(x, y);
    if (mode > 0) {
      group->newLine(margBorderTop + 18);
      destMode[mode] = makeField(group, "URLdestination");
      // The page and the file are only set through their buttons.
      if (mode != 3) destMode[mode]->beStaticText = true;
      auto button = make<btnText>(me, MU(buttons[mode][0]), 0, nullptr, "wtxt");
      button->doThisPlease = buttons[mode][1];
      group->addButton(button, true);
      group->newLine(0);
    }
    groupMode[mode] = group;
    add(group);
  }
}

// Puts the current mode's picture in front of the text in place of one already there, so repeated
// calls do not pile up pictures. In mode 3, a text made of character 1, a blank and "Maps" becomes
// character 3 and "Maps". The result is kept in textMode even when there is no field.
void dialogHyperlink::updateVisibleTextWithIcon(const String& text) {
  const Integer mode = currentPrincipalChoice;
  const String icon = mode >= 0 && mode <= 3 ? Chr(modeCharacter[mode]) : String();
  String rest = text;
  // One character below 32 is dropped, which covers each value of modeCharacter. Without the cast,
  // a byte above 127 could count as negative, and the first byte of an accented letter would be
  // cut off.
  if (!rest.empty() && static_cast<unsigned char>(rest[0]) < 32) rest = rest.substr(1);
  const String shown = icon + trimmedLeft(rest);
  if (mode >= 0 && mode <= 3) textMode[size_t(mode)] = shown;
  if (!fldText) return;
  fldText->changeSrcData(shown);
}

// Switches to the button's mode: the buttons are released and the groups hidden first, then the
// chosen ones are turned on. A nil choice changes nothing.
void dialogHyperlink::actionSelectPrincipal(const Ref<btnBigCHoice>& choice) {
  if (!choice) return;
  for (size_t mode = 0; mode < 4; ++mode) {
    if (choicePrincipal[mode]) choicePrincipal[mode]->state = 0;
    if (groupMode[mode]) groupMode[mode]->dontShowAtAll = true;
  }
  // The text being edited is saved under the mode being left, so this must come before
  // currentPrincipalChoice changes; coming back to that mode restores it.
  if (currentPrincipalChoice >= 0 && currentPrincipalChoice <= 3 && fldText)
    textMode[size_t(currentPrincipalChoice)] = fldText->text();
  currentPrincipalChoice = choice->code;
  choice->state = 1;
  if (currentPrincipalChoice >= 0 && currentPrincipalChoice <= 3) {
    if (groupMode[size_t(currentPrincipalChoice)])
      groupMode[size_t(currentPrincipalChoice)]->dontShowAtAll = false;
    updateVisibleTextWithIcon(textMode[size_t(currentPrincipalChoice)]);
  }
  refreshValidation();
}

// With view 12, page 3, no scroll context and a first object numbered 45, the result is "12#3;45".
// A page number of -999 or less leaves the page part out.
String dialogHyperlink::pageDestFromClipboard() {
  Ref<bClipboard> clip = uiEditUtils::theClipboard();
  // A copy made while no page view was shown names no page.
  if (!clip || clip->cViewID == 0) return String();
  String dest = Str(clip->cViewID);
  if (clip->cViewPG > -999) dest += "#" + Str(clip->cViewPG);
  if (clip->cViewCtx) dest += ";" + clip->cViewCtx->toHyper();
  if (!clip->cObj.empty() && clip->cObj[0].isObject())
    if (Ref<qelObject> o = cast<qelObject>(clip->cObj[0].objectValue()))
      // The object number in decimal, as the page links' reader takes it.
      if (o->pID()) dest += ";" + Str(o->pID()->no);
  return dest;
}

Ref<someParams> dialogHyperlink::askUser(const Ref<uiEvent>& ev, const Ref<someParams>& request) {
  if (!request) return request;
  Integer mode = request->Lookup("mode", Integer(1)).integerValue();
  // Only the four kinds of this dialog can be shown; any other opens on a page link.
  if (mode < 0 || mode > 3) mode = 1;
  currentPrincipalChoice = mode;
  Ref<btnBigCHoice> button = choicePrincipal[size_t(mode)];
  Ref<bClipboard> clip = uiEditUtils::theClipboard();
  // Each destination field gets a starting value, so nothing remains from an earlier opening; the
  // request's own destination then replaces the one of its mode.
  if (destMode[1]) destMode[1]->changeSrcData(pageDestFromClipboard());
  if (destMode[2]) destMode[2]->changeSrcData(String());
  if (destMode[3]) destMode[3]->changeSrcData(clip ? clip->getAnyText() : String());
  const String dest = request->Lookup("dest", String()).stringValue();
  if (!dest.empty() && mode >= 1 && destMode[size_t(mode)]) destMode[size_t(mode)]->changeSrcData(dest);
  const String text = request->Lookup("text", String()).stringValue();
  textMode.fill(text);
  // The field must hold the new text before actionSelectPrincipal runs, because that method first
  // saves the field into the current mode; an older text would otherwise overwrite the request's.
  updateVisibleTextWithIcon(text);
  actionSelectPrincipal(button);
  return dialogControler::askUser(ev, request);
}

void dialogHyperlink::actionSpecific(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender,
                                     const String& command) {
  if (sameText(command, "pastePage")) {
    if (destMode[1]) destMode[1]->changeSrcData(pageDestFromClipboard());
  } else if (sameText(command, "selectfile")) {
    const String start = destMode[2] ? destMode[2]->text() : String();
    Ref<FolderItem> file = docManagement::selectAnyFile(nullptr, start, String());
    // Without a file, the path, the visible text and the OK button stay as they were.
    if (!file) return;
    destMode[2]->changeSrcData(file->AbsolutePath());
    updateVisibleTextWithIcon(file->Name());
  } else if (sameText(command, "pasteURL")) {
    Ref<bClipboard> clip = uiEditUtils::theClipboard();
    const String url = clip ? clip->getAnyText() : String();
    if (destMode[3]) destMode[3]->changeSrcData(url);
    String host = url;
    const size_t scheme = url.find("://");
    if (scheme != String::npos) {
      const size_t from = scheme + 3;
      const size_t slash = url.find('/', from);
      host = url.substr(from, slash == String::npos ? String::npos : slash - from);
    }
    updateVisibleTextWithIcon(host);
  } else if (sameText(command, "Big")) {
    auto button = cast<btnBigCHoice>(sender);
    if (!button) return;
    actionSelectPrincipal(button);
  } else {
    return;
  }
  refreshValidation();
  if (ev) mustRedraw(ev, 0);
}

void dialogHyperlink::internalChange(const Ref<uiEvent>&, const Variant&) {
  refreshValidation();
}

bool dialogHyperlink::acceptableWebLink(const String& dest) {
  if (dest.empty()) return false;
  // An address without a scheme is confirmed as an https one.
  return isLinkableURL(hasScheme(dest) ? dest : "https://" + dest);
}

bool dialogHyperlink::acceptableFileLink(const String& path) {
  return !path.empty() && isLinkableFile(GetFolderItem(path));
}

void dialogHyperlink::refreshValidation() {
  if (!defaultOKbtn) return;
  bool ok = true;
  if (currentPrincipalChoice == 2)
    ok = destMode[2] && acceptableFileLink(destMode[2]->text());
  else if (currentPrincipalChoice == 3)
    ok = destMode[3] && acceptableWebLink(destMode[3]->text());
  defaultOKbtn->inactif = !ok;
}

// The https prefix is added to the answer alone; the field keeps what was typed. Mode 0 has no
// field and so answers "check".
void dialogHyperlink::answersIntoTransitData() {
  if (!dlogData) return;
  const Integer mode = currentPrincipalChoice;
  dlogData->setValue("mode", mode);
  dlogData->setValue("text", fldText ? fldText->text() : String());
  String dest = "check";
  if (mode >= 1 && mode <= 3 && destMode[size_t(mode)]) dest = destMode[size_t(mode)]->text();
  // An address without a scheme is a web page.
  if (mode == 3 && !startsCaseBlind(dest, "http://") && !startsCaseBlind(dest, "https://") &&
      !startsCaseBlind(dest, "mailto:"))
    dest = "https://" + dest;
  dlogData->setValue("dest", dest);
}

void dialogHyperlink::focusToEditor(const Ref<uiEvent>& ev) {
  actionNextFLD(ev, nullptr);
}

void dialogHyperlink::adaptWindowResized(const Ref<bRect>& bounds) {
  if (!fitCentreToWindow(bounds)) return;
  // The fields of the hidden modes are fitted too, because choosing another mode does not measure
  // them again.
  for (const Ref<uiField>& f : {fldText, destMode[1], destMode[2], destMode[3]}) {
    if (!f || !f->src) continue;
    f->src->setWrapAndWidth(centreWidth - 8, true);
    f->recalcIntern();
  }
}
