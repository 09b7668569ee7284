#include "framework/documents/docRecovery.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>
#include <optional>
#include <set>

#include "foundation/dialogUtils.h"
#include "foundation/generalUtils.h"
#include "foundation/trace.h"
#include "framework/documents/docManagement.h"
#include "framework/documents/qelDocument.h"
#include "framework/documents/qelFile.h"
#include "framework/documents/winFactory.h"
#include "platform/BinaryStream.h"
#include "platform/Clock.h"
#include "platform/Process.h"
#include "platform/StaleTemporaries.h"
#include "platform/Strings.h"
#include "store/ddFile.h"

using generalUtils::MU;

namespace docRecovery {

namespace {
const char* const recordHead = "zib recovery copy 1";
const char* const recordExtension = ".record";
const char* const setAsideFolder = "damaged";
const char* const preferencesName = "recovery.txt";
const char* const copyExtensions[] = {".vyx", ".agda"};
// No record of this program's holds longer values: a path the system takes, a file's name, an identity.
constexpr size_t mostPathBytes = 4096;
constexpr size_t mostTitleBytes = 1024;
constexpr size_t mostProcessBytes = 256;
// The end of the year 9999: a later time is no time of a copy (and no clock converts it).
constexpr int64_t latestTime = 253402300799;

// A number of its own for each document this program copies.
Integer serial = 0;
// The clock at the newest change of any document: the pupil is typing while it is recent.
double lastChangeAnywhere = -1;

double secondsNow() {
  return double(std::time(nullptr));
}

// A value on one line: "%", CR and LF are written as %25, %0D and %0A.
String escaped(const String& text) {
  String out;
  for (char c : text) {
    if (c == '%')
      out += "%25";
    else if (c == '\n')
      out += "%0A";
    else if (c == '\r')
      out += "%0D";
    else
      out += c;
  }
  return out;
}

String unescaped(const String& text) {
  String out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      const String code = text.substr(i + 1, 2);
      if (code == "25" || code == "0A" || code == "0D") {
        out += code == "25" ? '%' : code == "0A" ? '\n' : '\r';
        i += 2;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

String extensionOf(const qelDocument& doc) {
  const String ext = doc.docFileType ? doc.docFileType->Extensions : String();
  const size_t cut = ext.find(';');
  return cut == String::npos ? ext : ext.substr(0, cut);
}

String stampText(const FileStamp& s) {
  if (!s.known) return String();
  return std::to_string(s.device) + " " + std::to_string(s.inode) + " " + std::to_string(s.size) + " " +
         std::to_string(s.modifiedNanoseconds);
}

// A whole number written in full, in range for its type.
template <class Number>
bool wholeNumber(const String& text, Number& value) {
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  return !text.empty() && error == std::errc() && at == end;
}

FileStamp stampOf(const String& text) {
  FileStamp s;
  const std::vector<String> parts = Split(text, " ");
  if (parts.size() != 4) return s;
  s.known = wholeNumber(parts[0], s.device) && wholeNumber(parts[1], s.inode) &&
            wholeNumber(parts[2], s.size) && wholeNumber(parts[3], s.modifiedNanoseconds) && s.size >= 0;
  if (!s.known) s = FileStamp();
  return s;
}

// An absolute path as this program writes one: no empty, "." or ".." step, no NUL.
bool plainAbsolutePath(const String& path) {
  if (path.empty() || path[0] != '/' || path.size() > mostPathBytes || path.find('\0') != String::npos)
    return false;
  if (path == "/") return true;
  size_t from = 1;
  while (from <= path.size()) {
    size_t slash = path.find('/', from);
    if (slash == String::npos) slash = path.size();
    const std::string_view step(path.data() + from, slash - from);
    if (step.empty() || step == "." || step == "..") return false;
    from = slash + 1;
  }
  return true;
}

bool endsWith(const String& text, const String& end) {
  return text.size() > end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

String recordText(const qelDocument& doc, const String& copyName) {
  const Ref<FolderItem> file = doc.f ? doc.f->vf : nullptr;
  String t = String(recordHead) + "\n";
  t += "copy=" + escaped(copyName) + "\n";
  t += "kind=" + Str(doc.docType) + "\n";
  t += "file=" + escaped(file ? file->AbsolutePath() : String()) + "\n";
  t += "title=" + escaped(doc.f ? doc.f->docName : String()) + "\n";
  t += "process=" + escaped(Process::identity()) + "\n";
  t += "time=" + std::to_string(int64_t(secondsNow())) + "\n";
  t += "seen=" + (file ? stampText(file->SeenStamp()) : String()) + "\n";
  return t;
}

// False when the text is not a record of this program's: its first line, a copy of the record's own name
// (so that no two records name one copy), a known kind, a time, and every value within what this program
// writes.
bool parseRecord(const String& text, const String& base, Found& found) {
  const std::vector<String> lines = Split(text, "\n");
  if (lines.empty() || lines[0] != recordHead) return false;
  bool haveCopy = false, haveTime = false, haveKind = false;
  for (size_t i = 1; i < lines.size(); ++i) {
    const size_t eq = lines[i].find('=');
    if (eq == String::npos) continue;
    const String key = lines[i].substr(0, eq);
    const String value = unescaped(lines[i].substr(eq + 1));
    if (key == "copy") {
      found.copyName = value;
      haveCopy = value == base + copyExtensions[0] || value == base + copyExtensions[1];
    } else if (key == "kind") {
      haveKind = value == "0" || value == "1";
      found.kind = value == "1" ? 1 : 0;
    } else if (key == "file") {
      // A file that is not an absolute path names nothing the program may write.
      if (!value.empty() && !plainAbsolutePath(value)) return false;
      found.file = value;
    } else if (key == "title") {
      if (value.size() > mostTitleBytes) return false;
      found.title = value;
    } else if (key == "process") {
      if (value.size() > mostProcessBytes) return false;
      found.process = value;
    } else if (key == "time") {
      int64_t seconds = 0;
      haveTime = value.size() <= 12 && wholeNumber(value, seconds) && seconds > 0 && seconds <= latestTime;
      found.time = haveTime ? double(seconds) : 0;
    } else if (key == "seen") {
      found.seen = stampOf(value);
    }
  }
  return haveCopy && haveTime && haveKind;
}

// The preferences, read to the bound of a record: a few short lines.
String readPreferencesText(const Ref<FolderItem>& file) {
  Ref<BinaryStream> s = BinaryStream::OpenHead(file, mostRecordBytes);
  return s ? s->bytes() : String();
}

// A record read at most to its bound, never through a link; "" for one that is longer (no record of this
// program's is).
String readRecord(const Ref<FolderItem>& file) {
  if (!file->IsPlainFileHere()) return String();
  Ref<BinaryStream> s = BinaryStream::OpenHead(file, mostRecordBytes + 1);
  if (!s || s->Length() > mostRecordBytes) return String();
  return s->bytes();
}

// The record, or whatever lies in its place: a link or a pipe goes itself, never followed or opened; a folder
// only when it is empty, for one that holds anything is someone's.
void removeRecord(const Ref<FolderItem>& record) {
  if (!record->Delete() && record->LastErrorCode() != ENOENT)
    trace::put("<docRecovery> left in the place of a record, not removed: " + record->AbsolutePath());
}

void removePair(const Ref<FolderItem>& folder, const String& copyName, const String& recordName) {
  if (!folder) return;
  // The copy first: a record left without its copy is removed by the next start.
  if (Ref<FolderItem> c = folder->Child(copyName)) c->Delete();
  if (Ref<FolderItem> r = folder->Child(recordName)) removeRecord(r);
}

void setAside(const Ref<FolderItem>& folder, const Found& found) {
  Ref<FolderItem> aside = folder ? folder->Child(setAsideFolder) : nullptr;
  if (!aside) return;
  // Only a folder of its own: a link there would take the copies out of the state folder.
  if (aside->IsLink() || (aside->Exists() && !aside->IsFolder())) {
    trace::put("<docRecovery> not a folder, removed: " + aside->AbsolutePath());
    aside->Delete();
  }
  if (!aside->IsFolder() && !aside->CreateAsFolder(true)) {
    trace::put("<docRecovery> no folder to set aside an unreadable copy: " + found.copyName);
    return;
  }
  for (const String& name : {found.copyName, found.recordName}) {
    if (name.empty()) continue;
    Ref<FolderItem> item = folder->Child(name);
    if (!item) continue;
    // Something in the record's place that is no file is no record to keep: it goes as at a restore.
    if (name == found.recordName && !item->IsPlainFileHere()) {
      removeRecord(item);
      continue;
    }
    if (item->Exists() && !item->MoveTo(aside->Child(name)))
      trace::put("<docRecovery> could not set aside " + item->AbsolutePath());
  }
  trace::put("<docRecovery> unreadable copy set aside: " + found.copyName);
}

// A copy whose whole store reads back: not cut, not damaged, of this program's kind.
bool copyReads(const Ref<FolderItem>& copy) {
  if (!copy || !copy->IsPlainFileHere()) return false;
  std::vector<String> names;
  if (ddFile::readNames(copy, names) != ddFile::Head::names) return false;
  auto file = make<ddFile>();
  file->countsRecords = true;
  file->linkDirect(copy, String(), ".vyx");
  return file->read() > 1;
}

// Whether the program a copy's name names still runs: each copy is named after its program
// (Process::identityForName), then "-" and a number of its own.
bool namedAfterRunningProgram(const String& base) {
  const size_t dash = base.rfind('-');
  if (dash == String::npos || dash + 1 == base.size() ||
      base.find_first_not_of("0123456789", dash + 1) != String::npos)
    return false;
  return Process::isRunningNamed(base.substr(0, dash));
}

// A copy whose record tells nothing to trust (refused, missing, or something else than a file in its place,
// never looked into): the copy alone is looked at. Left to its program while that runs; else work never
// saved, of the kind its extension tells, from the time of its own file, and removed with whatever lies in
// the record's place once older than 30 days by that time (oldLine names that case). Nothing when it is
// left or removed; its readable is for the caller to tell.
std::optional<Found> copyByItself(const Ref<FolderItem>& folder, const String& copyName, double now,
                                  const String& oldLine) {
  const String base = copyName.substr(0, copyName.rfind('.'));
  if (namedAfterRunningProgram(base)) return std::nullopt;
  Found f;
  f.recordName = base + recordExtension;
  f.copyName = copyName;
  f.kind = endsWith(copyName, copyExtensions[1]) ? 1 : 0;
  Ref<FolderItem> copy = folder->Child(copyName);
  const double seconds = double(copy->ModifiedNanosecondsHere()) / 1e9;
  if (copy->IsPlainFileHere() && now - seconds > oldestDays * 86400) {
    trace::put(oldLine + copyName);
    removePair(folder, f.copyName, f.recordName);
    return std::nullopt;
  }
  if (seconds > 0 && seconds <= double(latestTime)) f.time = std::floor(seconds);
  return f;
}

String timeText(double seconds) {
  if (!(seconds >= 0 && seconds <= double(latestTime))) return String();
  const std::time_t t = std::time_t(seconds);
  std::tm local{};
  localtime_r(&t, &local);
  char text[32] = {};
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
  return text;
}

// Why copies cannot be kept, after the folder's name.
String causeText(Integer error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
      return MU("recoveryCauseFull");
    case EROFS:
      return MU("recoveryCauseReadOnly");
    case EACCES:
    case EPERM:
      return MU("recoveryCauseDenied");
    case ENOENT:
    case ENOTDIR:
    case EEXIST:
      return MU("recoveryCauseNoFolder");
    case EFBIG:
      return MU("recoveryCauseTooBig");
    case EIO:
      return MU("recoveryCauseFailing");
    default:
      return MU("recoveryCauseOther") + Str(error) + ").";
  }
}

// Copies that cannot be kept: the pupil is told once while the program runs, then the program goes on
// trying with a trace line only.
void cannotKeep(const Ref<FolderItem>& folder, Integer error) {
  const String where = folder ? folder->AbsolutePath() : String();
  trace::put("<docRecovery> recovery copies cannot be kept in " + where + " (error " + Str(error) + ")");
  if (toldCannotKeep) return;
  toldCannotKeep = true;
  dialogUtils::queryDialog(MU("recoveryCannotKeep"),
                           where + causeText(error) + " " + MU("recoveryKeepTrying"), String(), String(),
                           String());
}

// A copy or its record that could not be written: tried again after the longest delay, not every second.
// The retry is set before the pupil is told, so that no look of the clock while the box is up tries again.
bool copyFailed(qelDocument& doc, const Ref<FolderItem>& folder, Integer error) {
  trace::put("<docRecovery> the copy of " + (doc.f ? doc.f->docName : String()) + " could not be written");
  doc.changesSinceCopy = Microseconds();
  cannotKeep(folder, error);
  return false;
}

// Opens the copy as its document, bound to its file (or untitled), changed, titled as recovered.
Ref<qelDocument> restore(const Ref<FolderItem>& folder, const Found& found) {
  Ref<FolderItem> copy = folder->Child(found.copyName);
  if (!docManagement::newApplicationDocument) return nullptr;
  Ref<qelDocument> doc = docManagement::newApplicationDocument(0, copy, found.kind);
  if (!doc || doc->errorReadingDoc) return nullptr;
  Ref<FolderItem> file = found.file.empty() ? nullptr : GetFolderItem(found.file);
  // A folder, a device or a pipe there now is no document's file: the copy comes back untitled.
  if (file && file->Exists() && !file->IsPlainFile()) file = nullptr;
  // Two programs that had one file open leave two copies of it: the second comes back untitled, so that
  // no window writes the file another one holds.
  if (file && docManagement::documentIsRegistered(file)) file = nullptr;
  auto bound = file ? make<qelFile>(doc->docFileType) : nullptr;
  if (bound && bound->open(file, doc->depot)) {
    // The changed-on-disk question at the next save compares with the file as the lost program saw it.
    bound->vf->setSeenStamp(found.seen);
    doc->f = bound;
  } else {
    doc->convertToTemplate(docManagement::untitledNumber(), false);
  }
  docManagement::documentRegister(doc);
  // What the copy holds is in no file yet, and no undo leads back to the file.
  doc->markChangedWithoutStep();
  doc->recoveredFromCopy = true;
  if (Ref<qelDocWindow> w = doc->theWindow())
    winFactory::updateTitle(w, doc->f->docName + MU("recoveredTitle"));
  // The copy is this program's now: written again under its names, the old pair goes. Copies switched
  // off, or one that cannot be written, leave the old pair as the document's own, so that it still holds
  // the work until a save or a close removes it.
  if (keepCopies && writeCopy(*doc)) {
    removePair(folder, found.copyName, found.recordName);
  } else {
    doc->recoveryName = found.recordName.substr(0, found.recordName.size() - String(recordExtension).size());
  }
  return doc;
}
}  // namespace

Ref<FolderItem> copiesFolder(bool make, Integer* error) {
  const auto fail = [&](Integer e) -> Ref<FolderItem> {
    if (error) *error = e ? e : EIO;
    return nullptr;
  };
  Ref<FolderItem> state = SpecialFolder::State();
  Ref<FolderItem> own = state ? state->Child("zib") : nullptr;
  Ref<FolderItem> copies = own ? own->Child("recovery") : nullptr;
  if (!copies) return fail(ENOENT);
  if (!make) return copies;
  // Every missing folder of the path, from the top: a fresh account has no ~/.local either. Made only the
  // pupil's to open, as the state home's folders are.
  std::vector<Ref<FolderItem>> missing;
  for (Ref<FolderItem> step = copies; step && !step->Exists(); step = step->Parent()) missing.push_back(step);
  for (auto step = missing.rbegin(); step != missing.rend(); ++step)
    if (!(*step)->CreateAsFolder(true) && !(*step)->IsFolder()) return fail((*step)->LastErrorCode());
  if (!copies->IsFolder()) return fail(ENOTDIR);
  // The program's own folders, made open to others by an earlier version, are closed to them.
  for (const Ref<FolderItem>& step : {own, copies})
    if (!step->IsLink()) step->KeepToOwner();
  return copies;
}

void readPreferences() {
  Ref<FolderItem> prefs = generalUtils::myPreferencesFolder();
  Ref<FolderItem> file = prefs ? prefs->Child(preferencesName) : nullptr;
  if (!file || !file->Exists()) return;
  for (const String& line : Split(readPreferencesText(file), "\n")) {
    const size_t eq = line.find('=');
    if (eq == String::npos) continue;
    const String key = Trim(line.substr(0, eq));
    const String value = Trim(line.substr(eq + 1));
    const double seconds = Val(value);
    // A delay that makes no sense keeps its default.
    if (sameText(key, "keep"))
      keepCopies = toInteger(Val(value)) != 0;
    else if (seconds > 0 && seconds < 1e7) {
      if (sameText(key, "idle"))
        idleSeconds = seconds;
      else if (sameText(key, "longest"))
        longestSeconds = seconds;
      else if (sameText(key, "pause"))
        pauseSeconds = seconds;
      else if (sameText(key, "wait"))
        waitSeconds = seconds;
    }
  }
}

bool writePreferences() {
  Ref<FolderItem> prefs = generalUtils::myPreferencesFolder();
  Ref<FolderItem> file = prefs ? prefs->Child(preferencesName) : nullptr;
  if (!file) return false;
  String text = "keep=" + String(keepCopies ? "1" : "0") + "\n";
  const auto keep = [&](const char* key, double value, double byDefault) {
    if (value != byDefault) text += String(key) + "=" + Str(value) + "\n";
  };
  keep("idle", idleSeconds, defaultIdleSeconds);
  keep("longest", longestSeconds, defaultLongestSeconds);
  keep("pause", pauseSeconds, defaultPauseSeconds);
  keep("wait", waitSeconds, defaultWaitSeconds);
  return BinaryStream::saveWhole(file, text) == 0;
}

void setKeepCopies(bool on) {
  keepCopies = on;
  if (!on)
    for (const Ref<qelDocument>& doc : docManagement::documentList)
      if (doc) noteClosed(*doc);
  if (!writePreferences()) trace::put("<docRecovery> preferences not written");
}

void noteChanged(qelDocument& doc, bool changed) {
  if (!changed) {
    noteClosed(doc);
    if (doc.recoveredFromCopy) {
      doc.recoveredFromCopy = false;
      if (Ref<qelDocWindow> w = doc.theWindow(); w && doc.f) winFactory::updateTitle(w, doc.f->docName);
    }
    return;
  }
  const double now = Microseconds();
  if (doc.changesSinceCopy < 0) doc.changesSinceCopy = now;
  doc.lastChangeAt = now;
  lastChangeAnywhere = now;
}

void noteClosed(qelDocument& doc) {
  doc.changesSinceCopy = -1;
  if (doc.recoveryName.empty()) return;
  removePair(copiesFolder(false), doc.recoveryName + extensionOf(doc), doc.recoveryName + recordExtension);
  doc.recoveryName.clear();
}

void start() {
  if (beat) return;
  beat = make<Timer>();
  beat->Action = [] { tick(); };
  beat->setPeriod(1000);
  beat->setMode(Timer::ModeMultiple);
}

void tick() {
  if (!keepCopies || docManagement::duringInitialisation || docManagement::duringApplicationQuitting) return;
  const double now = Microseconds();
  const bool typing = lastChangeAnywhere >= 0 && now - lastChangeAnywhere < pauseSeconds * 1e6;
  for (const Ref<qelDocument>& doc : std::vector(docManagement::documentList)) {
    if (!doc || !doc->hasChanged || doc->changesSinceCopy < 0 || doc->docType > 1 || !doc->depot) continue;
    const double due =
        std::min(doc->lastChangeAt + idleSeconds * 1e6, doc->changesSinceCopy + longestSeconds * 1e6);
    if (now < due) continue;
    // Changes that go on are copied in a pause of the typing, or once the pause is too long in coming.
    if (typing && now < due + waitSeconds * 1e6) continue;
    writeCopy(*doc);
  }
}

bool writeCopy(qelDocument& doc) {
  if (!doc.depot) return false;
  Integer error = 0;
  Ref<FolderItem> folder = copiesFolder(true, &error);
  if (!folder) return copyFailed(doc, copiesFolder(false), error);
  if (doc.recoveryName.empty()) doc.recoveryName = Process::identityForName() + "-" + Str(++serial);
  const String copyName = doc.recoveryName + extensionOf(doc);
  const double began = Microseconds();
  Ref<FolderItem> record = folder->Child(doc.recoveryName + recordExtension);
  Ref<FolderItem> copy = folder->Child(copyName);
  // The record goes first, so that a copy never lies without one: a kill between the two leaves the new
  // record beside the copy before (at most a delay older) or, at the first copy, beside none, which the next
  // start removes.
  error = BinaryStream::saveWhole(record, recordText(doc, copyName));
  if (error == 0) {
    record->KeepToOwner();
    // The store written as a save writes it (temporary file beside it, then renamed), into the copy. Its
    // failures are the copies' own, told by the recovery box: the pupil saved nothing.
    auto file = make<ddFile>(doc.depot);
    file->countsRecords = true;
    file->binfile->quiet = true;
    file->linkDirect(copy, doc.docFileType ? doc.docFileType->Name : String(), extensionOf(doc));
    if (file->write() != 0) {
      copy->KeepToOwner();
    } else {
      error = file->binfile->lastError() ? file->binfile->lastError() : EIO;
      // A record that names no copy yet goes again.
      if (!copy->IsPlainFileHere()) record->Delete();
    }
  }
  if (error != 0) return copyFailed(doc, folder, error);
  doc.changesSinceCopy = -1;
  trace::put("<docRecovery> copy of " + (doc.f ? doc.f->docName : String()) + " written in " +
             Str(std::round((Microseconds() - began) / 1000.0)) + " ms");
  return true;
}

std::vector<Found> lookForCopies() {
  std::vector<Found> found;
  Ref<FolderItem> folder = copiesFolder(false);
  if (!folder || !folder->IsFolder()) return found;
  const double now = secondsNow();
  // The temporaries of writes that a kill stopped half way; one whose write still runs is locked and stays.
  removeStaleTemporariesIn(folder->AbsolutePath(), std::chrono::system_clock::now());
  std::set<String> names, plainRecords;
  std::vector<Ref<FolderItem>> records;
  for (Integer i = 1; i <= folder->Count(); ++i) {
    Ref<FolderItem> item = folder->Item(i);
    if (!item) continue;
    names.insert(item->Name());
    // Only plain files are read, never through a link.
    if (endsWith(item->Name(), recordExtension) && item->IsPlainFileHere()) {
      records.push_back(item);
      plainRecords.insert(item->Name());
    }
  }
  // A record beside a copy of its own name may hold work; one beside none holds nothing to offer, and is
  // only looked at to be removed once its program is gone. Each kind is read up to its bound, the newest
  // first; the rest waits for a later start.
  std::vector<Ref<FolderItem>> withCopy, withoutCopy;
  for (const Ref<FolderItem>& r : records) {
    const String base = r->Name().substr(0, r->Name().size() - String(recordExtension).size());
    const bool copied = names.count(base + copyExtensions[0]) || names.count(base + copyExtensions[1]);
    (copied ? withCopy : withoutCopy).push_back(r);
  }
  const auto newest = [](std::vector<Ref<FolderItem>>& list, size_t most) {
    if (list.size() <= most) return;
    std::vector<std::pair<int64_t, Ref<FolderItem>>> byTime;
    for (const Ref<FolderItem>& r : list) byTime.emplace_back(r->ModifiedNanosecondsHere(), r);
    std::stable_sort(byTime.begin(), byTime.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    trace::put("<docRecovery> records left for a later start: " + Str(Integer(list.size() - most)));
    list.clear();
    for (size_t i = 0; i < most; ++i) list.push_back(byTime[i].second);
  };
  newest(withCopy, mostRecords);
  newest(withoutCopy, mostRecordsWithoutCopies);
  for (const Ref<FolderItem>& item : withoutCopy) {
    const String name = item->Name();
    Found f;
    const bool read =
        parseRecord(readRecord(item), name.substr(0, name.size() - String(recordExtension).size()), f);
    const double seconds = double(item->ModifiedNanosecondsHere()) / 1e9;
    if (read ? !Process::isRunning(f.process) : now - seconds > oldestDays * 86400) {
      // Written before its copy, which a kill stopped: there was never a copy to offer.
      trace::put("<docRecovery> record without its copy removed: " + name);
      item->Delete();
    }
  }
  const auto offer = [&](Found f) {
    f.readable = copyReads(folder->Child(f.copyName));
    found.push_back(f);
  };
  for (const Ref<FolderItem>& item : withCopy) {
    const String name = item->Name();
    const String base = name.substr(0, name.size() - String(recordExtension).size());
    Found f;
    f.recordName = name;
    if (!parseRecord(readRecord(item), base, f)) {
      // Nothing of a record refused is trusted, not even the file it names: the copy of its own name may
      // still hold the work.
      String copyName;
      for (const char* ext : copyExtensions)
        if (names.count(base + ext)) copyName = base + ext;
      if (std::optional<Found> alone =
              copyByItself(folder, copyName, now,
                           "<docRecovery> recovery copy older than 30 days removed, its record refused: "))
        offer(*alone);
      continue;
    }
    if (Process::isRunning(f.process)) continue;
    if (now - f.time > oldestDays * 86400) {
      trace::put("<docRecovery> recovery copy older than 30 days removed: " + f.copyName + " (" + f.title +
                 ")");
      removePair(folder, f.copyName, f.recordName);
      continue;
    }
    if (!names.count(f.copyName)) {
      trace::put("<docRecovery> record without its copy removed: " + name);
      item->Delete();
      continue;
    }
    offer(f);
  }
  // Copies whose record is missing (a kill or an earlier version, or a hand) or is no file (a link, a pipe, a
  // folder) go the way of those whose record is refused; their old ones are removed whatever their number,
  // the newest of the others read up to the bound.
  std::vector<Found> alone;
  for (const String& name : names) {
    const bool copy = endsWith(name, copyExtensions[0]) || endsWith(name, copyExtensions[1]);
    if (!copy || plainRecords.count(name.substr(0, name.rfind('.')) + recordExtension) ||
        !folder->Child(name)->IsPlainFileHere())
      continue;
    if (std::optional<Found> f = copyByItself(
            folder, name, now, "<docRecovery> recovery copy without a record older than 30 days removed: "))
      alone.push_back(*f);
  }
  std::stable_sort(alone.begin(), alone.end(),
                   [](const Found& a, const Found& b) { return a.time > b.time; });
  if (alone.size() > mostRecords) {
    trace::put("<docRecovery> copies without records left for a later start: " +
               Str(Integer(alone.size() - mostRecords)));
    alone.resize(mostRecords);
  }
  for (const Found& f : alone) offer(f);
  std::stable_sort(found.begin(), found.end(),
                   [](const Found& a, const Found& b) { return a.time < b.time; });
  return found;
}

String named(const Found& f) {
  return f.title.empty() ? MU("recoveryUnsavedWork") : "\"" + f.title + "\"";
}

String describe(const Found& f) {
  String folder = MU("recoveryNeverSaved");
  if (!f.file.empty()) {
    const size_t slash = f.file.rfind('/');
    folder = slash == 0 ? String("/") : f.file.substr(0, slash);
  }
  return named(f) + " \xE2\x80\x94 " + folder + " \xE2\x80\x94 " + MU("recoveryCopyOf") + timeText(f.time);
}

Integer offerCopies() {
  const std::vector<Found> found = lookForCopies();
  if (found.empty()) return 0;
  Ref<FolderItem> folder = copiesFolder(false);
  String lines, damaged;
  std::vector<Found> offered;
  for (const Found& f : found) {
    if (f.readable) {
      offered.push_back(f);
      lines += describe(f) + "\n";
    } else {
      damaged += named(f) + MU("recoveryUnreadable") + "\n";
    }
  }
  // Copies that do not read are never offered again: set aside, kept for whoever wants to look.
  for (const Found& f : found)
    if (!f.readable) setAside(folder, f);
  if (offered.empty()) {
    dialogUtils::queryDialog(MU("recoveryDamaged"), damaged, String(), String(), String());
    return 0;
  }
  const Integer answer = dialogUtils::queryDialog(MU("recoveryAsk"), lines + damaged, MU("bRestore"),
                                                  MU("bLater"), MU("bDiscard"));
  if (answer == 0) {
    trace::put("<docRecovery> recovery copies kept for later: " + Str(Integer(offered.size())));
    return 0;
  }
  Integer opened = 0;
  for (const Found& f : offered) {
    if (answer == 2) {
      removePair(folder, f.copyName, f.recordName);
      continue;
    }
    if (restore(folder, f)) {
      ++opened;
    } else {
      // Read whole a moment ago, refused now: it is set aside like a damaged one.
      setAside(folder, f);
    }
  }
  trace::put("<docRecovery> recovery copies " + String(answer == 2 ? "discarded: " : "restored: ") +
             Str(answer == 2 ? Integer(offered.size()) : opened));
  return opened;
}

}  // namespace docRecovery
