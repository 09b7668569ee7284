/*
 * Draws the help bubble beside its speaking character and turns it from page to page. Pages are
 * looked up by code in the shared catalog; the code shown, the page object and a stack of earlier
 * codes make up the bubble's state. Drawing and hit testing first bring the page in line with the
 * catalog's latest reading, then drawing computes the bubble's place from the character's
 * position. Clicks are sorted by the finder, a second drawing surface where each area is filled in
 * the colour of the object that answers for it. Links, buttons and keys end in the same few
 * page-turning methods, which ask for a redraw.
 */
#include "help/bulleBoy.h"

#include <algorithm>
#include <cmath>

#include "canvas/uiBitmap.h"
#include "canvas/uiButton.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "foundation/bBitmap.h"
#include "foundation/bGContext.h"
#include "foundation/bPoint.h"
#include "foundation/filePDF.h"
#include "foundation/generalUtils.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/picFileUtils.h"
#include "foundation/theCursorUTILS.h"
#include "foundation/trace.h"
#include "framework/documents/qelDocWindow.h"
#include "graphics/bGraphics.h"
#include "help/Hyper.h"
#include "help/btnHelperBoy.h"
#include "help/globBulle.h"
#include "help/hyperEditor.h"
#include "platform/FolderItem.h"
#include "platform/Picture.h"
#include "platform/Strings.h"
#include "study/document/plixDocument.h"
#include "text/hyperString.h"

namespace {
// A help page's web link opens a web or mail address only: a file, a program or a script address from a
// help text is refused, whatever the links of a document's own text may open.
bool bulleBoyWebAddress(const String& dest) {
  // Only the part before the first colon counts, and it must match a scheme whole:
  // "mailto:someone" passes, "file:" anything fails, and a bare host name without a colon is
  // refused too.
  const size_t colon = dest.find(':');
  if (colon == String::npos) return false;
  const String scheme = dest.substr(0, colon);
  return sameText(scheme, "http") || sameText(scheme, "https") || sameText(scheme, "mailto");
}

// The size of the bubble drawn without its picture, which leaves the usable width of 268.
constexpr Integer bulleBoyPlainWidth = 300;
constexpr Integer bulleBoyPlainHeight = 100;
// The two buttons drawn without their picture.
constexpr Integer bulleBoyPlainButtonsWidth = 48;
constexpr Integer bulleBoyPlainButtonsHeight = 20;
// Codes are cut in the developer trace: a hostile link may hold a very long one.
constexpr size_t bulleBoyTraceCut = 200;

// The tallest bubble drawn: far taller than any screen, and short of the range its sums are made in.
constexpr double bulleBoyTallest = 100000;

Integer bulleBoyWhole(double v) {
  return Round(v);
}

// A code of exactly 200 characters is traced whole; one of 201 gives its first 200 and three dots.
String bulleBoyTraced(const String& code) {
  return code.size() > bulleBoyTraceCut ? code.substr(0, bulleBoyTraceCut) + "..." : code;
}

void bulleBoyRedraw(const Ref<uiEvent>& ev) {
  if (Ref<uiCanvas> canvas = ev ? ev->stage.lock() : nullptr) canvas->pleaseRedraw(0);
}

void bulleBoyCursor(const Ref<uiEvent>& ev, const Ref<MouseCursor>& c) {
  if (Ref<uiCanvas> canvas = ev ? ev->stage.lock() : nullptr) canvas->cursor(c);
}

// A picture with no width or height counts as absent, so frame() falls back to the plain sizes and
// never works with a zero dimension.
bool bulleBoyHasPicture(const Ref<bBitmap>& b) {
  return b && b->pic && b->pic->Width() > 0 && b->pic->Height() > 0;
}

Ref<helpCatalog> bulleBoyCatalog() {
  return globBulle::bullePages;
}
}  // namespace

