/*
 * Keeps the process-wide list of file types and matches files and open-dialog filters against it.
 * Register changes the list, while named, TypeOf and filterExtensions search it from the front, so
 * where two types claim the same extension the earlier one wins.
 */
#include "platform/FileType.h"

#include <QByteArray>
#include <QImageReader>

#include "platform/Strings.h"

namespace {

// Built on first use, so a Register call made during static initialisation already finds the
// built-in types.
std::vector<Ref<FileType>>& table() {
  // PICT pictures cannot be read here, so that type is not offered.
  static std::vector<Ref<FileType>> types = {
      make<FileType>("image/gif", ".gif", "GIFf", "prvw"),
      make<FileType>("image/jpeg", ".jfif;.jpe;.jpeg;.jpg", "JPEG", "prvw"),
      make<FileType>("image/tiff", ".jfx;.tif;.tiff", "TIFF", "????"),
      make<FileType>("image/png", ".png", "PNGf", "prvw"),
  };
  return types;
}

std::vector<String> extensionsOf(const FileType& type) {
  std::vector<String> out;
  for (const String& e : Split(type.Extensions, ";")) {
    String t = Trim(e);
    if (!t.empty()) out.push_back(t);
  }
  return out;
}

bool readable(const FileType& type) {
  // PICT pictures cannot be decoded here, whoever registers the type.
  if (sameText(type.Name, "image/pict")) return false;
  if (!sameText(type.Name, "image/tiff")) return true;
  // TIFF support depends on the image plugins Qt finds at run time.
  return QImageReader::supportedImageFormats().contains(QByteArray("tiff"));
}

}  // namespace

FileType::FileType(String name, String extensions, String macType, String macCreator)
    : Name(std::move(name)),
      Extensions(std::move(extensions)),
      MacType(std::move(macType)),
      MacCreator(std::move(macCreator)) {}

void FileType::Register(const Ref<FileType>& type) {
  if (!type) return;
  for (auto& t : table()) {
    if (sameText(t->Name, type->Name)) {
      // Replacing in place keeps the type's position, and with it its precedence in TypeOf.
      t = type;
      return;
    }
  }
  table().push_back(type);
}

const std::vector<Ref<FileType>>& FileType::registered() {
  return table();
}

Ref<FileType> FileType::named(const String& name) {
  for (const auto& t : table())
    if (sameText(t->Name, name)) return t;
  return nullptr;
}

String FileType::TypeOf(const Ref<FolderItem>& file) {
  if (!file) return String();
  String name = Lowercase(file->Name());
  for (const auto& t : table()) {
    for (const String& e : extensionsOf(*t)) {
      String ext = Lowercase(e);
      // The size test keeps the subtraction from wrapping round; a file named just ".png" does not
      // match.
      if (name.size() > ext.size() && name.compare(name.size() - ext.size(), ext.size(), ext) == 0)
        return t->Name;
    }
  }
  String mac = file->MacType();
  if (!mac.empty() && mac != "????") {
    for (const auto& t : table())
      if (t->MacType == mac) return t->Name;
  }
  return String();
}

// Accepts type names and bare extensions mixed: "image/png; TXT" gives ".png;.txt". Types that
// cannot be read and unknown names with a slash are left out.
String FileType::filterExtensions(const String& typesOrExtensions) {
  std::vector<String> out;
  for (const String& entry : Split(typesOrExtensions, ";")) {
    String e = Trim(entry);
    if (e.empty()) continue;
    Ref<FileType> t = named(e);
    if (t) {
      if (!readable(*t)) continue;
      for (const String& x : extensionsOf(*t)) out.push_back(x);
    } else if (e.find('/') == String::npos) {
      // Built by appending: the compiler misreads the prepending form as an overlapping copy.
      String dotted = e[0] == '.' ? String() : String(".");
      dotted += Lowercase(e);
      out.push_back(std::move(dotted));
    }
  }
  return Join(out, ";");
}
