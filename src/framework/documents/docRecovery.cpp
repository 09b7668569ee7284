#include "framework/documents/docRecovery.h"

#include <algorithm>
#include <cmath>
#include <ctime>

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
#include "platform/Strings.h"
#include "store/ddFile.h"

using generalUtils::MU;

namespace docRecovery {

namespace {
const char* const recordHead = "zib recovery copy 1";
const char* const recordExtension = ".record";
const char* const setAsideFolder = "damaged";
const char* const preferencesName = "recovery.txt";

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

FileStamp stampOf(const String& text) {
  FileStamp s;
  const std::vector<String> parts = Split(text, " ");
  if (parts.size() != 4) return s;
  try {
    s.device = std::stoull(parts[0]);
    s.inode = std::stoull(parts[1]);
    s.size = std::stoll(parts[2]);
    s.modifiedNanoseconds = std::stoll(parts[3]);
    s.known = true;
  } catch (...) {
    s = FileStamp();
  }
  return s;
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

// False when the text is not a record of this program's.
bool parseRecord(const String& text, Found& found) {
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
      haveCopy = !value.empty() && value.find('/') == String::npos && value != "." && value != "..";
    } else if (key == "kind") {
      found.kind = toInteger(Val(value));
      haveKind = found.kind == 0 || found.kind == 1;
    } else if (key == "file") {
      found.file = value;
    } else if (key == "title") {
      found.title = value;
    } else if (key == "process") {
      found.process = value;
    } else if (key == "time") {
      found.time = Val(value);
      haveTime = found.time > 0;
    } else if (key == "seen") {
      found.seen = stampOf(value);
    }
  }
  // A file that is not an absolute path names nothing the program may write.
  if (!found.file.empty() && found.file[0] != '/') return false;
  return haveCopy && haveTime && haveKind;
}

String readWhole(const Ref<FolderItem>& file) {
  Ref<BinaryStream> s = BinaryStream::Open(file);
  if (!s) return String();
  return s->Read(s->Length());
}

void removePair(const Ref<FolderItem>& folder, const String& copyName, const String& recordName) {
  if (!folder) return;
  // The record first: a copy without one is never offered.
  if (Ref<FolderItem> r = folder->Child(recordName)) r->Delete();
  if (Ref<FolderItem> c = folder->Child(copyName)) c->Delete();
}

void setAside(const Ref<FolderItem>& folder, const Found& found) {
  Ref<FolderItem> aside = folder ? folder->Child(setAsideFolder) : nullptr;
  if (!aside) return;
  if (!aside->Exists()) aside->CreateAsFolder();
  for (const String& name : {found.copyName, found.recordName}) {
    if (name.empty()) continue;
    Ref<FolderItem> item = folder->Child(name);
    if (item && item->Exists() && !item->MoveTo(aside->Child(name)))
      trace::put("<docRecovery> could not set aside " + item->AbsolutePath());
  }
  trace::put("<docRecovery> unreadable copy set aside: " + found.copyName);
}

// A copy whose whole store reads back: not cut, not damaged, of this program's kind.
bool copyReads(const Ref<FolderItem>& copy) {
  if (!copy || !copy->IsPlainFile()) return false;
  auto file = make<ddFile>();
  file->countsRecords = true;
  file->linkDirect(copy, String(), ".vyx");
  return file->read() > 1;
}

String timeText(double seconds) {
  const std::time_t t = std::time_t(seconds);
  std::tm local{};
  localtime_r(&t, &local);
  char text[32] = {};
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
  return text;
}

// Opens the copy as its document, bound to its file (or untitled), changed, titled as recovered.
Ref<qelDocument> restore(const Ref<FolderItem>& folder, const Found& found) {
  Ref<FolderItem> copy = folder->Child(found.copyName);
  if (!docManagement::newApplicationDocument) return nullptr;
  Ref<qelDocument> doc = docManagement::newApplicationDocument(0, copy, found.kind);
  if (!doc || doc->errorReadingDoc) return nullptr;
  Ref<FolderItem> file = found.file.empty() ? nullptr : GetFolderItem(found.file);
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
  doc->setChanged(true);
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

Ref<FolderItem> copiesFolder(bool make) {
  Ref<FolderItem> state = SpecialFolder::State();
  if (!state) return nullptr;
  Ref<FolderItem> own = state->Child("zib");
  Ref<FolderItem> copies = own ? own->Child("recovery") : nullptr;
  if (!copies || !make || copies->Exists()) return copies;
  // Only the pupil reads the copies: the folders are made one level at a time, as the state home may be
  // missing too.
  for (Ref<FolderItem> step : {state, own, copies})
    if (!step->Exists() && !step->CreateAsFolder()) return nullptr;
  return copies;
}

void readPreferences() {
  Ref<FolderItem> prefs = generalUtils::myPreferencesFolder();
  Ref<FolderItem> file = prefs ? prefs->Child(preferencesName) : nullptr;
  if (!file || !file->Exists()) return;
  for (const String& line : Split(readWhole(file), "\n")) {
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
  const String text = "keep=" + String(keepCopies ? "1" : "0") + "\nidle=" + Str(idleSeconds) +
                      "\nlongest=" + Str(longestSeconds) + "\npause=" + Str(pauseSeconds) +
                      "\nwait=" + Str(waitSeconds) + "\n";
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
  Ref<FolderItem> folder = copiesFolder(true);
  if (!folder || !doc.depot) {
    trace::put("<docRecovery> no folder for recovery copies");
    doc.changesSinceCopy = Microseconds();  // tried again after the longest delay, not every second
    return false;
  }
  if (doc.recoveryName.empty()) doc.recoveryName = Process::identityForName() + "-" + Str(++serial);
  const String copyName = doc.recoveryName + extensionOf(doc);
  const double began = Microseconds();
  // The store written as a save writes it (temporary file beside it, then renamed), into the copy.
  auto file = make<ddFile>(doc.depot);
  file->countsRecords = true;
  file->linkDirect(folder->Child(copyName), doc.docFileType ? doc.docFileType->Name : String(),
                   extensionOf(doc));
  const bool written =
      file->write() != 0 && BinaryStream::saveWhole(folder->Child(doc.recoveryName + recordExtension),
                                                    recordText(doc, copyName)) == 0;
  if (!written) {
    trace::put("<docRecovery> the copy of " + (doc.f ? doc.f->docName : String()) + " could not be written");
    doc.changesSinceCopy = Microseconds();
    return false;
  }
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
  std::vector<Ref<FolderItem>> items;
  for (Integer i = 1; i <= folder->Count(); ++i) items.push_back(folder->Item(i));
  for (const Ref<FolderItem>& item : items) {
    const String name = item->Name();
    const size_t cut = name.size() > 7 ? name.size() - 7 : String::npos;
    if (cut == String::npos || name.substr(cut) != recordExtension || !item->IsPlainFile()) continue;
    Found f;
    f.recordName = name;
    if (!parseRecord(readWhole(item), f)) {
      f.copyName.clear();
      for (const String& ext : {String(".vyx"), String(".agda")})
        if (Ref<FolderItem> c = folder->Child(name.substr(0, cut) + ext); c && c->Exists())
          f.copyName = c->Name();
      f.title = name.substr(0, cut);
      found.push_back(f);
      continue;
    }
    if (Process::isRunning(f.process)) continue;
    if (now - f.time > oldestDays * 86400) {
      trace::put("<docRecovery> recovery copy older than 30 days removed: " + f.copyName + " (" + f.title +
                 ")");
      removePair(folder, f.copyName, f.recordName);
      continue;
    }
    f.readable = copyReads(folder->Child(f.copyName));
    found.push_back(f);
  }
  std::stable_sort(found.begin(), found.end(),
                   [](const Found& a, const Found& b) { return a.time < b.time; });
  return found;
}

String describe(const Found& f) {
  String folder = MU("recoveryNeverSaved");
  if (!f.file.empty()) {
    const size_t slash = f.file.rfind('/');
    folder = slash == 0 ? String("/") : f.file.substr(0, slash);
  }
  return "\"" + f.title + "\" \xE2\x80\x94 " + folder + " \xE2\x80\x94 " + MU("recoveryCopyOf") +
         timeText(f.time);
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
      damaged += "\"" + f.title + "\"" + MU("recoveryUnreadable") + "\n";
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
