#pragma once
// The few questions asked in the platform's message dialog: save before closing, revert to the saved
// version, a missing file, and the generic three-button question they are built on.

#include "platform/FolderItem.h"

namespace dialogUtils {
// 1 action button, 2 alternate button, 0 cancel or any other close. An empty caption hides its button
// (the action button then reads "OK").
Integer queryDialog(const String& message, const String& explanation, const String& action,
                    const String& cancel, const String& alternate);
// 1 save, 2 close without saving, 0 cancel.
Integer queryDlogSave(const String& documentName);
// The file of the document was written by someone else since the document read or wrote it: 1 save under
// another name, 2 write over it, 0 cancel.
Integer queryDlogChangedOnDisk(const String& documentName);
// 1 revert, 0 cancel.
Integer queryDlogRevert(const String& documentName);
// Reason 1: the file was not found; any other reason: it is not one of the program's documents. Always 1.
Integer queryDlogNotFound(const Ref<FolderItem>& file, Integer reason);
}  // namespace dialogUtils
