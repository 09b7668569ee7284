#pragma once
// The framework's list box: rows of text, a scroll position counted in rows. It works whether or not it
// sits in a shown window.

#include <functional>
#include <memory>

#include "platform/Window.h"

class ListBox : public Control {
 public:
  ListBox();
  ~ListBox() override;

  // Appends a row at the end.
  void AddRow(const String& text);
  Integer RowCount() const;
  // The text of a row counted from 0; empty outside the rows.
  String List(Integer row) const;
  void DeleteAllRows();

  // The width of the one column in pixels; longer rows are cut there and the list scrolls sideways to it.
  // 0 (the start) makes the column as wide as the longest row.
  void setColumnWidth(Integer pixels);
  Integer ColumnWidth() const;

  // The first visible row, counted from 0; kept between 0 and the last row.
  Integer ScrollPosition() const;
  void setScrollPosition(Integer row);
  // The selected row, counted from 0; -1 when none. Selecting as the user does runs onChange.
  Integer ListIndex() const;
  void setListIndex(Integer row);
  std::function<void()> onChange;

 private:
  struct Impl;
  std::unique_ptr<Impl> const impl_;
};
