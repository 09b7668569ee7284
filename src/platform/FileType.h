#pragma once
// The framework's file types: a name that the program compares, the file-name extensions (";"-separated,
// each with its dot) and the Mac type and creator codes. The type of a file is the name of the first
// registered type one of whose extensions ends the file's name (case-blind), else of the first whose
// Mac type is the file's, else "". The picture types come registered; the program registers its own.

#include <vector>

#include "platform/FolderItem.h"

class FileType : public Object {
 public:
  FileType(String name, String extensions, String macType, String macCreator);

  String Name;
  String Extensions;
  String MacType;
  String MacCreator;

  // Adds a type after the others; a type of the same name (case-blind) is replaced in its place.
  static void Register(const Ref<FileType>& type);
  static const std::vector<Ref<FileType>>& registered();
  // The registered type of that name, nil when none.
  static Ref<FileType> named(const String& name);
  // The name of the file's type, "" when no registered type matches.
  static String TypeOf(const Ref<FolderItem>& file);
  // The extensions for a file dialog's filter: each ";"-separated entry is a registered type name (its
  // extensions) or else an extension itself ("PNG" means ".png"). Picture types that this system cannot
  // read are left out.
  static String filterExtensions(const String& typesOrExtensions);
};
