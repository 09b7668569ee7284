/*
 * Moves pixels between encoded image data and Picture objects. Reading decodes through Qt to
 * non-premultiplied ARGB32, then fromImage copies row by row into a new picture, either splitting
 * alpha into the mask or blending it over white. Writing joins colour and mask again and encodes
 * the result in memory. Failures come back as nil or an empty string.
 */
#include "platform/PNG.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

#include "platform/FolderItem.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/internal/Native.h"
#include "platform/testing/platformTesting.h"

namespace {

// Set on entry by the three PNGu calls, so it changes even when they fail; OpenAsPicture leaves it
// alone.
float gammaSeen = 0;

// Decodes to non-premultiplied ARGB, so that the colour of fully transparent pixels survives.
QImage decodeImage(const String& bytes) {
  QByteArray data(bytes.data(), qsizetype(bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "png");
  QImage img = reader.read();
  if (img.isNull()) return img;
  return img.convertToFormat(QImage::Format_ARGB32);
}

// The image must already be ARGB32, because its rows are read as QRgb. Nil when the picture or its
// mask cannot be created, for example with a side above 32767.
Ref<Picture> fromImage(const QImage& img, bool withMask) {
  Ref<Picture> pic = Picture::create(img.width(), img.height(), 32);
  if (!pic) return nullptr;
  QImage* mask = nullptr;
  if (withMask) {
    Ref<Picture> m = pic->Mask();
    if (!m) return nullptr;
    mask = m->target()->pixels();
  }
  QImage* dest = pic->target()->pixels();
  for (int y = 0; y < img.height(); ++y) {
    auto* s = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    auto* d = reinterpret_cast<QRgb*>(dest->scanLine(y));
    auto* m = mask ? reinterpret_cast<QRgb*>(mask->scanLine(y)) : nullptr;
    for (int x = 0; x < img.width(); ++x) {
      QRgb px = s[x];
      int a = qAlpha(px);
      if (m) {
        d[x] = qRgb(qRed(px), qGreen(px), qBlue(px));
        // Alpha 64 is stored as grey 191, and GetData turns it back with 255 - 191 = 64.
        int grey = 255 - a;
        m[x] = qRgb(grey, grey, grey);
      } else {
        // Without a mask the transparency is resolved over white.
        auto over = [a](int c) { return (c * a + 255 * (255 - a) + 127) / 255; };
        // Adding 127 rounds to nearest: colour 10 at alpha 100 gives 40652 / 255 = 159, where
        // plain division would give 158.
        d[x] = qRgb(over(qRed(px)), over(qGreen(px)), over(qBlue(px)));
      }
    }
  }
  // pixels() does not count as a change, so the direct writes are reported here for caches that
  // compare change counts.
  pic->target()->touched();
  if (mask) pic->Mask()->target()->touched();
  return pic;
}

}  // namespace

namespace PNGu {

Ref<Picture> GetPicture(const String& bytes, float gamma) {
  gammaSeen = gamma;
  QImage img = decodeImage(bytes);
  if (img.isNull()) return nullptr;
  return fromImage(img, false);
}

Ref<Picture> GetPictureWithMask(const String& bytes, float gamma) {
  gammaSeen = gamma;
  QImage img = decodeImage(bytes);
  if (img.isNull()) return nullptr;
  return fromImage(img, true);
}

String GetData(const Ref<Picture>& pic, float gamma) {
  gammaSeen = gamma;
  if (!pic) return "";
  // These are device pixels: a 10 x 10 picture at ratio 2 is written as 20 x 20.
  const QImage& src = Native::image(*pic);
  QImage out;
  if (pic->HasMask()) {
    const QImage& mask = Native::image(*pic->Mask());
    out = QImage(src.width(), src.height(), QImage::Format_ARGB32);
    if (out.isNull()) return "";
    for (int y = 0; y < src.height(); ++y) {
      auto* s = reinterpret_cast<const QRgb*>(src.constScanLine(y));
      auto* m = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
      auto* d = reinterpret_cast<QRgb*>(out.scanLine(y));
      for (int x = 0; x < src.width(); ++x)
        d[x] = qRgba(qRed(s[x]), qGreen(s[x]), qBlue(s[x]), 255 - qRed(m[x]));
    }
  } else {
    out = src.convertToFormat(QImage::Format_RGB888);
    if (out.isNull()) return "";
  }
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  if (!writer.write(out)) return "";
  return String(data.constData(), size_t(data.size()));
}

}  // namespace PNGu

float platformTesting::lastPNGGamma() {
  return gammaSeen;
}

Ref<Picture> OpenAsPicture(const Ref<FolderItem>& file) {
  if (!file || file->IsFolder()) return nullptr;
  // The reader keeps Qt's allocation limit, so a damaged size field cannot claim all memory.
  QImageReader reader(QString::fromStdString(file->AbsolutePath()));
  QImage img = reader.read();
  if (img.isNull()) return nullptr;
  // Asked before the conversion, since ARGB32 has an alpha channel whatever the file held.
  bool withMask = img.hasAlphaChannel();
  img = img.convertToFormat(QImage::Format_ARGB32);
  if (img.isNull()) return nullptr;
  return fromImage(img, withMask);
}
