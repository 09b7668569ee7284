/*
 * Keeps the current tool as an index into toolList, where entry 0 is nil and means no tool.
 * Buttons park and restore that index around a press, and read it to show which tool is chosen.
 */
#include "canvas/theTools.h"

#include "foundation/trace.h"
#include "platform/Strings.h"

namespace theTools {

void registerTool(const Ref<uiSprite>& tool, const String& key) {
  toolList.push_back(tool);
  toolAccel.push_back(key);
}

Ref<uiSprite> curTool() {
  if (currentTool < 0 || size_t(currentTool) >= toolList.size()) return nullptr;
  return toolList[size_t(currentTool)];
}

Integer curToolIndex() {
  return currentTool;
}

void privSetTool(Integer index) {
  currentTool = index;
}

void setTool(const Ref<uiSprite>& tool) {
  if (!tool) {
    trace::put("theTools.setTool: nil tool");
    return;
  }
  // Both -1 for an unknown tool and 0 for the neutral entry fail this test.
  if (isToolRegistered(tool) > 0) privSetTool(isToolRegistered(tool));
}

Integer isToolRegistered(const Ref<uiSprite>& tool) {
  for (size_t i = 0; i < toolList.size(); ++i)
    if (toolList[i] == tool) return Integer(i);
  return -1;
}

void temporaryNone() {
  tempBackup = currentTool;
  currentTool = 0;
}

void temporaryBack() {
  // An index of 1 or more means a tool was chosen since the parking, and it stays.
  if (tempBackup > 0 && currentTool < 1) currentTool = tempBackup;
}

void setUnsetTool(Integer index) {
  if (index != currentTool) {
    currentTool = index;
  } else {
    // An unset theToolEditing matches the nil entry and yields 0, the neutral tool.
    Integer editing = isToolRegistered(theToolEditing);
    Integer selecting = isToolRegistered(theToolSelecting);
    if (index == editing) {
      currentTool = selecting;
      trace::put("setUnsetTool: text tool again, select tool chosen");
    } else {
      currentTool = editing;
      trace::put("setUnsetTool: tool again, text tool chosen");
    }
  }
  trace::put("setUnsetTool: currentTool = " + Str(currentTool));
}

}  // namespace theTools
