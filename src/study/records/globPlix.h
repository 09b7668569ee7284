#pragma once
// The shared values of record cards and the workshop's pages, set once at start-up: the card text styles,
// the page background colour, the workshop's target marker, and the two jumps to a field of the
// workshop's project page.

#include <functional>
#include <vector>

#include "foundation/someParams.h"
#include "platform/Color.h"
#include "platform/FolderItem.h"

class qelDocument;
class qelField;
class qelView;
class textMetrics;
class uiEvent;
class uiSprite;

namespace globPlix {

// Card text styles. The bags are shared by every list-database page, which recolours the labels'
// "color" from its palette; a style said to hold every entry of another is a copy made at start-up.
inline Ref<someParams> styLabel;
inline Ref<someParams> styLabelLocked;
inline Ref<someParams> styOthers;
inline Ref<someParams> styLocked;
inline Ref<someParams> styTitle;
inline Ref<someParams> styTarget;
inline Ref<someParams> styTargetLabel;

// The page background every study, card and scale page copies when it loads.
inline Color tableColor{0};
inline Color tableColorDK{0};
inline Integer tableTitleSize = 0;
inline Color theTargetColorDK{0};
inline Color theTargetColorLT{0};
inline Color theTargetColor{0};
inline Ref<textMetrics> theTargetMetrics;
inline Ref<uiSprite> theTargetSprite;
// Linking-word pages and random-draw decks: nothing fills them.
inline std::vector<Ref<Object>> rewoPage;
inline std::vector<Ref<Object>> hazMachine;
inline String theLexiqueHeads;
inline Ref<FolderItem> hazardFolder;
inline Color theHazardColor{0};
inline Color theHazardColorDK{0};

// The target marker lives in the workshop's lists layer, which lends its maker at start-up.
inline std::function<Ref<uiSprite>()> targetSpriteMaker;

// What the jumps need of a workshop document's project page. The workshop document lends it; every
// other document has none.
struct projectPage {
  // The page's position in the document's page list.
  Integer position = 0;
  Ref<qelView> view;
  Ref<qelField> targetField;
  // The document's activation of its page at the position, leaving the page's record page alone.
  std::function<void(const Ref<uiEvent>& ev, Integer position)> activate;
  std::function<void(Integer record)> showRecord;
  // The first field, records in stack order, whose label matches the text without regard to case.
  std::function<Ref<qelField>(const String& label)> findField;
};
inline std::function<bool(const Ref<qelDocument>& doc, projectPage& page)> projectPageOf;

// Start-up initialisers, each called once, in the start-up sequence's order.
void initGlobPlix();
void initGlobPlixStyles();

// From the target marker: the project page's first record with the target field open for editing.
void goToTargetField(const Ref<uiEvent>& ev);
// From a booklet's jump button: the record page with the field labelled tag open for editing.
void goToProjectField(const Ref<uiEvent>& ev, const String& tag, Integer record);

}  // namespace globPlix
