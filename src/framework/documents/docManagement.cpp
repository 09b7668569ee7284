#include "framework/documents/docManagement.h"

#include <limits>

#include "foundation/dialogUtils.h"
#include "foundation/generalUtils.h"
#include "foundation/trace.h"
#include "framework/documents/documentPreferredType.h"
#include "framework/documents/menuManagement.h"
#include "framework/documents/qelDocument.h"
#include "platform/Dictionary.h"
#include "platform/Modal.h"
#include "platform/Strings.h"
#include "platform/Wait.h"

namespace docManagement {

namespace {
// The document's file item; nil for an untitled document.
Ref<FolderItem> fileOf(const qelDocument* doc) {
  return doc && doc->f ? doc->f->vf : nullptr;
}

bool sameFile(const Ref<FolderItem>& a, const Ref<FolderItem>& b) {
  return a && b && a->equals(*b);
}

String pathText(const Ref<FolderItem>& file) {
  return file ? file->AbsolutePath() : String("nil");
}

// The text of a message that the tables may not hold yet: the table's when it has one, else our own.
String ownMessage(const String& key, const String& english, const String& french) {
  const Integer language = generalUtils::theApplicationLanguage;
  if (generalUtils::dict2dictLang) {
    if (auto table = generalUtils::dict2dictLang->Lookup(language, Variant()).objectAs<Dictionary>()) {
      Variant text = table->Lookup(key, Variant());
      if (!text.isNil()) return text.stringValue();
    }
  }
  return language == 1 ? french : english;
}
}  // namespace

// --- creating and opening

void documentNew(Integer kind) {
  docGetNew(kind);
}

Ref<qelDocument> docGetNew(Integer kind) {
  // The number is used up even when the user then cancels.
  const Integer number = untitledNumber();
  Ref<qelDocument> doc = newApplicationDocument ? newApplicationDocument(number, nullptr, kind) : nullptr;
  if (!doc) return nullptr;
  if (doc->errorReadingDoc) {
    trace::put("<docGetNew> document refused");
    return nullptr;
  }
  documentRegister(doc);
  return doc;
}

void documentOpen(const Ref<FolderItem>& file, Integer kind) {
  Ref<FolderItem> target = file;
  if (!target) {
    target = selectedFolderItem;
    if (!target) {
      documentOpenSelectFile(kind);
      return;
    }
  }
  for (;;) {
    Ref<qelDocument> open = documentIsRegistered(target);
    selectedFolderItem = nullptr;
    if (!open) {
      if (!docGetOpen(target, kind)) trace::put("<documentOpen> nothing opened: " + pathText(target));
      return;
    }
    if (dialogUtils::queryDlogRevert(target->DisplayName()) != 1) return;
    // The window's own close asks the save question and unregisters the document; a close that was
    // cancelled leaves it listed and the question comes back.
    if (Ref<qelDocWindow> w = open->theWindow()) {
      w->Close();
    } else {
      documentUnregister(open.get());
      open->close();
    }
  }
}

void documentOpenSelectFile(Integer kind) {
  Ref<FileType> type;
  if (kind >= 0 && kind < Integer(documentPreferredType.size())) type = documentPreferredType[size_t(kind)];
  Ref<FolderItem> chosen = Modal::responder().openFile(String(), type ? type->Extensions : String());
  selectedFolderItem = chosen;
  if (chosen) documentOpen(chosen, kind);
  selectedFolderItem = nullptr;
}

Ref<qelDocument> docGetOpen(const Ref<FolderItem>& file, Integer kind) {
  if (!file) return nullptr;
  // A device or a pipe would be read without end, or wait for ever: only a plain file is a document. The
  // box names the cause where it is known; what is left is a matter of access.
  const Integer language = generalUtils::theApplicationLanguage;
  if (file->IsMissing()) {
    trace::msgReadError(
        file, language,
        file->FolderIsMissing() ? trace::ReadCause::folderMissing : trace::ReadCause::missing);
    return nullptr;
  }
  if (file->IsFolder()) {
    trace::msgReadError(file, language, trace::ReadCause::folder);
    return nullptr;
  }
  if (!file->IsReadable()) {
    trace::msgReadError(file, language, trace::readErrorCode);
    return nullptr;
  }
  if (!file->IsPlainFile()) {
    trace::msgReadError(file, language, trace::ReadCause::notADocument);
    return nullptr;
  }
  Ref<qelDocument> doc = newApplicationDocument ? newApplicationDocument(0, file, kind) : nullptr;
  if (!doc) {
    trace::put("<docGetOpen> no document for " + pathText(file));
    return nullptr;
  }
  if (doc->errorReadingDoc) {
    trace::put("<docGetOpen> loading refused: " + pathText(file));
    return nullptr;
  }
  documentRegister(doc);
  docRecentRegister(file);
  return doc;
}

// --- the list

void documentRegister(const Ref<qelDocument>& doc) {
  if (!doc || documentListIndexOf(doc.get()) >= 0) return;
  trace::put("<documentRegister> " + doc->theTitle());
  documentList.push_back(doc);
  menuManagement::addWindowMenuItem(doc, Integer(documentList.size()));
}

void documentUnregister(const qelDocument* doc) {
  const Integer i = documentListIndexOf(doc);
  if (i < 0) return;
  // The entry may hold the last reference: it stays alive until the menu has let go of it too.
  Ref<qelDocument> keep = documentList[size_t(i)];
  documentList.erase(documentList.begin() + i);
  menuManagement::removeWindowMenuItem(doc);
}

Ref<qelDocument> documentIsRegistered(const Ref<FolderItem>& file) {
  if (!file) return nullptr;
  for (const auto& d : documentList) {
    if (sameFile(fileOf(d.get()), file)) return d;
    Wait::backgroundYield();
  }
  return nullptr;
}

Integer documentListIndexOf(const qelDocument* doc) {
  if (!doc) return -1;
  const Ref<FolderItem> file = fileOf(doc);
  for (size_t i = 0; i < documentList.size(); ++i) {
    const qelDocument* entry = documentList[i].get();
    if (entry == doc || (file && sameFile(fileOf(entry), file))) return Integer(i);
    Wait::backgroundYield();
  }
  return -1;
}

void documentChangeName(const Ref<qelDocument>& doc) {
  if (!doc) return;
  Integer index = -1;
  for (size_t i = 0; i < documentList.size() && index < 0; ++i)
    if (documentList[i].get() == doc.get()) index = Integer(i);
  if (index < 0) return;
  if (Ref<FolderItem> file = fileOf(doc.get())) docRecentRegister(file);
  Ref<MenuItem> menu = menuManagement::menuChild(MenuBar::applicationBar(), "WindowMenu");
  Ref<MenuItem> item = menu->Item(index);
  if (item && item->Tag.objectAs<qelDocument>() == doc) {
    item->Text = doc->theTitle();
  }
}

Integer untitledNumber() {
  return ++nextNumber;
}

// --- helpers

String withExtension(const String& name, const Ref<FileType>& type) {
  return type ? name + type->Extensions : name;
}

Ref<FolderItem> selectAnyFile(const Ref<FolderItem>& startItem, const String& startPath,
                              const String& filter) {
  Ref<FolderItem> start = startItem;
  if (!start) {
    start = startPath.empty() ? nullptr : GetFolderItem(startPath);
    if (!start) start = SpecialFolder::Desktop();
  }
  if (start && !start->IsFolder()) start = start->Parent();
  return Modal::responder().openFileIn(
      start, ownMessage("SelectAnyFile", "Choose any file to link to", "Choisir un fichier à lier"), filter);
}

String theSoftwarePrintSignature() {
  return ownMessage("printSign", "Zib! Quarn  -  www.zib-quarn.example",
                    "Zib! Vorra  -  www.zib-vorra.example");
}

Integer calcVersion2Integer(Integer major, Integer minor, Integer revision) {
  // In 64 bits, saturated: a stamp with absurd parts must not overflow.
  const int64_t n = (int64_t(major) * 100 + minor) * 100 + revision;
  const int64_t lo = std::numeric_limits<Integer>::min();
  const int64_t hi = std::numeric_limits<Integer>::max();
  const Integer result = Integer(n < lo ? lo : n > hi ? hi : n);
  trace::put("<calcVersion2Integer> " + Str(result));
  return result;
}

Integer calcVersion2Integer(const String& version) {
  std::vector<String> parts = Split(version, ".");
  Integer n[3] = {0, 0, 0};
  for (size_t i = 0; i < 3 && i < parts.size(); ++i) n[i] = toInteger(Val(parts[i]));
  return calcVersion2Integer(n[0], n[1], n[2]);
}

}  // namespace docManagement
