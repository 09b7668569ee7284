#include "foundation/picFileUtils.h"

#include "foundation/generalUtils.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/trace.h"
#include "platform/BinaryStream.h"
#include "platform/FileType.h"
#include "platform/Modal.h"
#include "platform/PNG.h"
#include "platform/Strings.h"

namespace picFileUtils {

float codecGamma(double gamma) {
  return gamma < -1 ? 0.0f : float(gamma);
}

Ref<Picture> strpng2picture(const String& png, bool withMask, double gamma) {
  if (withMask) return PNGu::GetPictureWithMask(png, codecGamma(gamma));
  return PNGu::GetPicture(png, codecGamma(gamma));
}

String picture2strpng(const Ref<Picture>& pic, double gamma) {
  return PNGu::GetData(pic, codecGamma(gamma));
}

namespace {
// The whole file, or false after the read-error box when it cannot be opened.
bool readWhole(const Ref<FolderItem>& file, String& bytes) {
  (void)file->AbsolutePath();  // a nil file is a programming error
  Ref<BinaryStream> bs = BinaryStream::Open(file, false);
  if (!bs) {
    trace::msgReadError(file, generalUtils::theApplicationLanguage, Str(BinaryStream::lastOpenError()));
    return false;
  }
  bytes = bs->Read(bs->Length());
  bs->Close();
  return true;
}
}  // namespace

Ref<Picture> openAsPNG(const Ref<FolderItem>& file, bool withMask, double gamma) {
  String bytes;
  if (!readWhole(file, bytes)) return nullptr;
  return strpng2picture(bytes, withMask, gamma);
}

bool saveAsPNG(const Ref<FolderItem>& file, const Ref<Picture>& pic, double gamma) {
  // Either way the stream replaces the file only once the new content is whole.
  bool isNew = !file->Exists();  // a nil file is a programming error
  Ref<BinaryStream> bs = isNew ? BinaryStream::Create(file) : BinaryStream::Open(file, true);
  if (!bs) {
    trace::msgWriteError(file, generalUtils::theApplicationLanguage, Str(BinaryStream::lastOpenError()));
    return false;
  }
  String data = picture2strpng(pic, gamma);
  bool written = false;
  if (!data.empty()) {
    bs->setPosition(0);
    bs->Write(data);
    bs->setLength(int64_t(data.size()));
    written = true;
  }
  if (!bs->Close()) {
    trace::msgWriteError(file, generalUtils::theApplicationLanguage, Str(bs->LastErrorCode()));
    return false;
  }
  if (isNew) {
    if (Ref<FileType> type = FileType::named("image/png")) {
      file->setMacType(type->MacType);
      file->setMacCreator(type->MacCreator);
    }
  }
  return written;
}

String snapshotName(Integer n) {
  String digits = Str(n);
  while (digits.size() < 4) digits = "0" + digits;
  return "Screen " + digits + ".PNG";
}

void takeSnapShot(const Ref<Picture>& pic, Integer mode) {
  if (mode != 0) {
    trace::put("Trying to put snapshot into clipboard");
    if (pictureToClipboard) pictureToClipboard(mathAndGraphics::duplicatePicture(pic, true, false));
    trace::beepOK();
    // The file counter is left alone, so the next file snapshot goes on from where it was.
    return;
  }
  if (!pic) throw NilObjectException("Picture");
  Ref<FolderItem> folder = GetFolderItem("");
  Integer n = snapshots;
  Ref<FolderItem> file;
  do {
    file = folder->Child(snapshotName(n));
    ++n;
  } while (file->Exists() && n <= 999);
  snapshots = n;
  if (file->Exists()) {
    trace::beepError();
    return;
  }
  // Said only once the picture is in the file; a failed write has shown its own box.
  if (saveAsPNG(file, pic, -999)) MsgBox("Screenshot saved into file: " + file->Name());
}

namespace {
// Wakes the canvas however the dialog ends.
struct CanvasRest {
  explicit CanvasRest(const Ref<uiEvent>& event) {
    if (restCanvas) wake = restCanvas(event);
  }
  ~CanvasRest() {
    if (wake) wake();
  }
  CanvasRest(const CanvasRest&) = delete;
  CanvasRest& operator=(const CanvasRest&) = delete;
  std::function<void()> wake;
};
}  // namespace

Ref<Picture> GetPictureDiaBox(const Ref<uiEvent>& event, const Ref<FolderItem>& /*folder*/) {
  return choosePicture(event, "image/png;image/pict;image/jpeg;image/gif;image/tiff", false);
}

Ref<Picture> choosePicture(const Ref<uiEvent>& event, const String& types, bool pngMask) {
  Ref<FolderItem> file;
  {
    CanvasRest rest(event);
    file = Modal::responder().openFile("", FileType::filterExtensions(types));
  }
  if (!file) return nullptr;
  if (sameText(FileType::TypeOf(file), "image/png")) {
    String bytes;
    if (!readWhole(file, bytes)) return nullptr;
    Ref<Picture> png = strpng2picture(bytes, pngMask, -999);
    // A chosen PNG that does not decode is a file the pupil must hear about, as one that cannot be opened.
    if (!png) trace::msgReadError(file, generalUtils::theApplicationLanguage, "");
    return png;
  }
  Ref<Picture> pic = OpenAsPicture(file);
  if (!pic) return nullptr;
  return mathAndGraphics::duplicatePicture(pic, true, false);
}

}  // namespace picFileUtils
