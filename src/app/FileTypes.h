#pragma once
// The program's file types: one for each kind of file it opens, writes or has to recognise. Built once
// at start-up, before any event is handled, and never changed afterwards. Recognition is by extension
// (".vpref" answers "application/qelPref", the first of the two types that share it).

#include "platform/FileType.h"

namespace FileTypes {
inline Ref<FileType> pText;
inline Ref<FileType> pApplication_ddFile;
inline Ref<FileType> pApplication_qelFile;
inline Ref<FileType> pApplication_qelPref;
inline Ref<FileType> pDocument_Zib;
inline Ref<FileType> pImageGif;
inline Ref<FileType> pImageJpeg;
inline Ref<FileType> pImagePict;
inline Ref<FileType> pImageXBmp;
inline Ref<FileType> pImageTiff;
inline Ref<FileType> pSpecialAny;
inline Ref<FileType> pU8;
inline Ref<FileType> pImagePng;
inline Ref<FileType> pHtml;
inline Ref<FileType> pDocument_Vyx;
inline Ref<FileType> pAgenda_Vyx;
inline Ref<FileType> pDocumentZibVpref;

// Builds the 17 types in their order and registers them with the platform. A second call builds the
// same table again (the registry replaces types by name).
void init();

// The picture library and the help catalog's store files.
Ref<FileType> Application_qelPref();
// The study document's type before it is replaced at start-up; no file is made with it.
Ref<FileType> Document_Zib();
// The study document.
Ref<FileType> Document_Vyx();
// The planner.
Ref<FileType> Agenda_Vyx();
// The document template.
Ref<FileType> DocumentZibVpref();
}  // namespace FileTypes
