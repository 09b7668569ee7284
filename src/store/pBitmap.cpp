#include "store/pBitmap.h"

#include "foundation/picFileUtils.h"
#include "foundation/trace.h"
#include "platform/RGBSurface.h"
#include "platform/Strings.h"

namespace {
constexpr int markerNone = 255;
constexpr int markerPng = 14;
constexpr double codecDefaultGamma = -999;

// Whether the picture a PNG announces could come out of that many bytes: deflate packs at most 1032 bytes
// into one, and a pixel takes at least one bit, so a larger size is damage and is not decoded (the
// decoder would make the whole picture first).
bool pngFitsItsBytes(const String& png) {
  if (png.size() < 24) return true;  // too short to announce a size: the decoder refuses it
  auto at = [&](size_t i) {
    return uint64_t(uint8_t(png[i])) << 24 | uint64_t(uint8_t(png[i + 1])) << 16 |
           uint64_t(uint8_t(png[i + 2])) << 8 | uint64_t(uint8_t(png[i + 3]));
  };
  const uint64_t pixels = at(16) * at(20);
  return pixels / 8 <= uint64_t(png.size()) * 1032;
}
}  // namespace

String pBitmap::serializeDUMP() {
  if (!pic) return "<OUPS: pBitmap.pic = NIL>";
  return "<" + Str(pic->Depth()) + " bits,HasMask=" + (hasMask ? "True" : "False") + "," + Str(pic->Width()) +
         "x" + Str(pic->Height()) + (saveAsPng ? " PNG!" : "") + ">";
}

void pBitmap::serializeWRITE(const Ref<ddDepot>&, const Ref<BinaryStream>& stream) {
  if (!pic) {
    stream->WriteUInt8(markerNone);
    return;
  }
  if (saveAsPng) {
    stream->WriteUInt8(uint8_t(markerPng + (hasMask ? 1 : 0)));
    String png = picFileUtils::picture2strpng(pic, codecDefaultGamma);
    stream->WriteInt32(Integer(png.size()));
    stream->Write(png);
    return;
  }
  stream->WriteUInt8(hasMask ? 1 : 0);
  const Integer w = pic->Width(), h = pic->Height();
  stream->WriteInt32(w);
  stream->WriteInt32(h);
  Ref<RGBSurface> pixels = pic->RGBSurface();
  for (Integer x = 0; x < w; ++x) {
    for (Integer y = 0; y < h; ++y) {
      Color c = pixels->Pixel(x, y);
      stream->WriteUInt8(uint8_t(c.Red()));
      stream->WriteUInt8(uint8_t(c.Green()));
      stream->WriteUInt8(uint8_t(c.Blue()));
    }
  }
  if (!hasMask) return;
  Ref<Picture> mask = pic->HasMask() ? pic->Mask() : Ref<Picture>();
  Ref<RGBSurface> grey = mask ? mask->RGBSurface() : Ref<RGBSurface>();
  for (Integer x = 0; x < w; ++x) {
    for (Integer y = 0; y < h; ++y) stream->WriteUInt8(grey ? uint8_t(grey->Pixel(x, y).Red()) : 0);
  }
}

void pBitmap::serializeREAD(const Ref<ddDepot>&, Integer, const Ref<BinaryStream>& stream) {
  whole_ = stream->remaining() >= 1;
  if (!whole_) return;
  const int m = stream->ReadUInt8();
  if (m == markerNone) {
    hasMask = false;
    pic = nullptr;
  } else if (m == markerPng || m == markerPng + 1) {
    hasMask = m == markerPng + 1;
    saveAsPng = true;
    pic = nullptr;
    // A length the payload cannot hold is damage: nothing is decoded.
    whole_ = stream->remaining() >= 4;
    if (!whole_) return;
    const Integer length = stream->ReadInt32();
    whole_ = length >= 0 && length <= stream->remaining();
    if (!whole_) return;
    String png = stream->Read(length);
    whole_ = pngFitsItsBytes(png);
    if (whole_) pic = picFileUtils::strpng2picture(png, hasMask, codecDefaultGamma);
  } else if (m == 0 || m == 1) {
    hasMask = m == 1;
    readRaw(stream);
  }
}

void pBitmap::readRaw(const Ref<BinaryStream>& stream) {
  whole_ = stream->remaining() >= 8;
  if (!whole_) {
    hasMask = false;
    pic = nullptr;
    return;
  }
  const Integer w = stream->ReadInt32();
  const Integer h = stream->ReadInt32();
  // The pixels must lie in the payload before the picture is made, or a damaged size would allocate
  // far more than the record holds.
  const int64_t bytesPerPixel = hasMask ? 4 : 3;
  const bool fits = w <= 0 || h <= 0 || int64_t(w) * int64_t(h) <= stream->remaining() / bytesPerPixel;
  Ref<Picture> p = fits ? Picture::create(w, h, hasMask ? 32 : 24) : Ref<Picture>();
  if (!p) {
    trace::put("pBitmap.read() <ERROR> newPicture() w,h = " + Str(w) + "," + Str(h));
    whole_ = fits;
    hasMask = false;
    pic = nullptr;
    return;
  }
  Ref<RGBSurface> pixels = p->RGBSurface();
  for (Integer x = 0; x < w; ++x) {
    for (Integer y = 0; y < h; ++y) {
      int r = stream->ReadUInt8();
      int g = stream->ReadUInt8();
      int b = stream->ReadUInt8();
      pixels->setPixel(x, y, RGB(r, g, b));
    }
  }
  if (hasMask) {
    Ref<RGBSurface> grey = p->Mask()->RGBSurface();
    for (Integer x = 0; x < w; ++x) {
      for (Integer y = 0; y < h; ++y) {
        int v = stream->ReadUInt8();
        grey->setPixel(x, y, RGB(v, v, v));
      }
    }
  }
  pic = p;
}