// The character holds its bubble strongly, so the bubble reaches the character through
// speaker.lock() and copes with its absence. The starting height of 200 serves until a page with
// text has been drawn.
Ref<bulleBoy> bulleBoy::create(const Ref<btnHelperBoy>& speaker) {
  auto b = make<bulleBoy>();
  b->speaker = speaker;
  b->fondBulle = globBulle::bulleBackgroundImage;
  b->btnBulle = globBulle::bulleBtnIndexImage;
  b->locLast = make<bPoint>(0, 0);
  b->lastHeight = 200;
  for (auto& button : b->btnIndex) {
    button = make<uiButton>();
    button->normalyHidden = false;
    button->canBeToggled = false;
    button->resp = Ref<ActionnABLE>(b);
  }
  return b;
}

// All positions in the bubble come from here, so the picture and the finder areas agree. The
// height is the text's plus 0.8 of the picture's: in the plain bubble a text 150 high gives 150 +
// 80 = 230, and a middle band of 230 - 100 + 1 = 131. The slices then add up: 50 + 131 + 49 = 230.
// A text 5 high would give 85, is raised to 99, and leaves a band of 0.
bulleBoy::Frame bulleBoy::frame() const {
  Frame f;
  f.plain = !bulleBoyHasPicture(fondBulle);
  f.w = f.plain ? bulleBoyPlainWidth : fondBulle->pic->Width();
  f.pictureHeight = f.plain ? bulleBoyPlainHeight : fondBulle->pic->Height();
  const Integer r = bulleBoyWhole(0.8 * double(f.pictureHeight));
  Integer h = lastHeight;
  if (helpPresenter && helpPresenter->txtPres)
    h = bulleBoyWhole(std::min(helpPresenter->txtPres->height + double(r), bulleBoyTallest));
  // A short page keeps the picture whole: its middle band is then empty.
  f.h = std::max(h, f.pictureHeight - 1);
  // The icon's place is relative to the drawing context, so the offset that keepTrack recorded is
  // added to it.
  double ax = locLast ? locLast->x : 0;
  double ay = locLast ? locLast->y : 0;
  Ref<btnHelperBoy> boy = speaker.lock();
  if (boy && boy->icon[0]) {
    ax += boy->icon[0]->left();
    ay += boy->icon[0]->top();
  }
  // The bubble hangs up and to the left of the character: its right edge lies 32 to the right of
  // the icon's left side, its bottom 16 below the icon's top. With the icon at 500, 400 and a
  // bubble of 300 by 230, the corner is at 232, 186.
  f.x = bulleBoyWhole(ax) - f.w + 32;
  f.y = bulleBoyWhole(ay) - f.h + 16;
  f.middle = f.h - f.pictureHeight + 1;
  const bool buttonsPicture = bulleBoyHasPicture(btnBulle);
  f.bw = buttonsPicture ? btnBulle->pic->Width() : bulleBoyPlainButtonsWidth;
  f.bh = buttonsPicture ? btnBulle->pic->Height() : bulleBoyPlainButtonsHeight;
  // Centred across the bubble, and down the lower slice, less 2. A plain bubble at 232 puts its
  // 48-wide pair at 232 + 150 - 24 = 358.
  f.bx = bulleBoyWhole(double(f.x) + double(f.w) / 2 - double(f.bw) / 2);
  f.by = bulleBoyWhole(double(f.y + 50 + f.middle) + double(f.pictureHeight - 51) / 2 - double(f.bh) / 2 - 2);
  f.half = f.bw / 2;
  return f;
}

// The notice appears only when no page is shown and the catalog is absent or empty. One page in
// the catalog is enough to silence it, even when the code asked for is not found.
String bulleBoy::missingNotice() const {
  if (helpPresenter) return String();
  Ref<helpCatalog> catalog = bulleBoyCatalog();
  if (catalog && catalog->count() > 0) return String();
  return generalUtils::MU("helpMissing") + generalUtils::MU("helpFile");
}

