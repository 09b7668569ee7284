#pragma once
// The application's menu bar as a model: its menus by title. On Linux each document window carries a bar
// of its own that mirrors the one model; the menus themselves and their mirrors come with the
// application's commands.

#include <vector>

#include "platform/Object.h"

class MenuBar : public Object {
 public:
  // Appends a menu title.
  void Append(const String& title) { titles_.push_back(title); }
  Integer Count() const { return Integer(titles_.size()); }
  // The title of menu i, from 0; empty out of range.
  String Item(Integer i) const { return i >= 0 && i < Count() ? titles_[size_t(i)] : String(); }

  // The application's bar, which windows given no bar of their own receive; made on first use.
  static Ref<MenuBar> applicationBar();
  static void setApplicationBar(const Ref<MenuBar>& bar);

 private:
  std::vector<String> titles_;
};
