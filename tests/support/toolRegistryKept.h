#pragma once
// The tool registry and the standard tools emptied for a test that makes them afresh
// (qelToolUtils::initTheTools): the registry is given back when this goes, the tools by the harness after
// the test.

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
  ToolRegistryKept() {
    theTools::theToolEditing = nullptr;
    theTools::theToolSelecting = nullptr;
    theTools::theToolPanning = nullptr;
    theTools::theToolZooming = nullptr;
    qelToolUtils::doneOnce = false;
    qelToolUtils::delegateChanger = nullptr;
    qelToolUtils::theToolNULL = nullptr;
    qelToolUtils::theToolCentering = nullptr;
    qelToolUtils::theToolClicking = nullptr;
    qelToolUtils::theToolLinking = nullptr;
    qelToolUtils::theToolSpacing = nullptr;
  }
};

}  // namespace testSupport