// After the catalog is read again, the page object held here belongs to the earlier reading, so it
// is fetched anew by its code. If the new reading lacks that code the page becomes nil, while
// helpPage keeps the code.
void bulleBoy::followCatalog() {
  Ref<helpCatalog> catalog = bulleBoyCatalog();
  if (!catalog || catalog->readings == pageReading) return;
  pageReading = catalog->readings;
  if (helpPresenter) helpPresenter = catalog->pageGet(helpPage);
}

void bulleBoy::draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  followCatalog();
  if (!helpPresenter) trace::put("<OUPS!> no page is currently selected! <!error>");
  const Frame f = frame();
  // Kept only while a page gives a real height, so a bubble that loses its page stays at the size
  // last drawn.
  if (helpPresenter && helpPresenter->txtPres) lastHeight = f.h;
  if (view) {
    // Blanks the whole view, so that a snapshot shows the bubble on plain white.
    if (snapMode) {
      view->setForeColor(Color(0xFFFFFF));
      view->fillRect(0, 0, view->width(), view->height(), 0, false);
    }
    if (f.plain) {
      view->setForeColor(mathAndGraphics::HSB(45, 12, 100));
      view->fillRect(f.x, f.y, f.w, f.h, 18, false);
      view->setForeColor(mathAndGraphics::HSB(212, 30, 78));
      view->setPen(1);
      view->drawRect(f.x, f.y, f.w, f.h, 18, false);
    } else {
      const Integer bottom = f.pictureHeight - 51;
      view->drawBitmap(fondBulle, f.x, f.y, f.w, 50, 0, 0, f.w, 50);
      // The single picture row at 50 is stretched over the band, which lets the bubble grow
      // without distorting its top or its lower part, taken from row 51 on.
      if (f.middle > 0) view->drawBitmap(fondBulle, f.x, f.y + 50, f.w, f.middle, 0, 50, f.w, 1);
      view->drawBitmap(fondBulle, f.x, f.y + 50 + f.middle, f.w, bottom, 0, 51, f.w, bottom);
    }
  }
  if (finder) {
    // Later fills cover earlier ones, so the order matters: the whole surface goes to the
    // character, then the bubble's area to the bubble, then the buttons' areas to the buttons. A
    // click outside thus reaches the character, whose action closes the bubble. The bottom 18 of
    // the bubble are left out and count as outside.
    if (Ref<btnHelperBoy> boy = speaker.lock()) {
      finder->setFindColor(boy);
      finder->fillRect(0, 0, view ? view->width() : finder->width(), view ? view->height() : finder->height(),
                       0, false);
    }
    finder->setFindColor(selfRef(this));
    finder->fillRect(f.x, f.y, f.w, f.h - 18, 0, false);
  }
  if (view) {
    if (bulleBoyHasPicture(btnBulle)) {
      view->drawBitmap(btnBulle, f.bx, f.by, f.bw, f.bh, 0, 0, f.bw, f.bh);
    } else {
      view->setForeColor(mathAndGraphics::HSB(212, 30, 90));
      view->fillRect(f.bx, f.by, f.half - 2, f.bh, 6, false);
      view->fillRect(f.bx + f.half + 2, f.by, f.half - 2, f.bh, 6, false);
    }
  }
  if (finder) {
    const Ref<uiButton> areas[2] = {btnIndex[0], btnIndex[1]};
    for (Integer i = 0; i < 2; ++i) {
      if (!areas[i]) continue;
      finder->setFindColor(areas[i]);
      // The click areas are smaller than the halves they lie in: plain buttons, with halves of 24,
      // give areas 16 wide starting at 4 and 28.
      finder->fillRect(f.bx + i * f.half + 4, f.by + 4, f.half - 8, f.bh - 4, 0, false);
    }
  }
  if (view) {
    view->setTextFont(generalUtils::theFontWriting);
    view->setTextSize(9);
    view->setBold(true);
    view->setItalic(false);
    view->setUnderline(false);
    // The page's code is for the help's authors: a pupil reads the page's own title, never a code.
    if (!trace::PUTTRACEOFF) {
      const Integer tw = bulleBoyWhole(view->stringWidth(helpPage, false));
      view->setForeColor(mathAndGraphics::HSB(212, 50, 78));
      view->drawString(helpPage, double(f.x) + double(f.w) / 2 - double(tw) / 2, f.y + 21, -999);
    }
    if (helpPresenter && helpPresenter->txtPres) {
      helpPresenter->txtPres->draw(view, f.x + 18, f.y + 31, 0);
    } else if (const String notice = missingNotice(); !notice.empty()) {
      view->setTextFont(generalUtils::theFontSystem);
      view->setTextSize(13);
      view->setBold(false);
      view->setForeColor(mathAndGraphics::HSB(213, 90, 35));
      view->drawString(notice, f.x + 18, f.y + 31 + 13, globBulle::bulleWidthAvailable);
    }
  }
  // The wait cursor set by goToPage or goBack lasts until the new page has been drawn; this then
  // picks the cursor for what now lies under the mouse and clears the flag.
  if (wasWaitCursor) mouseMove(ev);
}

