#include "foundation/trace.h"

#include "platform/Beep.h"

namespace trace {
void put(const String& text) {
  if (PUTTRACEOFF || !putplace) return;
  (void)text;
}
void pyt(Integer, const String&) {}
void saveTrace() {}
void clear() {}
void beepError() {
  Beep::sound();
}
void beepOK() {}
void msgWriteError(const Ref<FolderItem>&, Integer, const String&) {}
void msgReadError(const Ref<FolderItem>&, Integer, const String&) {}
}  // namespace trace
