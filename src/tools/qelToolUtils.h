#pragma once
// The canvas tools of the whole run: made once at start-up and registered in the tool registry, the one
// tool changer that every tool button reports to, and the factory of those buttons. The tool objects are
// shared by every window and every page.

#include "platform/Object.h"

class btnTool;
class delegateToolChanger;
class MouseCursor;
class qelView;
class rollOverDisplayAble;
class toolCenter;
class toolClick;
class uiEvent;
class uiSprite;

namespace qelToolUtils {
inline bool doneOnce = false;
inline Ref<delegateToolChanger> delegateChanger;
// Element 0 of the registry: in force while no tool is chosen and while a tool button is held.
inline Ref<toolClick> theToolNULL;
inline Ref<toolCenter> theToolCentering;
inline Ref<toolClick> theToolClicking;
// The diagram page compares the current tool with it.
inline Ref<toolClick> theToolLinking;
inline Ref<toolClick> theToolSpacing;
// Never made: its registry element stays empty.
inline Ref<uiSprite> theToolBoxEditing;
inline Ref<uiSprite> theToolElasticker;
inline Ref<uiSprite> theToolNotetaking;
inline Ref<uiSprite> theToolElasCreator;

// Makes and registers the standard tools; a second call changes nothing.
void initTheTools();
// Makes and registers the note tool under "n" (a start-up step that comes before initTheTools); a second
// call changes nothing.
void initNoteTool();
// The three tip displays every window shares, in the styles the window factory chose. After winFactory::init.
void initTipDisplays();

// A tool button for a registered tool, reporting to the shared tool changer; nil (after a trace) for a
// tool that is not registered. tip is already translated.
Ref<btnTool> newBtnForTool(const String& pictureName, const Ref<uiSprite>& tool,
                           const Ref<rollOverDisplayAble>& rollOver, const String& tip);

// --- what the tools share
// The page view of the event's canvas; nil when the canvas shows none.
Ref<qelView> pageViewOf(const Ref<uiEvent>& ev);
// Shows the pointer on the event's canvas.
void showCursor(const Ref<uiEvent>& ev, const Ref<MouseCursor>& cursor);
}  // namespace qelToolUtils