// Remembers the link under the press, or nil; mouseUp follows a link only if the release finds the
// same one.
bool bulleBoy::mouseDown(const Ref<uiEvent>& ev) {
  lastLink = loc2link(ev);
  return true;
}

void bulleBoy::mouseMove(const Ref<uiEvent>& ev) {
  bulleBoyCursor(ev, loc2link(ev) ? theCursorUTILS::cursDoigt : Ref<MouseCursor>());
  wasWaitCursor = false;
}

void bulleBoy::mouseUp(const Ref<uiEvent>&, const Ref<uiEvent>& evNow) {
  Ref<hyperString> link = loc2link(evNow);
  Ref<hyperString> pressed = lastLink;
  lastLink = nullptr;
  // Runs are compared as objects, so a press on one link and a release on another do nothing even
  // if both lead to the same page. Nil on both sides passes this test and is stopped by the next
  // one.
  if (link != pressed) {
    trace::put("oups!");
    return;
  }
  if (link) followLink(evNow, link);
}

// Modes have meanings of their own here: 0 turns to another help page, where in a document's text
// it is a check box, and 2 opens a PDF guide. 1 is a document page given by name, 3 a web or mail
// address; other modes do nothing.
void bulleBoy::followLink(const Ref<uiEvent>& ev, const Ref<hyperString>& link) {
  const String dest = link->dest;
  switch (link->mode) {
    case 0:
      goToPage(ev, dest);
      break;
    case 1: {
      Ref<uiCanvas> canvas = ev ? ev->stage.lock() : nullptr;
      auto window = canvas ? cast<qelDocWindow>(canvas->ParentWindowOfControl()) : nullptr;
      if (auto doc = window ? cast<plixDocument>(window->theDocument.lock()) : nullptr)
        doc->viewOnlyActivate(ev, doc->viewID2index(doc->viewByName(dest)), -999);
      // The bubble closes even when no document was found to turn to the page.
      if (Ref<btnHelperBoy> boy = speaker.lock()) boy->stopTalking(ev);
      break;
    }
    case 2:
      // The guide is looked for only where a "pdf" folder with something in it lies beside the program.
      filePDF::checkFolderPDF();
      if (filePDF::APPhasFolderPDF) filePDF::openAcrobatPDF(dest);
      break;
    case 3:
      if (bulleBoyWebAddress(dest))
        Hyper::hyperActionOpenLink(dest);
      else
        Hyper::hyperRefuse(dest);
      break;
    default:
      break;
  }
}

