#pragma once
// The Qt menu bars that mirror the menu model (platform-internal).

#include "platform/MenuBar.h"

class QKeySequence;
class QMenuBar;
class QWidget;

struct MenuMirror {
  // A new Qt bar in the window widget that mirrors the model; the widget owns it.
  static QMenuBar* attach(QWidget* window, const Ref<MenuBar>& model);
  // Every live bar follows its model: the items, their texts, states, check marks and shortcuts.
  static void updateAll();
  // "Cmd+Shift+Z" as a Qt key sequence (Cmd is Ctrl).
  static QKeySequence keySequence(const String& shortcut);
  // Tests.
  static void typeChord(QWidget* window, const String& chord);
  static String describe(QMenuBar* bar);
  static Ref<Picture> pictureWithMenuOpen(QWidget* window, QMenuBar* bar, const String& menu);
};
