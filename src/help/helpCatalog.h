#pragma once
// The help pages by code (codes match without regard to case, in the order they were first registered)
// and the help style table that the lines of help text name by index. A page is turned from its lines
// into styled text the first time it is handed out. For the help's authors the whole catalog can be
// written to a help-page store and read back from it.

#include <vector>

#include "help/hyperPresenter.h"
#include "platform/Dictionary.h"

class ddDepot;
class ddStuff;
class qelFile;

class helpCatalog : public Object {
 public:
  helpCatalog();

  Ref<Dictionary> pageDict;
  std::vector<Ref<paragStyle>> ps = std::vector<Ref<paragStyle>>(11);
  std::vector<Ref<textStyle>> ts = std::vector<Ref<textStyle>>(16);
  // How many times the catalog was read from a store: each reading replaces every page.
  Integer readings = 0;

  // Nil for an empty or unknown code; a page not decoded yet is decoded first.
  virtual Ref<hyperPresenter> pageGet(const String& code);
  // A new page with those values, not registered.
  virtual Ref<hyperPresenter> pageNew(const String& code, Integer group, const String& index);
  // The code at position n of the catalog's order, or an empty text.
  virtual String pageGetNo(Integer n);
  virtual void saveInto(const String& name);
  // The catalog is emptied first, whatever becomes of the read.
  virtual void readFrom(const String& name);
  virtual Ref<ddStuff> getNewStuff(const String& name, const Ref<ddDepot>& store);
  // A new empty store bound to the name plus ".vpref" in the application folder; nil when it cannot be.
  virtual Ref<qelFile> getNewDepotFile(const String& name);
  // An empty code is ignored; a code already registered is replaced.
  virtual void pageSet(const String& code, const Ref<hyperPresenter>& page);

  // The number of pages.
  Integer count() const { return pageDict->Count(); }
  // The page at position n of the catalog's order, without decoding it; nil past the end.
  Ref<hyperPresenter> pageAt(Integer n) const;
};
