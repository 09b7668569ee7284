#pragma once
// Pictures to PNG bytes and files and back, the picture chooser used to import a picture, and the
// developer snapshot of a canvas (a numbered PNG file or the application clipboard). A gamma below -1
// asks for the codec's default.

#include <functional>

#include "platform/FolderItem.h"
#include "platform/Picture.h"

class uiEvent;

namespace picFileUtils {

// Lent by the layers above at start-up, so that this module needs none of them. The canvas layer puts the
// event's canvas to rest while the picture chooser is open, and answers what wakes it; unset, nothing rests.
inline std::function<std::function<void()>(const Ref<uiEvent>&)> restCanvas;
// The editing layer puts a picture on the application clipboard; unset, a clipboard snapshot only traces.
inline std::function<void(const Ref<Picture>&)> pictureToClipboard;

// The number from which the next file snapshot looks for a free name.
inline Integer snapshots = 1;

// The gamma handed to the codec: 0 (its default) for any value below -1.
float codecGamma(double gamma);

// Nil when the bytes are not a readable PNG. With a mask, the PNG's transparency becomes the mask.
Ref<Picture> strpng2picture(const String& png, bool withMask, double gamma);
// Empty when the picture cannot be encoded.
String picture2strpng(const Ref<Picture>& pic, double gamma);

// Nil, after the read-error box, when the file cannot be read; nil when it holds no readable PNG.
Ref<Picture> openAsPNG(const Ref<FolderItem>& file, bool withMask, double gamma);
// Writes the picture as the whole content of the file; the old file stays whole until the new one is
// complete. A file that cannot be written gets the write-error box. True when the PNG was written;
// false also when the picture could not be encoded (nothing is written then).
bool saveAsPNG(const Ref<FolderItem>& file, const Ref<Picture>& pic, double gamma);

// "Screen 0001.PNG" for 1; numbers of four digits or more are not padded.
String snapshotName(Integer n);
// Mode 0: the picture goes to the first free "Screen NNNN.PNG" of the application folder (a nil picture
// throws); any other mode: a copy with its mask goes on the application clipboard.
void takeSnapShot(const Ref<Picture>& pic, Integer mode);

// Lets the user choose a picture file to import, the event's canvas resting meanwhile. A PNG comes
// without a mask; any other picture as a 32-bit copy keeping its mask. Nil when nothing was chosen or the
// file cannot be read (a PNG that cannot be opened or decoded after the read-error box). The folder
// is not consulted.
Ref<Picture> GetPictureDiaBox(const Ref<uiEvent>& event, const Ref<FolderItem>& folder);
// The same over the file types given (as FileType::filterExtensions takes them); with pngMask a PNG's
// transparency becomes its mask.
Ref<Picture> choosePicture(const Ref<uiEvent>& event, const String& types, bool pngMask);

}  // namespace picFileUtils
