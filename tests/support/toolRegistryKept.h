#pragma once
// The tool registry and the standard tools as start-up leaves them, emptied for a test that makes them
// afresh (qelToolUtils::initTheTools) and given back afterwards.

#include <string>
#include <vector>

#include "canvas/theTools.h"
#include "support/testSupport.h"
#include "tools/delegateToolChanger.h"
#include "tools/qelToolUtils.h"
#include "tools/toolCenter.h"
#include "tools/toolClick.h"

namespace testSupport {

struct ToolRegistryKept {
  Restore<std::vector<String>> toolKeys{theTools::toolAccel, {String()}};
  Restore<std::vector<Ref<uiSprite>>> toolRow{theTools::toolList, {nullptr}};
  Restore<Integer> parked{theTools::tempBackup, 0};
  Restore<Ref<uiSprite>> editing{theTools::theToolEditing, nullptr};
  Restore<Ref<uiSprite>> selecting{theTools::theToolSelecting, nullptr};
  Restore<Ref<uiSprite>> panning{theTools::theToolPanning, nullptr};
  Restore<Ref<uiSprite>> zooming{theTools::theToolZooming, nullptr};
  Restore<bool> done{qelToolUtils::doneOnce, false};
  Restore<Ref<delegateToolChanger>> changer{qelToolUtils::delegateChanger, nullptr};
  Restore<Ref<toolClick>> nullTool{qelToolUtils::theToolNULL, nullptr};
  Restore<Ref<toolCenter>> centring{qelToolUtils::theToolCentering, nullptr};
  Restore<Ref<toolClick>> clicking{qelToolUtils::theToolClicking, nullptr};
  Restore<Ref<toolClick>> linking{qelToolUtils::theToolLinking, nullptr};
  Restore<Ref<toolClick>> spacing{qelToolUtils::theToolSpacing, nullptr};
};

}  // namespace testSupport
