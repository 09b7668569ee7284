#pragma once
// For the platform's own files: the stamp of a file from what the system told of it (stat or fstat), and
// the paths that writes through links reach.

#include <sys/stat.h>

#include "platform/FolderItem.h"

FileStamp stampOf(const struct stat& st);

// The folder of a path: "." for a bare name, "/" for a file at the root.
String folderOf(const String& path);
// The file that a write through links reaches: the end of the chain, which need not exist yet (a link to
// a file still to be made). ELOOP for a chain that never ends.
Integer followLinks(const String& linkOrPath, String& path);
