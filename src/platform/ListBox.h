#pragma once
// The framework's list box: rows of text, a scroll position counted in rows. It works whether or not it
// sits in a shown window.

#include "platform/Object.h"

class ListBox : public Object {
 public:
  ListBox();
  ~ListBox() override;

  // Appends a row at the end.
  void AddRow(const String& text);
  Integer RowCount() const;
  // The text of a row counted from 0; empty outside the rows.
  String List(Integer row) const;
  void DeleteAllRows();

  // Size in pixels.
  Integer Width() const;
  Integer Height() const;
  void setSize(Integer width, Integer height);

  // The first visible row, counted from 0; kept between 0 and the last row.
  Integer ScrollPosition() const;
  void setScrollPosition(Integer row);

  // The Qt widget, for other platform classes only.
  void* nativeWidget() const;

 private:
  struct Impl;
  Impl* impl_;
};
