#include "foundation/trace.h"

#include <algorithm>
#include <cerrno>

#include "platform/Beep.h"
#include "platform/ListBox.h"
#include "platform/Modal.h"
#include "platform/Opener.h"
#include "platform/StaticText.h"
#include "platform/Strings.h"
#include "platform/TextStream.h"

namespace trace {

void put(const String& text) {
  if (PUTTRACEOFF || !putplace) return;
  putplace->AddRow(text);
  // Keep the newest rows in view; the list shows one row per 20 pixels.
  Integer visible = putplace->Height() / 20;
  putplace->setScrollPosition(std::max<Integer>(0, putplace->RowCount() - visible));
}

void pyt(Integer line, const String& text) {
  // Line 1 is the first status line, and so is any line below it (line - 1 would overflow at the lowest).
  size_t index = line > 1 ? size_t(line) - 1 : 0;
  if (index < caption.size() && caption[index]) caption[index]->setText(text);
}

void saveTrace() {
  if (!putplace) return;
  auto folder = SpecialFolder::ApplicationFolder();
  auto file = folder ? folder->Child("trace.out") : Ref<FolderItem>();
  if (!file) return;
  std::vector<String> rows;
  rows.reserve(size_t(putplace->RowCount()));
  for (Integer i = 0; i < putplace->RowCount(); ++i) rows.push_back(putplace->List(i));
  // The new file replaces the old one only once it is whole.
  auto out = TextOutputStream::Create(file);
  bool saved = false;
  if (out) {
    out->Write(Join(rows, EndOfLine()));
    saved = out->Close();
  }
  if (!saved) {
    // A developer tool: say so in the trace and leave the folder closed.
    Integer code = out ? out->LastErrorCode() : BinaryStream::lastOpenError();
    put("saveTrace: trace.out not written (" + Str(code) + ")");
    beepError();
    return;
  }
  openWithSystem(folder);
}

void clear() {
  if (!putplace) return;
  putplace->DeleteAllRows();
  put("EMPTY!");
}

void beepError() {
  Beep::sound();
}

void beepOK() {}

namespace {
const char* const reasonEN =
    "Possibly caused by access restrictions or because the file is owned by another user.";
const char* const reasonFR =
    "Possiblement causé par des restrictions d'accès ou parce que le fichier appartient à un autre "
    "usager.";

String folderMissing(bool english) {
  return english ? "The folder of the file no longer exists: it may have been moved, renamed or deleted."
                 : "Le dossier du fichier n'existe plus\u00A0: il a pu être déplacé, renommé ou effacé.";
}

// A file refused by its permissions that its owner, the user, made read-only: not another's.
bool ownReadOnly(const Ref<FolderItem>& file, Integer cause) {
  return (cause == EACCES || cause == EPERM) && file && file->IsOwnReadOnly();
}

// A file refused by permissions whose folder the user may not write in: the save makes its new file in that
// folder, so the folder refuses it whatever the file allows.
bool folderRefuses(const Ref<FolderItem>& file, Integer cause) {
  if ((cause != EACCES && cause != EPERM) || !file) return false;
  const Integer folder = file->FolderWriteError();
  return folder == EACCES || folder == EPERM;
}

// Why a write failed, where the system told it: a full disk, a file past the size the disk or the folder
// takes, a file or folder that is gone, a disk or a file of the user's own that is read-only, a folder the
// user may not write in. Other causes, and unknown ones, keep the sentence on access and owners.
String writeFailureReason(const Ref<FolderItem>& file, Integer cause, bool english) {
  if (ownReadOnly(file, cause))
    return english ? "The file is read-only: you can allow changes to it in its properties."
                   : "Le fichier est en lecture seule\u00A0: vous pouvez en permettre la modification dans "
                     "ses propriétés.";
  if (folderRefuses(file, cause))
    return english ? "The folder of the file cannot be written in: you can save the file in another folder."
                   : "Le dossier du fichier est protégé contre l'écriture\u00A0: vous pouvez enregistrer le "
                     "fichier dans un autre dossier.";
  switch (cause) {
    case EROFS:
      return english ? "The disk is read-only: nothing can be written on it."
                     : "Le disque est en lecture seule\u00A0: rien ne peut y être écrit.";
    case ENOSPC:
    case EDQUOT:
      return english ? "The disk is full: there is no room left on it for the file."
                     : "Le disque est plein\u00A0: il n'y reste plus de place pour le fichier.";
    case EFBIG:
      return english ? "The file is too big for this disk or folder."
                     : "Le fichier est trop gros pour ce disque ou ce dossier.";
    case ENOENT:
      if (file && file->FolderIsMissing()) return folderMissing(english);
      return english ? "The file no longer exists: it may have been moved, renamed or deleted."
                     : "Le fichier n'existe plus\u00A0: il a pu être déplacé, renommé ou effacé.";
    default:
      return english ? reasonEN : reasonFR;
  }
}

// The errno a code names when it is one (a number), else 0.
Integer causeOf(const String& code) {
  if (code.empty() || code.size() > 9) return 0;
  Integer n = 0;
  for (char c : code) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
  }
  return n;
}

// The first line with the file's name, an empty line, the reason with its code, the advice.
void showBox(const Ref<FolderItem>& file, bool english, bool writing, const String& reason,
             const String& code) {
  const String name = file ? file->Name() : String();
  String first, advice;
  if (writing) {
    first = english ? "Impossible to write file [" : "Impossible d'écrire dans le fichier [";
    advice = english ? "Please try saving it under another name or location..."
                     : "Veuillez plutôt l'enregistrer sous un autre nom ou à un autre endroit...";
  } else {
    first = english ? "Impossible to read file [" : "Impossible de lire le fichier [";
    advice = english ? "Please choose another file..." : "Veuillez choisir un autre fichier...";
  }
  const String& eol = EndOfLine();
  MsgBox(first + name + "]" + eol + eol + reason + " (" + code + ")" + eol + advice);
}

void showFileError(const Ref<FolderItem>& file, Integer language, const String& code, bool writing,
                   Integer cause = 0) {
  const bool english = language == 0;
  const String shown = code.empty() ? Str(file ? file->LastErrorCode() : Integer(0)) : code;
  const String reason = writing ? writeFailureReason(file, cause != 0 ? cause : causeOf(shown), english)
                                : String(english ? reasonEN : reasonFR);
  showBox(file, english, writing, reason, shown);
}
}  // namespace

