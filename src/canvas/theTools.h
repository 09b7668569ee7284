#pragma once
// The canvas tools of the application in one numbered list, and the one current tool shared by every
// window. Index 0 is the neutral tool: no tool chosen.

#include <vector>

#include "canvas/uiSprite.h"

namespace theTools {
inline std::vector<Ref<uiSprite>> toolList{nullptr};
// Parallel to toolList: the short key text given with each registration.
inline std::vector<String> toolAccel{String()};
inline Integer currentTool = 0;
// The index parked by temporaryNone.
inline Integer tempBackup = 0;
inline Ref<uiSprite> theToolEditing;
inline Ref<uiSprite> theToolSelecting;
inline Ref<uiSprite> theToolPanning;
inline Ref<uiSprite> theToolZooming;

// Appends the tool at a new last index, without any check.
void registerTool(const Ref<uiSprite>& tool, const String& key);
Ref<uiSprite> curTool();
Integer curToolIndex();
void privSetTool(Integer index);
// A registered tool other than the neutral one becomes current; nil is traced; anything else is ignored.
void setTool(const Ref<uiSprite>& tool);
// The first index holding the tool, -1 when it is not registered.
Integer isToolRegistered(const Ref<uiSprite>& tool);
// Parks the current tool: no tool is current until temporaryBack.
void temporaryNone();
// Brings the parked tool back, unless a tool was chosen meanwhile.
void temporaryBack();
// A toolbar's choice: another tool becomes current; the current one again switches between the text
// tool and the select tool.
void setUnsetTool(Integer index);
}  // namespace theTools
