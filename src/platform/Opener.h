#pragma once
// Opening files, folders and web addresses with the system's programs, through one replaceable opener:
// the program hands them to the desktop, tests record them instead. Only the safe forms go through:
// web and mail addresses (http, https, mailto), and files or folders that are not programs.

#include <vector>

#include "platform/FolderItem.h"

namespace Opener {
struct Request {
  String kind;    // "file" or "url"
  String target;  // the absolute path or the URL
};
// Tests: from now on requests are recorded, not carried out; earlier records are forgotten. Each one is
// answered opens: false plays a desktop with no program for them (a PDF with no reader installed).
void startRecording(bool opens = true);
// Back to the system's programs.
void stopRecording();
bool isRecording();
const std::vector<Request>& recorded();
}  // namespace Opener

// Opens a file with its application, or a folder in the file browser. False when the item is missing, is a
// program (a desktop launcher, or an executable file that holds a binary or a "#!" script), or the system
// could not open it.
bool openWithSystem(const Ref<FolderItem>& item);
// Opens a web page or a mail address. False for any other kind of address, or when the system failed.
bool ShowURL(const String& url);

// The one rule for the links a page may carry, checked where a link is made and where it is followed.
// A web link: an http or https address with a host, or a mailto address; nothing else.
bool isLinkableURL(const String& url);
// A file link: a regular file that is a document of the program (".vyx", ".agda") or is no program at
// all: no execute bit, no "#!" at its start, no desktop launcher. Folders are refused.
bool isLinkableFile(const Ref<FolderItem>& item);
