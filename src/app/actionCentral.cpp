#include "app/actionCentral.h"

#include "foundation/trace.h"
#include "framework/documents/menuManagement.h"
#include "planner/trovAgendaDocument.h"
#include "platform/Strings.h"
#include "study/document/trovDocument.h"

namespace actionCentral {

Ref<qelDocument> newApplicationDocument(Integer number, const Ref<FolderItem>& file, Integer kind) {
  if (kind == 1)
    return file ? Ref<qelDocument>(trovAgendaDocument::open(file)) : trovAgendaDocument::createNew(number);
  if (kind < -1 || kind > 0) {
    trace::put("<newApplicationDocument> no document of kind " + Str(kind));
    return nullptr;
  }
  if (file) return trovDocument::open(file, nullptr, String());
  return trovDocument::createNew(number, nullptr, String(), String());
}

}  // namespace actionCentral
