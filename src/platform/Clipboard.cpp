/*
 * Reads query the system clipboard afresh on each call, while additions gather in one pending
 * QMimeData that Close hands over in a single step. What was added is therefore not visible to
 * this object's own reads before Close, and an object destroyed without Close drops it. With no
 * application object, reads find nothing and Close discards the pending data.
 */
#include "platform/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPainter>

#include "platform/Application.h"
#include "platform/Strings.h"
#include "platform/internal/Native.h"

namespace {
// A raw type becomes a private MIME type of the program.
QString mimeOf(const String& type) {
  // Lowercasing makes types that differ only by case share one format: "ABCD" and "abcd" both give
  // "application/x-abcd".
  return QString::fromStdString("application/x-" + Lowercase(type));
}

QClipboard* systemClipboard() {
  return QGuiApplication::instance() ? QGuiApplication::clipboard() : nullptr;
}

const QMimeData* systemMimeData() {
  QClipboard* c = systemClipboard();
  return c ? c->mimeData(QClipboard::Clipboard) : nullptr;
}

}  // namespace

struct Clipboard::Impl {
  QMimeData* out = nullptr;
};

Clipboard::Clipboard() : impl_(new Impl) {}

Clipboard::~Clipboard() {
  // Non-null only when something was added since the last Close; data already handed over belongs
  // to the clipboard.
  delete impl_->out;
  delete impl_;
}

bool Clipboard::RawDataAvailable(const String& type) const {
  const QMimeData* d = systemMimeData();
  return d && d->hasFormat(mimeOf(type));
}

String Clipboard::RawData(const String& type) const {
  const QMimeData* d = systemMimeData();
  if (!d) return String();
  QByteArray bytes = d->data(mimeOf(type));
  // The length is passed along, so zero bytes inside the data survive.
  return String(bytes.constData(), size_t(bytes.size()));
}

void Clipboard::AddRawData(const String& data, const String& type) {
  if (!impl_->out) impl_->out = new QMimeData();
  impl_->out->setData(mimeOf(type), QByteArray(data.data(), qsizetype(data.size())));
}

bool Clipboard::TextAvailable() const {
  const QMimeData* d = systemMimeData();
  return d && d->hasText();
}

String Clipboard::Text() const {
  const QMimeData* d = systemMimeData();
  return d ? d->text().toStdString() : String();
}

void Clipboard::SetText(const String& text) {
  if (!impl_->out) impl_->out = new QMimeData();
  impl_->out->setText(QString::fromStdString(text));
}

bool Clipboard::PictureAvailable() const {
  const QMimeData* d = systemMimeData();
  return d && d->hasImage();
}

Ref<::Picture> Clipboard::GetPicture() const {
  const QMimeData* d = systemMimeData();
  if (!d || !d->hasImage()) return nullptr;
  QImage img = qvariant_cast<QImage>(d->imageData());
  // An image can be announced and still fail to convert, which leaves a null QImage.
  if (img.isNull()) return nullptr;
  Ref<::Picture> pic = ::Picture::create(img.width(), img.height(), 32);
  if (!pic) return nullptr;
  if (QImage* dest = pic->target()->pixels()) {
    // The new picture is white: drawing over it resolves any transparency over white.
    QPainter p(dest);
    p.drawImage(0, 0, img);
  }
  pic->target()->touched();
  return pic;
}

void Clipboard::SetPicture(const Ref<::Picture>& pic) {
  if (!pic) return;
  if (!impl_->out) impl_->out = new QMimeData();
  // RGB32 has no alpha channel, so the picture goes out opaque.
  impl_->out->setImageData(Native::image(*pic).convertToFormat(QImage::Format_RGB32));
}

void Clipboard::Close() {
  QMimeData* out = impl_->out;
  // Cleared first because setMimeData takes ownership: the destructor must not delete that object,
  // and later additions start a new set.
  impl_->out = nullptr;
  if (!out) return;
  if (QClipboard* c = systemClipboard()) {
    c->setMimeData(out, QClipboard::Clipboard);
  } else {
    delete out;
  }
}
