#pragma once
// A paragraph laid out at a card field's width, in our text and in QTextLayout, for the benches that lay
// long paragraphs out in many scripts.
#include <QFont>
#include <QString>
#include <QTextLayout>

#include "foundation/bGContext.h"
#include "foundation/textStyle.h"
#include "platform/Strings.h"
#include "text/textPresenter.h"

namespace fieldLayout {
// A card field's width and its text's font.
constexpr double fieldWidth = 476;
constexpr int fontSize = 18;
inline const char* const fontName = "DejaVu Serif";

// The unit repeated until the text holds n characters.
inline String repeated(const String& unit, long n) {
  const long unitLength = Len(unit);
  String text;
  for (long count = 0; count < n; count += unitLength) text += unit;
  return text;
}

// Our text of one paragraph, laid out at width (0: on one line).
inline Ref<textPresenter> paragraph(const String& text, double width = fieldWidth) {
  auto style = make<textStyle>();
  style->set(fontName, fontSize, false, false, false, Color(0));
  auto t = make<textPresenter>();
  t->defaultTextStyle = style;
  t->wrap = width > 0;
  t->width = width;
  // The context first: set on a text already laid out, it would lay it out once more.
  t->setCtx(make<bGContext>());
  t->addQuickStr(t->addPrep(nullptr), text, style);
  t->recalcAfter(true);
  return t;
}

// The lines QTextLayout lays the text out in at the field's width.
inline int theirLines(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  while (true) {
    QTextLine line = layout.createLine();
    if (!line.isValid()) break;
    line.setLineWidth(fieldWidth);
  }
  layout.endLayout();
  return layout.lineCount();
}
}  // namespace fieldLayout
