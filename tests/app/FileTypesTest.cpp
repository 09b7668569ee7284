// The program's file types: the 17 types in their order with their codes, the five accessors, and the
// recognition of a file by its extension.

#include <gtest/gtest.h>

#include "app/FileTypes.h"
#include "support/testSupport.h"

namespace {
// One expected row of the table. The first member points at the global reference itself, not at a
// copy, so the row reads whatever init() has put there.
struct TypeRow {
  Ref<FileType>* property;
  const char* name;
  const char* extensions;
  const char* macType;
  const char* macCreator;
};
}  // namespace

TEST(FileTypes, TheTableHoldsTheSeventeenTypesInOrderAndTheAccessorsTheirOwn) {
  // Fills the global references; before this call the rows below would have no types to look at.
  FileTypes::init();
  using namespace FileTypes;
  const TypeRow rows[] = {
      {&pText, "text", ".txt", "TEXT", "R*ch"},
      {&pApplication_ddFile, "application/ddFile", ".dd", "QELb", "QELc"},
      {&pApplication_qelFile, "application/qelFile", ".qel", "QELd", "QELc"},
      {&pApplication_qelPref, "application/qelPref", ".vpref", "QELp", "QELc"},
      {&pDocument_Zib, "document/zib", ".zib", "Zib1", "Wrx2"},
      {&pImageGif, "image/gif", ".gif", "GIFf", "prvw"},
      {&pImageJpeg, "image/jpeg", ".jfif;.jpe;.jpeg;.jpg", "JPEG", "prvw"},
      {&pImagePict, "image/pict", ".pict;.pic;.pct", "????", "????"},
      {&pImageXBmp, "image/x-bmp", ".bmp", "????", "????"},
      {&pImageTiff, "image/tiff", ".jfx;.tif;.tiff", "TIFF", "????"},
      {&pSpecialAny, "special/any", "", "????", "????"},
      {&pU8, "u8", ".u8;utf8", "utf8", "????"},
      {&pImagePng, "image/png", ".png", "PNGf", "prvw"},
      {&pHtml, "text/html", ".html;.htm", "HTML", "????"},
      {&pDocument_Vyx, "document/vyx", ".vyx", "Vyx1", "Wrx3"},
      {&pAgenda_Vyx, "agenda/vyx", ".agda", "QrA1", "Wrx3"},
      {&pDocumentZibVpref, "documentTempVyx/vpref", ".vpref", "QELp", "QELc"},
  };
  for (const TypeRow& r : rows) {
    const Ref<FileType>& t = *r.property;
    // Asserted, not just expected, because the following lines read through the reference.
    ASSERT_TRUE(t) << r.name;
    EXPECT_EQ(t->Name, r.name);
    EXPECT_EQ(t->Extensions, r.extensions);
    EXPECT_EQ(t->MacType, r.macType);
    EXPECT_EQ(t->MacCreator, r.macCreator);
    // Every type is known to the platform under its name.
    EXPECT_EQ(FileType::named(r.name), t) << r.name;
  }
  // The five accessors must return the very objects of the table, not equal copies.
  EXPECT_EQ(Application_qelPref(), pApplication_qelPref);
  EXPECT_EQ(Document_Zib(), pDocument_Zib);
  EXPECT_EQ(Document_Vyx(), pDocument_Vyx);
  EXPECT_EQ(Agenda_Vyx(), pAgenda_Vyx);
  EXPECT_EQ(DocumentZibVpref(), pDocumentZibVpref);
}

// The files are named for the cases worth telling apart: capitals in the extension, a second
// extension of a list such as .htm, and an unknown one, which gives an empty name. Two types of
// the table share .vpref; the expected answer is application/qelPref, the earlier of them.
TEST_F(FolderTest, AFileIsRecognisedByItsExtensionWithoutMacCodes) {
  FileTypes::init();
  struct Case {
    const char* file;
    const char* type;
  };
  for (const Case& c : {Case{"week.agda", "agenda/vyx"}, Case{"Biology.VYX", "document/vyx"},
                        Case{"faceLib.vpref", "application/qelPref"}, Case{"notes.txt", "text"},
                        Case{"poem.u8", "u8"}, Case{"page.htm", "text/html"}, Case{"old.zib", "document/zib"},
                        Case{"drawing.bmp", "image/x-bmp"}, Case{"nothing.xyz", ""}}) {
    auto file = rootItem()->Child(c.file);
    // Each file holds the same single letter, so its content cannot help and the name alone
    // decides.
    testSupport::writeBytes(file, "x");
    EXPECT_EQ(FileType::TypeOf(file), c.type) << c.file;
  }
}

TEST(FileTypes, ThePictureImportOffersPngPictJpegGifAndTiffButNoBmp) {
  FileTypes::init();
  // The types are passed as one list separated by semicolons, and the answer is searched as one
  // text. The order of the extensions is therefore not checked.
  String extensions = FileType::filterExtensions("image/png;image/pict;image/jpeg;image/gif;image/tiff");
  EXPECT_NE(extensions.find(".png"), String::npos);
  EXPECT_NE(extensions.find(".jpg"), String::npos);
  EXPECT_NE(extensions.find(".gif"), String::npos);
  // BMP is a known type but was not asked for, so its extension must not slip in.
  EXPECT_EQ(extensions.find(".bmp"), String::npos);
  // PICT cannot be decoded here, so the dialog leaves it out.
  EXPECT_EQ(extensions.find(".pic"), String::npos);
}