// Returns true for every key, so the bubble uses up all keys it is given, known or not. A key of
// more than one byte leaves c at 0 and matches none of the codes, but can still reach authoringKey
// while the developer trace is on.
bool bulleBoy::keyDown(const Ref<uiEvent>& ev, const String& key) {
  const unsigned char c = key.size() == 1 ? static_cast<unsigned char>(key[0]) : 0;
  if (c == 27) {
    if (Ref<btnHelperBoy> boy = speaker.lock()) boy->stopTalking(ev);
  } else if (c == 28) {
    goBack(ev);
  } else if (c == 30) {
    goToIndex(ev);
  } else if (!trace::PUTTRACEOFF) {
    authoringKey(ev, key);
  }
  return true;
}

// Commands for the help's authors, in either letter case. The result tells whether the key was a
// command, though keyDown does not use it.
bool bulleBoy::authoringKey(const Ref<uiEvent>& ev, const String& key) {
  const String k = Lowercase(key);
  Ref<helpCatalog> catalog = bulleBoyCatalog();
  if (k == "y" || k == "i") {
    // No page is fetched here: the redraw goes through followCatalog, which sees the new reading
    // and replaces the page.
    globBulle::initHelpFromTextFile();
    bulleBoyRedraw(ev);
  } else if (k == "t") {
    globBulle::exportHelpToTextFile();
  } else if (k == "m") {
    // Without a page the editor starts a new one for the code shown.
    globBulle::editHyperOpen(helpPresenter ? helpPresenter : globBulle::editHyperNew(helpPage));
  } else if (k == "p") {
    globBulle::editHyperSave();
  } else if (k == "w") {
    if (catalog) catalog->saveInto("helpLib");
  } else if (k == "r") {
    if (catalog) catalog->readFrom("helpLib");
  } else if (k == "x") {
    globBulle::exportAllAsHTML();
  } else if (k == "h") {
    snapMode = !snapMode;
    bulleBoyRedraw(ev);
  } else if (k == "e") {
    globBulle::DEBOG_EDIT_BULLES = !globBulle::DEBOG_EDIT_BULLES;
    // The flag is flipped first and compared with the window's real state, so nothing is done when
    // the editor is already open or closed as wanted.
    const bool shown = globBulle::editorVisible();
    if (globBulle::DEBOG_EDIT_BULLES && !shown) {
      globBulle::showEditor(true);
      zapToPage(ev, helpPage);
    } else if (!globBulle::DEBOG_EDIT_BULLES && shown) {
      globBulle::showEditor(false);
    }
  } else if (k == "s") {
    // A snapshot needs the white ground of snapMode, which "h" switches on; without it the key
    // counts as unknown.
    if (!snapMode) return false;
    Ref<uiCanvas> canvas = ev ? ev->stage.lock() : nullptr;
    if (canvas && canvas->bufferView) {
      picFileUtils::takeSnapShot(canvas->bufferView, 0);
      // The success signal only for a snapshot that reached its file.
      Ref<FolderItem> folder = SpecialFolder::ApplicationFolder();
      // The file looked for is the one named with the counter less one: with snapshots at 4 after
      // the call, the name is made from 3.
      Ref<FolderItem> file =
          folder ? folder->Child(picFileUtils::snapshotName(picFileUtils::snapshots - 1)) : Ref<FolderItem>();
      if (file && file->Exists()) trace::beepOK();
    }
  } else {
    return false;
  }
  return true;
}

void bulleBoy::action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant&) {
  if (!sender) return;
  if (sender == btnIndex[0])
    goBack(ev);
  else if (sender == btnIndex[1])
    goToIndex(ev);
}

