#pragma once
// Recovery copies: a study document or planner with unsaved changes is written, as a save writes it, to a
// copy in the program's state folder (never beside the pupil's file), with a small record beside it. A
// save, a close and an undo back to the saved content remove the copy, so a copy left behind means the
// program ended without asking; the next start offers it back.
//
// Names: each copy is named after the program that wrote it (its machine, process and start) and a number
// of its own for each document, so two documents of one name, untitled ones and two programs sharing a
// home never share a copy.

#include <vector>

#include "platform/FolderItem.h"
#include "platform/Timer.h"

class qelDocument;

namespace docRecovery {
// --- preferences ("recovery.txt" in the preferences folder: one "name=value" a line; a delay left at its
// default is not written, so that a later default reaches the pupil)
inline bool keepCopies = true;
// Seconds: a copy after that long without a change, at least that often while changes go on, not while
// the pupil types (a pause of that long), unless the pause is that long in coming.
inline constexpr double defaultIdleSeconds = 30;
inline constexpr double defaultLongestSeconds = 60;
inline constexpr double defaultPauseSeconds = 2;
inline constexpr double defaultWaitSeconds = 300;
inline double idleSeconds = defaultIdleSeconds;
inline double longestSeconds = defaultLongestSeconds;
inline double pauseSeconds = defaultPauseSeconds;
inline double waitSeconds = defaultWaitSeconds;
// Copies older than that are removed at start, with their records or without.
inline constexpr double oldestDays = 30;
// What the start reads of the folder, whatever it holds: that many records beside their copies at most
// (the newest), as many copies without a record, that many records without a copy, each record of that
// many bytes at most.
inline constexpr size_t mostRecords = 64;
inline constexpr size_t mostRecordsWithoutCopies = 1024;
inline constexpr int64_t mostRecordBytes = 64 * 1024;
// Set once the pupil was told that copies cannot be kept: told once while the program runs.
inline bool toldCannotKeep = false;
// The clock steps the copies are looked at; made by start().
inline Ref<Timer> beat;

// The state folder's own folder of copies. Asked to make it, every missing folder of its path is made, only
// the pupil's to open; nil when it cannot be made (error, when given, then holds the errno).
Ref<FolderItem> copiesFolder(bool make, Integer* error = nullptr);
void readPreferences();
// False when the file could not be written.
bool writePreferences();
// The switch, kept in the preferences; turned off, this program's copies go at once.
void setKeepCopies(bool on);

// --- the documents' side (the document base calls these)
// A change (or the changes gone: saved, undone back to the saved content, not to be kept).
void noteChanged(qelDocument& doc, bool changed);
// The document closes: its copy goes.
void noteClosed(qelDocument& doc);

// --- writing
// Makes the beat that looks for due copies every second.
void start();
// One look: writes the copies that are due (tests call it with a manual clock).
void tick();
// Writes the document's record, then its copy, now; false when it could not (the pupil is told once, with
// the folder and the cause).
bool writeCopy(qelDocument& doc);

// --- at start
struct Found {
  String recordName;  // the record's file name in the folder (where it may be missing, or be no file)
  String copyName;    // the copy's file name
  Integer kind = 0;   // 0 study document, 1 planner
  String file;        // the pupil's file, "" for a document never saved
  String title;       // "" when not known (a record refused)
  String process;
  double time = 0;  // seconds since 1970 (UTC)
  FileStamp seen;   // the pupil's file as the document last read or wrote it
  bool readable = false;
};
// The copies of programs no longer running, oldest first; removes those older than 30 days (with a trace
// line), the records whose copy was never written and the temporaries of writes a kill stopped half way;
// leaves the ones whose copy is not a plain file that reads as not readable. A copy whose record does not
// read, is missing or is no file (a link, a pipe, a folder: never followed, opened or entered) is found by
// itself, as never saved, its program told by its name, its time and age by its own file.
std::vector<Found> lookForCopies();
// The start-up step: offers the copies left by programs no longer running; answers how many documents it
// opened again.
Integer offerCopies();
// A copy as the boxes name it: its document's title, quoted, or "a copy of unsaved work" when none is
// known (never the copy's own file name).
String named(const Found& found);
// The line that names a copy in the offer: title, folder, time of the copy.
String describe(const Found& found);
}  // namespace docRecovery
