#pragma once
// Opening files, folders and web addresses with the system's programs, through one replaceable opener:
// the program hands them to the desktop, tests record them instead. Only the safe forms go through:
// web and mail addresses (http, https, mailto), and files or folders that are not programs.

#include <functional>
#include <vector>

#include "platform/FolderItem.h"

namespace Opener {
struct Request {
  String kind;    // "file" or "url"
  String target;  // the absolute path or the URL
};
// What a recorded request answers: opened; refused at once (no opener at all); or taken, then reported
// failed once the event loop runs, as the desktop's opener does when no program reads that kind of file.
enum class Answer { Opens, Refuses, FailsLater };
// Tests: from now on requests are recorded, not carried out, and answered so; earlier records are
// forgotten.
void startRecording(Answer answer = Answer::Opens);
// Back to the system's programs.
void stopRecording();
bool isRecording();
const std::vector<Request>& recorded();
}  // namespace Opener

// Opens a file with its application, or a folder in the file browser. False when the item is missing, is a
// program (a desktop launcher, or an executable file that holds a binary or a "#!" script), or the system
// could not open it. The desktop's opener answers in its own time: given failed, the call waits for that
// answer without holding the program, and runs failed, once, when the opener found no program for it.
bool openWithSystem(const Ref<FolderItem>& item, std::function<void()> failed = nullptr);
// Opens a web page or a mail address. False for any other kind of address, or when the system failed.
bool ShowURL(const String& url);

// The one rule for the links a page may carry, checked where a link is made and where it is followed.
// A web link: an http or https address with a host, or a mailto address; nothing else.
bool isLinkableURL(const String& url);
// A file link: a regular file that is a document of the program (".vyx", ".agda") or is no program at
// all: no execute bit, no "#!" at its start, no desktop launcher. Folders are refused.
bool isLinkableFile(const Ref<FolderItem>& item);
