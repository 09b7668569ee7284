#include "framework/docManagement.h"

#include <algorithm>

#include "framework/qelDocument.h"
#include "platform/Strings.h"

namespace docManagement {

Integer calcVersion2Integer(const String& version) {
  std::vector<String> parts = Split(version, ".");
  double n[3] = {0, 0, 0};
  for (size_t i = 0; i < 3 && i < parts.size(); ++i) n[i] = double(toInteger(Val(parts[i])));
  // A stamp with absurd parts saturates instead of overflowing.
  return toInteger((n[0] * 100 + n[1]) * 100 + n[2]);
}

String withExtension(const String& name, const Ref<FileType>& type) {
  return type ? name + type->Extensions : name;
}

void documentRegister(const Ref<qelDocument>& doc) {
  if (!doc) return;
  if (std::ranges::any_of(documentList, [&](const Ref<qelDocument>& d) { return d.get() == doc.get(); }))
    return;
  documentList.push_back(doc);
}

void documentUnregister(const qelDocument* doc) {
  std::erase_if(documentList, [&](const Ref<qelDocument>& d) { return d.get() == doc; });
}

void documentChangeName(const Ref<qelDocument>&) {
  // The Window menu and the recent files are not built yet: nothing to rename.
}

}  // namespace docManagement
