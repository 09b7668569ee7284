#pragma once
// PNG bytes to pictures and back. The PNG's transparency is the picture's mask (alpha = 255 - mask).
// The gamma is accepted and every picture goes through the codec's default gamma: Qt 6's codec has no
// gamma setting, and every caller asks for the default.

#include "platform/Object.h"

class FolderItem;
class Picture;

namespace PNGu {
// The decoded picture without a mask (transparent parts shown over white), nil when the bytes are not a
// readable PNG.
Ref<Picture> GetPicture(const String& bytes, float gamma);
// The decoded 32-bit picture whose mask is 255 - the PNG's alpha; nil on failure.
Ref<Picture> GetPictureWithMask(const String& bytes, float gamma);
// The PNG file bytes of the picture, its mask written as transparency; empty on failure.
String GetData(const Ref<Picture>& pic, float gamma);
}  // namespace PNGu

// The picture in a JPEG, GIF, TIFF or PNG file (the format is read from the content): 32 bits, with a
// mask when the file has transparency. Nil when the file cannot be read as a picture.
Ref<Picture> OpenAsPicture(const Ref<FolderItem>& file);
