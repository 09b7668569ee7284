#include "platform/ListBox.h"

#include <QListWidget>
#include <QPointer>
#include <algorithm>
#include <vector>

struct ListBox::Impl {
  QPointer<QListWidget> w;
  // The rows as given, byte for byte (the widget shows them decoded).
  std::vector<String> rows;
  Integer scroll = 0;
  Integer width = 100;
  Integer height = 100;
};

ListBox::ListBox() : impl_(new Impl) {
  impl_->w = new QListWidget();
  impl_->w->resize(impl_->width, impl_->height);
}

ListBox::~ListBox() {
  // A window that adopted the widget deletes it with itself; otherwise it is ours.
  if (impl_->w && !impl_->w->parent()) impl_->w->deleteLater();
  delete impl_;
}

void ListBox::AddRow(const String& text) {
  impl_->rows.push_back(text);
  if (impl_->w) impl_->w->addItem(QString::fromStdString(text));
}

Integer ListBox::RowCount() const {
  return Integer(impl_->rows.size());
}

String ListBox::List(Integer row) const {
  if (row < 0 || row >= RowCount()) return String();
  return impl_->rows[size_t(row)];
}

void ListBox::DeleteAllRows() {
  impl_->rows.clear();
  if (impl_->w) impl_->w->clear();
  impl_->scroll = 0;
}

Integer ListBox::Width() const {
  return impl_->w ? Integer(impl_->w->width()) : impl_->width;
}

Integer ListBox::Height() const {
  return impl_->w ? Integer(impl_->w->height()) : impl_->height;
}

void ListBox::setSize(Integer width, Integer height) {
  impl_->width = std::max<Integer>(0, width);
  impl_->height = std::max<Integer>(0, height);
  if (impl_->w) impl_->w->resize(impl_->width, impl_->height);
}

Integer ListBox::ScrollPosition() const {
  return std::clamp<Integer>(impl_->scroll, 0, std::max<Integer>(0, RowCount() - 1));
}

void ListBox::setScrollPosition(Integer row) {
  impl_->scroll = std::clamp<Integer>(row, 0, std::max<Integer>(0, RowCount() - 1));
  // A hidden widget has no scroll range yet; the row is kept and shown once it is laid out.
  if (impl_->w && impl_->scroll < impl_->w->count())
    impl_->w->scrollToItem(impl_->w->item(impl_->scroll), QAbstractItemView::PositionAtTop);
}

void* ListBox::nativeWidget() const {
  return impl_->w.data();
}
