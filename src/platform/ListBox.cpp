/*
 * Keeps the rows, selection, scroll row and column width in its own fields and mirrors them into a
 * Qt list widget. Reads are answered from the fields, so they still work once the widget is gone.
 * While the widget lives, a selection goes through it, and its change signal records the row and
 * runs onChange; without it the setter does both.
 */
#include "platform/ListBox.h"

#include <QFontMetrics>
#include <QListWidget>
#include <QPointer>
#include <algorithm>
#include <vector>

#include "platform/Application.h"
#include "platform/internal/Native.h"

struct ListBox::Impl {
  // Turns null by itself when Qt destroys the widget, hence the tests before use.
  QPointer<QListWidget> w;
  // The rows as given, byte for byte (the widget shows them decoded).
  std::vector<String> rows;
  Integer scroll = 0;
  Integer columnWidth = 0;
  Integer selected = -1;
  QMetaObject::Connection changed;

  // Callers make sure the widget is alive, since its font gives the height. With width 0 the
  // invalid size lets the item's text decide.
  void sizeItem(QListWidgetItem* item) const {
    if (columnWidth > 0)
      item->setSizeHint(QSize(columnWidth, QFontMetrics(w->font()).height() + 2));
    else
      item->setSizeHint(QSize());
  }
};

ListBox::ListBox() : impl_(std::make_unique<Impl>()) {
  impl_->w = new QListWidget();
  Native::adoptWidget(*this, impl_->w);
  setSize(100, 100);
  impl_->changed = QObject::connect(impl_->w, &QListWidget::currentRowChanged, [this](int row) {
    // Stored before the handler runs, so ListIndex read inside onChange gives the new row.
    impl_->selected = row;
    guardedCall("list change", [this] {
      if (onChange) onChange();
    });
  });
}

ListBox::~ListBox() {
  // The widget may outlive us inside its window; it must not call back.
  QObject::disconnect(impl_->changed);
}

void ListBox::AddRow(const String& text) {
  impl_->rows.push_back(text);
  if (!impl_->w) return;
  auto* item = new QListWidgetItem(QString::fromStdString(text));
  impl_->sizeItem(item);
  impl_->w->addItem(item);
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
  // Rows and selection are reset before the widget is cleared, so a handler set off by that
  // clearing already finds an empty list.
  impl_->selected = -1;
  if (impl_->w) impl_->w->clear();
  impl_->scroll = 0;
}

void ListBox::setColumnWidth(Integer pixels) {
  impl_->columnWidth = std::max<Integer>(0, pixels);
  if (!impl_->w) return;
  for (int i = 0; i < impl_->w->count(); ++i) impl_->sizeItem(impl_->w->item(i));
}

Integer ListBox::ColumnWidth() const {
  return impl_->columnWidth;
}

Integer ListBox::ScrollPosition() const {
  // With no rows the upper bound is max(0, -1) = 0, which keeps the clamp's range valid.
  return std::clamp<Integer>(impl_->scroll, 0, std::max<Integer>(0, RowCount() - 1));
}

void ListBox::setScrollPosition(Integer row) {
  impl_->scroll = std::clamp<Integer>(row, 0, std::max<Integer>(0, RowCount() - 1));
  // A hidden widget has no scroll range yet; the row is kept and shown once it is laid out.
  if (impl_->w && impl_->scroll < impl_->w->count())
    impl_->w->scrollToItem(impl_->w->item(impl_->scroll), QAbstractItemView::PositionAtTop);
}

Integer ListBox::ListIndex() const {
  return impl_->selected >= 0 && impl_->selected < RowCount() ? impl_->selected : -1;
}

void ListBox::setListIndex(Integer row) {
  const Integer wanted = row >= 0 && row < RowCount() ? row : -1;
  if (impl_->w) {
    // Signals only when the current row really changes; the branch below compares first to the
    // same effect.
    impl_->w->setCurrentRow(int(wanted));
  } else if (wanted != impl_->selected) {
    impl_->selected = wanted;
    if (onChange) onChange();
  }
}