// Turns to a page and records the one left. An empty, unknown or already shown code changes
// nothing, so a failed link leaves the current page and the history as they were.
void bulleBoy::show(const String& code) {
  if (code.empty()) return;
  if (sameText(code, helpPage)) {
    trace::put("THIS the same page that is already shown");
    return;
  }
  Ref<helpCatalog> catalog = bulleBoyCatalog();
  Ref<hyperPresenter> page = catalog ? catalog->pageGet(code) : nullptr;
  if (!page) {
    trace::put("THIS IS NOT A VALID PAGE : [" + bulleBoyTraced(code) + "]");
    return;
  }
  // Must run before helpPage is overwritten. The first page opened has none before it, so nothing
  // is pushed and goBack cannot lead to an empty bubble.
  if (helpPresenter) backStack.push_back(helpPage);
  helpPage = code;
  helpPresenter = page;
  // Marks the page as belonging to the current reading, so followCatalog does not fetch it a
  // second time.
  pageReading = catalog->readings;
  if (globBulle::DEBOG_EDIT_BULLES) globBulle::editHyperOpen(page);
}

// The redraw is asked for even when show() refuses the code, since it is the next draw that takes
// the wait cursor away.
void bulleBoy::goToPage(const Ref<uiEvent>& ev, const String& code) {
  wasWaitCursor = true;
  bulleBoyCursor(ev, theCursorUTILS::cursChrono());
  show(code);
  bulleBoyRedraw(ev);
}

// The page names its own index, so different pages may lead to different ones; "I00" serves when
// no page is shown.
void bulleBoy::goToIndex(const Ref<uiEvent>& ev) {
  goToPage(ev, helpPresenter ? helpPresenter->indexCode : String("I00"));
}

void bulleBoy::goToTop(const Ref<uiEvent>& ev) {
  goToPage(ev, "I00");
}

// The page left is not recorded, so there is no way forward again. After A, B, C the stack holds A
// and B: the first call shows B, the second A, and a third only beeps. A code the catalog no
// longer has leaves the bubble without a page, still carrying that code.
void bulleBoy::goBack(const Ref<uiEvent>& ev) {
  if (backStack.empty()) {
    trace::beepError();
    return;
  }
  wasWaitCursor = true;
  bulleBoyCursor(ev, theCursorUTILS::cursChrono());
  helpPage = backStack.back();
  backStack.pop_back();
  Ref<helpCatalog> catalog = bulleBoyCatalog();
  helpPresenter = catalog ? catalog->pageGet(helpPage) : nullptr;
  if (catalog) pageReading = catalog->readings;
  dumpBack();
  bulleBoyRedraw(ev);
}

// Brings the page up to date first, so that a click is never tested against a page from an earlier
// reading of the catalog.
Ref<hyperString> bulleBoy::loc2link(const Ref<uiEvent>& ev) {
  followCatalog();
  if (!helpPresenter || !ev) return nullptr;
  return helpPresenter->Loc2Url(bulleBoyWhole(ev->mousex), bulleBoyWhole(ev->mousey));
}

// Called by the character each time it draws on a view, before the bubble needs the offset in
// frame(). A nil context keeps the last known offset.
void bulleBoy::keepTrack(const Ref<bGContext>& ctx) {
  if (!locLast) locLast = make<bPoint>(0, 0);
  if (ctx) locLast->becomes(ctx->sx, ctx->sy);
}

// Shows a page object directly, without a catalog lookup and without recording the page left, so
// goBack does not return to it.
void bulleBoy::zapToPage(const Ref<uiEvent>& ev, const Ref<hyperPresenter>& page) {
  if (!page) return;
  helpPage = page->pageCode;
  helpPresenter = page;
  bulleBoyRedraw(ev);
}

// Unlike show(), this takes a code the catalog lacks: the page becomes nil but the code stays, and
// the "m" key can then start a new page for it.
void bulleBoy::zapToPage(const Ref<uiEvent>& ev, const String& code) {
  Ref<helpCatalog> catalog = bulleBoyCatalog();
  helpPresenter = catalog ? catalog->pageGet(code) : nullptr;
  helpPage = code;
  bulleBoyRedraw(ev);
}
