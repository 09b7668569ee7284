#include "canvas/uiList.h"
#include "foundation/makerTable.h"
#include "platform/Strings.h"
#include "platform/Wait.h"
#include "study/document/globTROV.h"

namespace globTROV {

namespace {
// Filled from the start-up functions, never while statics are made.
makerTable<sharedButtonMaker> sharedButtons;
}  // namespace

void registerSharedButton(const String& code, sharedButtonMaker maker) {
  sharedButtons.add(code, std::move(maker));
}

void createSharedButton(const Ref<uiList>& list, const String& codes,
                        const Ref<rollOverDisplayAble>& rollOver) {
  if (!list) return;
  bool first = true;
  for (const String& code : Split(codes, " ")) {
    if (!first) Wait::backgroundYield();
    first = false;
    if (sameText(code, "SPACE") || code == "_") {
      list->addBlindly(nullptr);
    } else if (const sharedButtonMaker* maker = sharedButtons.find(code)) {
      // A maker whose tool is not registered gives nil, which stays as an empty entry.
      list->addBlindly((*maker)(rollOver));
    }
  }
}

}  // namespace globTROV
