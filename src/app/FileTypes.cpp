/*
 * Builds a fixed table of file types, each joining a name and its extensions to a type code and a
 * creator code, and registers each one with the platform. init fills the shared pointers declared
 * in the header, and the accessors hand those pointers out as they stand. So init has to run
 * before an accessor's result is used.
 */
#include "app/FileTypes.h"

namespace FileTypes {

namespace {
// Registration happens as each type is made, so the order of the calls in init is the order of
// registration. Several extensions go in one string, separated by semicolons.
Ref<FileType> type(const char* name, const char* extensions, const char* macType, const char* macCreator) {
  auto t = make<FileType>(name, extensions, macType, macCreator);
  FileType::Register(t);
  return t;
}
}  // namespace

void init() {
  pText = type("text", ".txt", "TEXT", "R*ch");
  pApplication_ddFile = type("application/ddFile", ".dd", "QELb", "QELc");
  pApplication_qelFile = type("application/qelFile", ".qel", "QELd", "QELc");
  pApplication_qelPref = type("application/qelPref", ".vpref", "QELp", "QELc");
  pDocument_Zib = type("document/zib", ".zib", "Zib1", "Wrx2");
  pImageGif = type("image/gif", ".gif", "GIFf", "prvw");
  pImageJpeg = type("image/jpeg", ".jfif;.jpe;.jpeg;.jpg", "JPEG", "prvw");
  pImagePict = type("image/pict", ".pict;.pic;.pct", "????", "????");
  pImageXBmp = type("image/x-bmp", ".bmp", "????", "????");
  pImageTiff = type("image/tiff", ".jfx;.tif;.tiff", "TIFF", "????");
  pSpecialAny = type("special/any", "", "????", "????");
  // The second entry really has no dot.
  pU8 = type("u8", ".u8;utf8", "utf8", "????");
  pImagePng = type("image/png", ".png", "PNGf", "prvw");
  pHtml = type("text/html", ".html;.htm", "HTML", "????");
  pDocument_Vyx = type("document/vyx", ".vyx", "Vyx1", "Wrx3");
  pAgenda_Vyx = type("agenda/vyx", ".agda", "QrA1", "Wrx3");
  // Same extension and codes as pApplication_qelPref, so only the name tells them apart. Keep it
  // below that one: the earlier entry answers for ".vpref".
  pDocumentZibVpref = type("documentTempVyx/vpref", ".vpref", "QELp", "QELc");
}

Ref<FileType> Application_qelPref() {
  return pApplication_qelPref;
}
Ref<FileType> Document_Zib() {
  return pDocument_Zib;
}
Ref<FileType> Document_Vyx() {
  return pDocument_Vyx;
}
Ref<FileType> Agenda_Vyx() {
  return pAgenda_Vyx;
}
Ref<FileType> DocumentZibVpref() {
  return pDocumentZibVpref;
}

}  // namespace FileTypes
