#pragma once
// The few values every list-database page shares, and two helpers of the record fields: a stored styled
// text made from a string and a style, and the placing of a field's text editor in a column.

#include "foundation/bRect.h"
#include "foundation/someParams.h"

class pTextPresenter;
class uiTextEditor;

namespace globLiDB {

// Height of a navigator tab and of the navigator row of the card decorators.
inline Integer navigHeight = 0;
// True once the study layer's styles are set: each record field then draws its own decoration.
inline bool fieldsAreStylingThemselves = false;
// The paper shared by the workshop's character-list pages and vocabulary-list pages.
inline Ref<bRect> charPaperZone;
inline bool charViewInitedOnce = false;
inline Ref<bRect> vocaPaperZone;
inline bool vocaViewInitedOnce = false;

void initGlobLiDB();

// A new stored text whose whole text is the string in the bag's character and paragraph style.
Ref<pTextPresenter> pTP(const String& text, const Ref<someParams>& style);

// Places the editor at (x, y), gives it a minimum height (0 keeps the one it has; the fraction is
// dropped) and a text width, lays it out and answers its height; 0 without an editor. An unchanged width
// leaves the text's wrapping as it was.
double moveAndResizeTextEditor(const Ref<uiTextEditor>& editor, double x, double y, double width,
                               double minimumHeight, bool wrap);

// A stored minimum height or width as the layout may use it: not a number gives 0, and a size is kept
// between 0 and a page's largest extent.
double saneSize(double value);

}  // namespace globLiDB
