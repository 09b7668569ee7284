/*
 * Sets up what the help bubbles share and picks the help code that suits the window on screen.
 * initBulleLibrary loads the pictures, derives the text width and makes the catalog, then has
 * initHelpStyles fill the catalog's style tables from the constant rows below. It has to run
 * first, because style filling and bulk decoding do nothing while bullePages is null. The code
 * list is built from number ranges on first use and kept in allCodes. getAppropriateHelp needs
 * neither catalog nor list: it tests the kind of the canvas's world and returns a fixed code.
 */
#include "help/globBulle.h"

#include "canvas/uiBitmapLibrary.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "diagram/trovTopoView.h"
#include "foundation/generalUtils.h"
#include "foundation/mathAndGraphics.h"
#include "framework/view/qelView.h"
#include "planner/trovAgendaView.h"
#include "platform/Strings.h"
#include "platform/Wait.h"
#include "scales/trovScaleView.h"
#include "study/cards/trovGameMasterView.h"
#include "study/cards/trovQAview.h"
#include "study/cards/trovRecordView.h"
#include "study/pages/trovGroupView.h"
#include "study/pages/trovProjectView.h"

namespace globBulle {

namespace {
// The usable width when the bubble picture is missing: that of a bubble 300 pixels wide.
constexpr Integer widthWithoutPicture = 268;

struct paragRow {
  const char* name;
  double dxFirst, dxLeft, dxRight, dyBefore, dyAfter, dyLine;
  Integer align;
};
// A row's position is the paragraph style number that help lines carry, so inserting or moving a
// row restyles pages already written. Rows 2 and 10 hold the same measures and differ by name
// alone, which is how the encoder tells them apart.
const paragRow paragRows[11] = {
    {"bulle TITRE", 0, 0, 0, 0, 12, 0, 2},        {"bulle TEXTE", 0, 0, 0, 0, 8, 4, 1},
    {"bulle LISTE", -8, 8, 0, 0, 4, 4, 1},        {"bulle VOIRAUSSI", 0, 0, 0, 0, 4, 4, 1},
    {"bulle TITRE-INDEX", 0, 12, 12, 4, 4, 0, 1}, {"bulle TITLIGNVID", 0, 0, 0, 0, 0, 0, 1},
    {"bulle GRDLIGNVID", 0, 0, 0, 0, 20, 0, 1},   {"bulle RETRAIT", 0, 20, 0, 0, 8, 4, 1},
    {"bulle LISTE2", -8, 8, 0, 0, 2, 0, 1},       {"bulle RETRAIT2", 0, 20, 0, 0, 1, 4, 1},
    {"bulle LISTEc", -8, 8, 0, 0, 4, 4, 1},
};

struct textRow {
  Integer size;
  bool bold, italic, underline;
  char colour;
};
// Numbered by position too, 0 to 15. No two rows are alike: the encoder takes the first match, so
// a repeated row would be written back under the lower number.
const textRow textRows[16] = {
    {14, true, false, false, 'A'}, {13, false, false, false, 'B'}, {13, false, false, true, 'A'},
    {11, false, false, true, 'A'}, {11, false, false, false, 'B'}, {13, false, true, false, 'B'},
    {13, true, false, false, 'B'}, {13, false, false, true, 'C'},  {10, false, false, false, 'B'},
    {14, true, false, true, 'A'},  {11, false, false, true, 'D'},  {13, true, false, true, 'A'},
    {11, false, false, true, 'C'}, {13, false, false, true, 'D'},  {14, false, false, false, 'B'},
    {11, true, false, false, 'B'},
};

// 'A' and 'B' share hue and saturation and differ in brightness, 65 against 35. 'D' has no case of
// its own and takes the default, as any unknown letter would.
Color helpColour(char c) {
  switch (c) {
    case 'A':
      return mathAndGraphics::HSB(213, 90, 65);
    case 'B':
      return mathAndGraphics::HSB(213, 90, 35);
    case 'C':
      return mathAndGraphics::HSB(132, 80, 40);
    default:
      return mathAndGraphics::HSB(296, 80, 40);
  }
}

// A group's codes: the prefix, a hyphen and the numbers from 1 (or 0) to last, two digits when asked.
void addGroup(std::vector<String>& codes, const String& group, Integer first, Integer last, bool twoDigits) {
  // Both ends are included: "C1" from 1 to 28 with two digits gives "C1-01" to "C1-28", and "I0"
  // from 0 to 7 without them gives "I0-0" to "I0-7".
  for (Integer i = first; i <= last; ++i) {
    String n = Str(i);
    if (twoDigits && n.size() < 2) n = "0" + n;
    codes.push_back(group + "-" + n);
  }
}
}  // namespace

void initBulleLibrary() {
  bulleBackgroundImage = uiBitmapLibrary::getAppBmp("fond bulle");
  bulleBtnIndexImage = uiBitmapLibrary::getAppBmp("btn indexbulle");
  // The bitmap object may be there without its pic, so both are tested before the width is read.
  bulleWidthAvailable = bulleBackgroundImage && bulleBackgroundImage->pic
                            ? bulleBackgroundImage->pic->Width() - 32
                            : widthWithoutPicture;
  // The catalog must exist before the styles are set, since initHelpStyles returns at once without
  // one.
  bullePages = make<helpCatalog>();
  initHelpStyles();
}

void initHelpStyles() {
  if (!bullePages) return;
  // The catalog decides the table sizes, so the loop ends at the shorter of table and rows.
  // Running it again puts new objects in the slots; pages decoded earlier can still be encoded,
  // because styles are matched by settings and not by identity.
  for (size_t i = 0; i < bullePages->ps.size() && i < 11; ++i) {
    const paragRow& r = paragRows[i];
    auto p = make<paragStyle>();
    p->name = r.name;
    p->set(r.dxFirst, r.dxLeft, r.dxRight, r.dyBefore, r.dyAfter, r.dyLine, r.align, false);
    bullePages->ps[i] = p;
  }
  for (size_t i = 0; i < bullePages->ts.size() && i < 16; ++i) {
    const textRow& r = textRows[i];
    auto t = make<textStyle>();
    t->set(generalUtils::theFontSystem, r.size, r.bold, r.italic, r.underline, helpColour(r.colour));
    bullePages->ts[i] = t;
  }
}

const std::vector<String>& getAllHelpCodes() {
  if (allCodes.empty()) {
    struct group {
      const char* prefix;
      Integer first, last;
      bool twoDigits;
    };
    static const group groups[] = {{"I0", 0, 7, false}, {"IG", 1, 3, false}, {"IL", 1, 2, false},
                                   {"IS", 1, 1, false}, {"PI", 0, 3, false}, {"C0", 1, 3, true},
                                   {"C1", 1, 28, true}, {"C2", 1, 11, true}, {"C3", 1, 8, true},
                                   {"C4", 1, 4, true},  {"C5", 1, 3, true},  {"C6", 1, 2, true}};
    // The index code fits no group, as it has no hyphen, so it goes in by hand; the groups add the
    // other 77.
    std::vector<String> codes{indexHelpCode};
    for (const group& g : groups) addGroup(codes, g.prefix, g.first, g.last, g.twoDigits);
    allCodes = std::move(codes);
  }
  return allCodes;
}

std::vector<String> everyAskedHelpCode() {
  std::vector<String> codes = getAllHelpCodes();
  // Works on a copy, so allCodes keeps its 78 entries. "I00" and "I0-0" are already listed;
  // "Eff-05" is not and is appended.
  for (const String& code : {indexHelpCode, plannerHelpCode, quizHelpCode}) {
    bool listed = false;
    for (const String& c : codes) listed = listed || sameText(c, code);
    if (!listed) codes.push_back(code);
  }
  return codes;
}

void initAllHelpCodes() {
  if (!bullePages) return;
  for (const String& code : getAllHelpCodes()) {
    // The returned page is not used here: the call is made for the decoding it causes.
    bullePages->pageGet(code);
    Wait::backgroundYield();
  }
}

String getAppropriateHelp(const Ref<uiEvent>& ev) {
  // No event, a stage that is gone or a world of another kind all leave page null, which gives the
  // index code.
  Ref<uiCanvas> canvas = ev ? ev->stage.lock() : nullptr;
  Ref<qelView> page = canvas ? cast<qelView>(canvas->theWorld) : nullptr;
  if (!page) return indexHelpCode;
  // The planner page is a study page too, and a question card a record card: the narrower kind first.
  if (cast<trovAgendaView>(page)) return plannerHelpCode;
  if (cast<trovGameMasterView>(page)) return quizHelpCode;
  if (cast<trovProjectView>(page)) return workHelpCode;
  if (cast<trovGroupView>(page)) return indexPagesHelpCode;
  if (cast<trovQAview>(page)) return questionsHelpCode;
  if (cast<trovRecordView>(page)) return cardHelpCode;
  if (cast<trovTopoView>(page)) return diagramHelpCode;
  if (cast<trovScaleView>(page)) return scaleHelpCode;
  return indexHelpCode;
}

}  // namespace globBulle
