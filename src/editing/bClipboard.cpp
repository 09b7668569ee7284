/*
 * Holds what was copied in its richest form (objects, text, picture, style) with a note of the
 * view it came from, and exchanges text and pictures with the system clipboard. A copy begins with
 * one of the open methods, which empty the old content, continues with the caller filling the
 * fields, and ends with close, which publishes it if this is the application's clipboard. The
 * private flavour tells a later import whether the system still holds that copy.
 */
#include "editing/bClipboard.h"

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "canvas/uiLayer.h"
#include "editing/textExtractAble.h"
#include "foundation/generalUtils.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/trace.h"
#include "graphics/lowASCII.h"
#include "platform/Clipboard.h"
#include "platform/Strings.h"
#include "platform/Wait.h"

namespace {
// The private flavour that marks the program's own copy on the system clipboard.
const String ownFlavour = "TROV";
}  // namespace

void bClipboard::clean() {
  ++contents;
  cObj.clear();
  cX.clear();
  cY.clear();
  cText = nullptr;
  cViewCtx = nullptr;
  cPic = nullptr;
  cStyle = nullptr;
  cViewID = 0;
  cViewPG = -999;
  cViewCode.clear();
  cString.clear();
}

void bClipboard::open() {
  clean();
  closeNeeded = true;
  changedSinceExchange = true;
}

// A style alone does not count here; isEmpty does take it into account.
bool bClipboard::isSomethingAvailable() {
  return !cObj.empty() || cPic || cText || !cString.empty();
}

void bClipboard::copyView(Integer viewID, Integer viewPage, const String& viewCode,
                          const Ref<bGContext>& ctx) {
  cViewID = viewID;
  cViewPG = viewPage;
  cViewCode = viewCode;
  if (ctx) {
    // The context is taken over into an object of its own, so the clipboard does not hold on to
    // the view's.
    cViewCtx = make<bGContext>();
    cViewCtx->becomes(ctx);
  }
}

void bClipboard::open(Integer viewID, Integer viewPage, const String& viewCode, const Ref<bGContext>& ctx) {
  // Opening comes first because it resets the view fields that copyView then fills.
  open();
  copyView(viewID, viewPage, viewCode, ctx);
}

bool bClipboard::hasObjects() {
  return !cObj.empty();
}

bool bClipboard::hasText() {
  return cText || !cString.empty();
}

bool bClipboard::hasPicture() {
  return bool(cPic);
}

bool bClipboard::hasViewContext() {
  return bool(cViewCtx);
}

void bClipboard::open(const Ref<uiEvent>& ev) {
  open();
  Ref<uiCanvas> canvas = ev ? ev->stage.lock() : Ref<uiCanvas>();
  Ref<uiLayer> world = canvas ? canvas->theWorld : Ref<uiLayer>();
  if (!world) {
    copyView(0, -999, "??", nullptr);
    return;
  }
  copyView(world->pID(), world->copiedPage(), world->codeOfView(), world->ctx);
}

bool bClipboard::hasStyle() {
  return bool(cStyle);
}

bool bClipboard::isEmpty() {
  return !isSomethingAvailable() && !hasStyle();
}

void bClipboard::setSystemClipboard() {
  // With nothing to offer, the system clipboard keeps what it has.
  if (isEmpty()) return;
  Ref<Clipboard> system = make<Clipboard>();
  // Added whatever the content. Copied objects or a style have no public form here, so the marker
  // alone stands for them, and getSystemClipboard then keeps them.
  system->AddRawData(ownFlavour, ownFlavour);
  if (hasText()) {
    String s = cText ? cText->xtractData("") : cString;
    s = lowASCII::replaceAllLowAscii(ReplaceLineEndings(s, EndOfLine()));
    trace::put("setSystemClipboard text of " + Str(Len(s)) + " characters");
    system->SetText(s);
  }
  if (hasPicture()) {
    system->SetPicture(mathAndGraphics::duplicatePicture(cPic, false, true));
    trace::put("setSystemClipboard picture");
  }
  system->Close();
  changedSinceExchange = false;
}

void bClipboard::getSystemClipboard() {
  // Counts each call, including those that find the program's own copy and import nothing.
  ++systemImports;
  Ref<Clipboard> system = make<Clipboard>();
  if (system->RawDataAvailable(ownFlavour)) {
    // Still the program's own copy: the richer content held here stays.
    system->Close();
    return;
  }
  // Another program's content replaces everything held. Opening also sets changedSinceExchange,
  // which is why the flag is cleared only at the end.
  open();
  if (system->PictureAvailable()) cPic = system->GetPicture();
  if (system->TextAvailable()) {
    // Line ends become a single CR inside the program, so "a", CRLF, "b" is held as "a", CR, "b";
    // setSystemClipboard converts them back to the platform's.
    const String s = ReplaceLineEndings(system->Text(), "\r");
    cString = generalUtils::asUTF8(lowASCII::replaceAllLowAscii(s));
  }
  system->Close();
  changedSinceExchange = false;
}

void bClipboard::close() {
  if (isApplicationClipboard) setSystemClipboard();
}

String bClipboard::getTextFromObjects() {
  if (cObj.empty()) {
    trace::beepError();
    return String();
  }
  String result;
  for (const Variant& entry : cObj) {
    Ref<Object> o = entry.objectValue();
    // Objects that cannot give text are passed over.
    if (auto* able = dynamic_cast<textExtractAble*>(o.get())) {
      const String t = able->textExtract();
      if (!t.empty()) {
        // The separator goes in front of each text but the first, and empty texts add none: "a",
        // "" and "b" give two lines, not three.
        if (!result.empty()) result += "\r";
        result += t;
      }
    }
    Wait::backgroundYield();
  }
  return result;
}

// The plain string comes first, then the styled text, then the objects. The test for no objects
// avoids the error beep of getTextFromObjects, so asking an empty clipboard is silent.
String bClipboard::getAnyText() {
  if (!cString.empty()) return cString;
  if (cText) return cText->xtractData("");
  if (cObj.empty()) return String();
  return getTextFromObjects();
}
