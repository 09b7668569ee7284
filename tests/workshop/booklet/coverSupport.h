#pragma once
// The cover tests: a workshop document whose story project card is a table of field texts and pictures,
// in place of the booklet tests' document, and a page layout of one US letter page (816 x 1056 units).

#include <gtest/gtest.h>

#include <map>

#include "foundation/generalUtils.h"
#include "foundation/layoutInfo.h"
#include "platform/Dictionary.h"
#include "store/ddFIleUtils.h"
#include "support/builtFaceLibrary.h"
#include "support/testSupport.h"
#include "workshop/booklet/bookletSupport.h"

namespace coverTest {

class cardWorkshop : public editTest::editWorkshop {
 public:
  std::map<String, String> texts;
  std::map<String, Ref<Picture>> pictures;
  String storyInfo(const String& tag, bool) override {
    auto it = texts.find(tag);
    return it == texts.end() ? String() : it->second;
  }
  Ref<Picture> storyImage(const String& tag) override {
    auto it = pictures.find(tag);
    return it == pictures.end() ? nullptr : it->second;
  }
};

// A page of the booklet's layout units: one page per sheet of US letter, or half of it.
inline Ref<layoutInfo> letterPage(double width = 816, double height = 1056) {
  auto info = make<layoutInfo>(96);
  info->paperPageWidth = width;
  info->paperPageHeight = height;
  return info;
}

// The interface picture library the build wrote, in force while it lives (the front cover's logo).
struct builtLibrary {
  builtLibrary() { generalUtils::appLibrary = testSupport::builtFaceLibrary(); }
};

class BookletWithCard : public bookletTest::Booklet {
 protected:
  Ref<cardWorkshop> card;

  void SetUp() override {
    Booklet::SetUp();
    card = qelDocument::createWindowless<cardWorkshop>(Integer(3));
    card->undoMem = make<undoStack>(24);
    window->theDocument = card;
    workshop = card;
    edit = newEdit(card->depot->asIDsystem());
    booklet = newBooklet();
  }
  void fillCard() {
    card->texts = {
        {"tplNom", "Alice Martin"},
        {"tplTit", "The Wolf Who Wanted a Friend"},
        {"tplTypReci", "Fairy tale"},
        {"tplBio", "Alice is eleven. She lives by the forest and writes stories about its animals."},
        {"tplAbs",
         "A lonely wolf sets out to find a friend. The rabbits run, the birds fly off, "
         "but a small girl with a red scarf stops to listen to him."}};
    card->pictures = {{"tplIMA1", solidPicture(300, 200, Color(0x3C8C5A))},
                      {"tplIMA3", solidPicture(120, 160, Color(0xB05A3C))}};
  }
};

}  // namespace coverTest
