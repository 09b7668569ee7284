#pragma once
// The help library as start-up makes it (its catalog empty, its style table full), over a picture
// library that holds a bubble background of a chosen width.
// Everything a test changes comes back afterwards.

#include <vector>

#include "foundation/bBitmap.h"
#include "foundation/generalUtils.h"
#include "foundation/trace.h"
#include "foundation/traceCapture.h"
#include "help/globBulle.h"
#include "hyperSupport.h"
#include "platform/Dictionary.h"
#include "platform/Picture.h"
#include "support/testSupport.h"

namespace helpTest {

class HelpLibrary {
 public:
  // bubbleWidth 0: the picture library holds no bubble background.
  explicit HelpLibrary(Integer bubbleWidth = 300) : pictures_(generalUtils::appLibrary, make<Dictionary>()) {
    if (bubbleWidth > 0) addPicture("fond bulle", bubbleWidth, 100);
    addPicture("btn indexbulle", 24, 24);
    globBulle::initBulleLibrary();
  }
  static void addPicture(const String& name, Integer w, Integer h) {
    auto pic = Picture::create(w, h, 32);
    auto entry = make<bBitmap>();
    entry->setBitmap(pic);
    generalUtils::appLibrary->setValue(name, entry);
  }
  Ref<helpCatalog> catalog() const { return globBulle::bullePages; }

 private:
  // The link layer's start-up registers the type of stored help pages; it runs first, as at start-up.
  hyperTest::LinkLayer links_;
  testSupport::Restore<Ref<Dictionary>> pictures_;
  testSupport::Restore<Ref<helpCatalog>> catalog_{globBulle::bullePages};
  testSupport::Restore<Integer> width_{globBulle::bulleWidthAvailable};
  testSupport::Restore<Ref<bBitmap>> background_{globBulle::bulleBackgroundImage};
  testSupport::Restore<Ref<bBitmap>> button_{globBulle::bulleBtnIndexImage};
};

// The number of trace lines that hold the text.
inline size_t traceCount(const TraceCapture& traces, const String& part) {
  size_t n = 0;
  for (const String& l : traces.lines())
    if (l.find(part) != String::npos) ++n;
  return n;
}

// The plain text of each paragraph of a page, its runs joined by "|".
inline std::vector<String> paragraphTexts(const Ref<hyperPresenter>& page) {
  std::vector<String> out;
  if (!page || !page->txtPres) return out;
  for (const auto& p : page->txtPres->chops) {
    String s;
    for (size_t i = 0; i < p->tString.size(); ++i) s += (i ? "|" : "") + p->tString[i]->tData();
    out.push_back(s);
  }
  return out;
}

// Lines joined by CR.
inline String crLines(const std::vector<String>& lines) {
  String s;
  for (const String& l : lines) s += l + "\r";
  return s;
}

}  // namespace helpTest