String writeRefusalCode(const Ref<FolderItem>& file, Integer cause, const String& otherwise) {
  if (cause == EROFS) return readOnlyDiskCode;
  if (ownReadOnly(file, cause)) return readOnlyFileCode;
  if (folderRefuses(file, cause)) return readOnlyFolderCode;
  return otherwise;
}

void msgWriteError(const Ref<FolderItem>& file, Integer language, const String& code) {
  showFileError(file, language, code, true);
}

void msgWriteError(const Ref<FolderItem>& file, Integer language, const String& code, Integer cause) {
  showFileError(file, language, code, true, cause);
}

void msgReadError(const Ref<FolderItem>& file, Integer language, const String& code) {
  showFileError(file, language, code, false);
}

void msgReadError(const Ref<FolderItem>& file, Integer language, ReadCause cause) {
  const bool english = language == 0;
  const String quoted = "\"" + (file ? file->Name() : String()) + "\"";
  String why;
  switch (cause) {
    case ReadCause::notADocument:
      why = quoted + (english ? " is not a study document or planner."
                              : " n'est ni un document d'étude ni un agenda.");
      break;
    case ReadCause::folder:
      why = quoted + (english ? " is a folder." : " est un dossier.");
      break;
    case ReadCause::missing:
      why = english ? "The file no longer exists." : "Le fichier n'existe plus.";
      break;
    case ReadCause::folderMissing:
      why = folderMissing(english);
      break;
    case ReadCause::damaged:
      why = english
                ? "The file is damaged: it was cut short, or some of its records do not read."
                : "Le fichier est endommagé\u00A0: il a été tronqué, ou certains de ses enregistrements ne "
                  "se lisent pas.";
      break;
    case ReadCause::otherVersion:
      why = quoted + (english ? " was made by another version of the program, whose files this one does not "
                                "read."
                              : " a été fait par une autre version du programme, dont celle-ci ne lit pas "
                                "les fichiers.");
      break;
  }
  showBox(file, english, false, why, readErrorCode);
}

}  // namespace trace
