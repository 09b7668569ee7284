#pragma once
// The registry of open documents, as far as the documents themselves need it: the list, the quitting and
// start-up marks and two name helpers. The Window menu and the recent files come with the registry itself.

#include <vector>

#include "platform/FileType.h"

class qelDocument;

namespace docManagement {
// The open documents, in the order they were registered.
inline std::vector<Ref<qelDocument>> documentList;
// Set when the user quits; cleared by the save question's Cancel.
inline bool duringApplicationQuitting = false;
// True while the start-up sequence runs.
inline bool duringInitialisation = false;

// (major × 100 + minor) × 100 + revision from "major.minor.revision": missing parts and parts that do not
// start with a number count 0, parts after the third are ignored.
Integer calcVersion2Integer(const String& version);
// The name followed by the type's extensions.
String withExtension(const String& name, const Ref<FileType>& type);

// A document is registered once; registering it again changes nothing.
void documentRegister(const Ref<qelDocument>& doc);
// Nothing when the document is not registered.
void documentUnregister(const qelDocument* doc);
// The document's name or file changed (after a save as).
void documentChangeName(const Ref<qelDocument>& doc);
}  // namespace docManagement
