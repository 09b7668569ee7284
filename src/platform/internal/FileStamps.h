#pragma once
// The stamp of a file from what the system told of it (stat or fstat), for the platform's own files.

#include <sys/stat.h>

#include "platform/FolderItem.h"

FileStamp stampOf(const struct stat& st);
