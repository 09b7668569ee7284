#pragma once
// The library behind the assistant's help bubbles: the bubble pictures and the width a page's text is
// laid out at, the one help-page catalog with its style table, the help codes, the choice of the page
// for what a window shows, the help text format (reading, decoding pages, writing them back) and the
// help text file beside the program with its developer exports.

#include <string_view>
#include <vector>

#include "foundation/bBitmap.h"
#include "help/helpCatalog.h"

class uiEvent;

namespace globBulle {
inline Ref<bBitmap> bulleBackgroundImage;
inline Ref<bBitmap> bulleBtnIndexImage;
inline Integer bulleWidthAvailable = 0;
inline Ref<helpCatalog> bullePages;
inline std::vector<String> allCodes;
// The authors' page-editing mode: every page the bubble shows goes into the help-page editor.
inline bool DEBOG_EDIT_BULLES = false;

// Lines of help text end with CR.
inline const String helpLineEnd(1, '\r');
// The address of a help page on the web site, less its code.
inline const String helpLinkPrefix = "apprentis.php?D=conseils&H=";

// ---- styles and codes (globBulle.cpp)
// Start-up: the pictures, the usable width and an empty catalog with its style table (the type of stored
// help pages is registered by the link layer's start-up).
void initBulleLibrary();
void initHelpStyles();
// The help index, and the advice of each kind of page.
inline const String indexHelpCode = "I00";
inline const String plannerHelpCode = "I0-0";
inline const String quizHelpCode = "Eff-05";
inline const String workHelpCode = "I0-2";
inline const String indexPagesHelpCode = "I0-1";
inline const String cardHelpCode = "C2-01";
inline const String questionsHelpCode = "C2-08";
inline const String diagramHelpCode = "C3-01";
inline const String scaleHelpCode = "C4-01";
// The 78 help codes, made on the first call; the same list every time.
const std::vector<String>& getAllHelpCodes();
// Every code the program can ask the catalog for: the list, then the page codes of windows not in it.
std::vector<String> everyAskedHelpCode();
// Decodes the page of every listed code.
void initAllHelpCodes();
// The advice of the kind of page shown: the planner, the quiz, the work-management page, an index page, a
// record card, a question card, a diagram or a scale; the index for any other page or none.
String getAppropriateHelp(const Ref<uiEvent>& ev);

// ---- line codec (globBulle_codec.cpp)
// Each splitter cuts lines[index] at every "/" and moves index on by one; a missing field is empty or 0,
// and numbers are clamped to 0 .. their maximum. Past the last line every field is missing.
void decodeCABTT(Integer maxA, Integer maxB, const std::vector<String>& lines, Integer& index, String& c,
                 Integer& a, Integer& b, String& t1, String& t2);
void decodeABT(Integer maxA, Integer maxB, const std::vector<String>& lines, Integer& index, Integer& a,
               Integer& b, String& t);
void decode3T(const std::vector<String>& lines, Integer& index, String& t1, String& t2, String& t3);
// The page's styled text from its lines; nothing for a page without lines.
void cacheDecodeFromLines(const Ref<hyperPresenter>& page);
// The page's styled text as help text lines, each ended by CR.
String encodeToTxtFromTextPresenter(const Ref<hyperPresenter>& page);
// The first table entry with the same settings as the given paragraph style (or, without one, text
// style); the fallback when neither is given or none matches.
Integer encodeFindStyle(const std::vector<Ref<paragStyle>>& p, const std::vector<Ref<textStyle>>& t,
                        const Ref<paragStyle>& ps, const Ref<textStyle>& ts, Integer fallback);
// The line kind of a kind field: "Q", "P", "T", "H0" to "H3", or empty for any other.
String lineKind(std::string_view field);

// ---- help text (globBulle_text.cpp)
// The lines of a text ended by CR, LF or CRLF.
std::vector<String> splitLines(const String& text);
void decodeFromBigTxt(const String& text);
// The next page from lines[index] on, index left after what it consumed; nil when none with content.
Ref<hyperPresenter> cachePrepareFromLines(const std::vector<String>& lines, Integer& index);
Ref<hyperPresenter> decodeFromTxt(const String& text);
String encodeToTxt(const Ref<hyperPresenter>& page);
String encodeToBigTxt();

// ---- the help file and the exports (globBulle_loading.cpp)
void getHelpReady();
void initHelpFromTextFile();
void exportHelpToTextFile();
void exportAllAsHTML();
// The HTML of one page for the export: its paragraphs, then the index bar when it has an index page.
String pageAsHTML(const Ref<hyperPresenter>& page);
}  // namespace globBulle
