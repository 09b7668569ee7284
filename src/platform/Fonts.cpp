/*
 * Both functions fetch the whole family list from Qt on every call and keep nothing between calls.
 */
#include "platform/Fonts.h"

#include <QFontDatabase>
#include <QStringList>

Integer FontCount() {
  return Integer(QFontDatabase::families().size());
}

String Font(Integer index) {
  QStringList families = QFontDatabase::families();
  if (index < 0 || index >= families.size()) return "";
  return families.at(index).toStdString();
}
