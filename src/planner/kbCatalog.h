#pragma once
// The planner's catalog of school subjects: parallel lists indexed from 0, one entry per subject (tag,
// colour, name, knowledge-base path, stored entry text, file and window). Each subject is stored under its
// tag as one text: index, colour, name and path joined by DEL (127).

#include <vector>

#include "dialogs/subjectNamesABLE.h"
#include "platform/Color.h"
#include "platform/Picture.h"
#include "store/ddSerializable.h"
#include "store/someStuffed.h"

class FolderItem;
class pPlainString;
class Window;

class kbCatalog : public someStuffed, public ddSerialNoticable, public subjectNamesABLE {
 public:
  std::vector<String> kbTAG;
  std::vector<Color> kbCOLOR;
  std::vector<String> kbNAME;
  std::vector<String> kbPATH;
  std::vector<Ref<pPlainString>> kbSAVED;
  std::vector<Ref<FolderItem>> kbFILE;
  std::vector<WeakRef<Window>> kbWIN;

  Ref<pClassID> myKind() override;
  // Each subject's stored entry replaces its colour, name and path; a subject without one stores its own.
  void linkStuff() override;
  using someStuffed::dump;

  virtual void redimALL();
  void prepareSerialize(const Ref<ddSerializable>& value) override;
  // Reads one entry; its own index, not the tag's position, names the subject it fills.
  virtual void decortique(Integer position, const Ref<pPlainString>& entry);
  virtual void encortique(Integer index);
  virtual void append(Color colour, const String& tag, const String& name);
  virtual bool isEmpty() const { return uBound() < 0; }
  // The last index of the tags; -1 when empty.
  Integer uBound() const override;
  // A new size x size picture in the subject's colour framed by a black line; grey outside the catalog.
  Ref<Picture> picture(Integer index, Integer size) const override;
  // Nil or "" outside the catalog.
  virtual Ref<FolderItem> fileAT(Integer index) const;
  virtual String pathAT(Integer index) const;
  virtual void setFileAT(Integer index, const Ref<FolderItem>& file);
  virtual Ref<Window> windowAT(Integer index) const;
  virtual void setWindowAT(Integer index, const Ref<Window>& window);
  String nameAT(Integer index) const override;
  // A new catalog holding the names only, as the settings dialog answers the edited ones.
  Ref<Object> withNamesOnly(const std::vector<String>& names) const override;
  virtual void dump(Integer index);
  // The names become a copy of the other's, as many as it holds; nothing else changes.
  virtual void copyNames(const Ref<kbCatalog>& other);
  // The names of the other's subjects that this catalog has too: the subjects keep their count, so names,
  // colours, files and tags always have one length.
  virtual void renameFrom(const Ref<kbCatalog>& other);
  // append with the arguments in the order the settings dialog's callers give them.
  virtual void addSubject(const String& tag, const String& name, Color colour);

  // The entry text of one subject, and the colour text of an entry ("RGB:200.30.40").
  static String colourText(Color colour);
  static Color readColour(const String& text);

 private:
  bool inRange(Integer index) const { return index >= 0 && index <= uBound(); }
};
