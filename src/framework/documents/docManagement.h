#pragma once
// The registry of open documents: every open document in the order of registration, the creation and
// opening of documents by kind (-1 decide from the file, 0 study document, 1 planner), the numbers of
// untitled documents, the recent files ("recents.txt") and the planner saved last ("lastAgenda.txt") in
// the preferences folder, the start-up and quitting marks, and the page export and copy commands.
//
// Two files are the same document when their absolute paths are equal byte for byte: Linux file systems
// tell case apart, so two paths that differ only in case are two files.

#include <functional>
#include <vector>

#include "platform/FileType.h"
#include "platform/FolderItem.h"

class qelDocument;
class qelFile;
class qelView;
class uiEvent;

namespace docManagement {
// The open documents, in the order they were registered; entry i is item i of the Window menu.
inline std::vector<Ref<qelDocument>> documentList;
// The last number handed to an untitled document.
inline Integer nextNumber = 0;
// The pending file: asked for while start-up ran, or just chosen in the open dialog.
inline Ref<FolderItem> selectedFolderItem;
// The recent files, oldest first.
inline std::vector<Ref<FolderItem>> recentList;
// True while the start-up sequence runs.
inline bool duringInitialisation = false;
// The running version, (major × 100 + minor) × 100 + revision, that a document's stamp is compared with; 0
// until the start-up sets it (its update check knows it as globVersionUp::appVersionBigInt).
inline Integer appVersionBigInt = 0;
// An open or new-document request arrived during start-up.
inline bool wantsANewDocument = false;
// Set when the user quits; cleared by the save question's Cancel.
inline bool duringApplicationQuitting = false;
// The interface picture library's file, kept by the shell.
inline Ref<qelFile> appLibraryFile;

// The application shell's maker of documents: (untitled number, file or nil, kind) gives the document, or
// nil when the user cancelled or the kind cannot be made. Installed by the shell at start-up.
using DocumentMaker = std::function<Ref<qelDocument>(Integer, const Ref<FolderItem>&, Integer)>;
inline DocumentMaker newApplicationDocument;

// --- creating and opening
void documentNew(Integer kind);
// A new untitled document of the kind, registered; nil when cancelled (its number is used up all the same).
Ref<qelDocument> docGetNew(Integer kind);
// Opens the file, else the pending file, else the one chosen in the open dialog. A file already open asks
// whether to go back to its saved version.
void documentOpen(const Ref<FolderItem>& file, Integer kind);
// The open dialog of the kind's file type (0 or 1).
void documentOpenSelectFile(Integer kind);
// The document of an opened file, registered and added to the recent files; nil when the file cannot be
// read (the read error box says why: missing or its folder gone, a folder, not a document, else access) or
// its loading was refused.
Ref<qelDocument> docGetOpen(const Ref<FolderItem>& file, Integer kind);

// --- the list
// A document already listed (the same object, or one of the same file) is not registered again.
void documentRegister(const Ref<qelDocument>& doc);
// Nothing when the document is not registered.
void documentUnregister(const qelDocument* doc);
// The open document of that file, or nil.
Ref<qelDocument> documentIsRegistered(const Ref<FolderItem>& file);
// The index of the document (or of the one holding its file), or -1.
Integer documentListIndexOf(const qelDocument* doc);
// After a save as: the recent files and the Window menu follow the new file.
void documentChangeName(const Ref<qelDocument>& doc);
// The next untitled number; the first of a run is 1.
Integer untitledNumber();

// --- helpers
// The name followed by the type's extensions, whether or not it already ends with them.
String withExtension(const String& name, const Ref<FileType>& type);
// An open dialog for any file, starting in the start item's folder (the start item itself when it is a
// folder), else the folder of the path, else the desktop. Nil when cancelled.
Ref<FolderItem> selectAnyFile(const Ref<FolderItem>& startItem, const String& startPath,
                              const String& filter);
// (major × 100 + minor) × 100 + revision; a result beyond the Integer range saturates.
Integer calcVersion2Integer(Integer major, Integer minor, Integer revision);
// The same from "major.minor.revision": missing parts and parts that do not start with a number count 0,
// parts after the third are ignored.
Integer calcVersion2Integer(const String& version);

// --- recent files and the last planner (docManagement_recents.cpp)
// Reads "recents.txt" into recentList and builds the Open Recent items.
void docRecentInit();
// Appends the file unless its path is listed already.
void docRecentRegister(const Ref<FolderItem>& file);
// Opens the file, or says that it is gone. Always true.
bool docRecentOpen(const Ref<FolderItem>& file);
// Writes the last 10 existing files to "recents.txt", oldest first; nothing to write leaves it as it was.
void docRecentSave();
// Records the planner in "lastAgenda.txt", only when its save succeeded.
void trackAgendaSave(const Ref<FolderItem>& file, bool saved);
// The planner named in "lastAgenda.txt", when it still exists and is a planner; else nil.
Ref<FolderItem> trackAgendaLoad();

// --- export and copy of a page (docManagement_export.cpp); each answers true
bool ExportIntoFilePNG(const Ref<uiEvent>& ev, const Ref<qelView>& view, bool withProgress);
bool ExportIntoFileTXT(const Ref<uiEvent>& ev, const Ref<qelView>& view, bool withProgress);
// The page as a UTF-8 web page file.
bool ExportIntoFileHTML(const Ref<uiEvent>& ev, const Ref<qelView>& view, bool withProgress);
bool EditCopySpecialImage(const Ref<uiEvent>& ev, const Ref<qelView>& view);
bool EditCopySpecialText(const Ref<uiEvent>& ev, const Ref<qelView>& view);
// The line that ends the footer of every printed page.
String theSoftwarePrintSignature();
}  // namespace docManagement
