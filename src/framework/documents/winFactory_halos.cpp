// The selection and edition halos, drawn alike by every kind of object. The strokes are pixels wide
// whatever the zoom: the drawing surface's halo primitives see to it.

#include "editing/uiTextEditor.h"
#include "foundation/bRect.h"
#include "framework/documents/winFactory.h"
#include "graphics/bGraphics.h"
#include "platform/Strings.h"

namespace winFactory {

// The margin moves the corner out once and widens each dimension twice, so the grown rectangle
// stays centred: a 100 by 50 box at (10, 10) with margin 3 gives 106 by 56 at (7, 7).
void drawSelectionHalo(const Ref<bGraphics>& g, double x, double y, double w, double h, Integer margin) {
  g->drawHalo(x - margin, y - margin, w + 2.0 * margin, h + 2.0 * margin, theSelectionColor,
              theSelectionColorDK);
}

void drawSelectionHalo(const Ref<bGraphics>& g, const Ref<bRect>& r, Integer margin) {
  drawSelectionHalo(g, r->x(), r->y(), r->w(), r->h(), margin);
}

void drawSelectionHalo(const Ref<bGraphics>& g, const std::vector<double>& points) {
  drawSelectionHalo(g, points, theSelectionColor, theSelectionColorDK);
}

void drawSelectionHalo(const Ref<bGraphics>& g, const std::vector<double>& points, Color inner, Color outer) {
  g->drawHaloPolygon(points, inner, outer);
}

void drawEditionHalo(const Ref<bGraphics>& g, double x, double y, double w, double h, Integer, Color c) {
  g->fillEditor(x, y, w, h, c);
}

void drawTextEditorCompletly(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder,
                             const Ref<uiTextEditor>& editor, bool frameWhenEmpty, Integer frameMargin,
                             Integer findMargin, Color haloColor) {
  if (!editor) return;
  if (finder) {
    // The find colour must be set before the fill, which paints the click area with it.
    finder->setFindColor(editor);
    finder->fillRect(editor->topX - findMargin, editor->topY - findMargin,
                     editor->hitWidth(ev) + 2.0 * findMargin, editor->topH + 2.0 * findMargin, 0, false);
    // The links come after the fill, which would otherwise cover whatever they put in the finder.
    editor->drawHyper(ev, view, finder);
  }
  if (view) {
    // The halo fills the whole box, so it has to go down before the text is drawn.
    if (editor->inEdition)
      drawEditionHalo(view, editor->topX, editor->topY, editor->topW, editor->topH, findMargin, haloColor);
    editor->draw(ev, view, finder);
  }
  // The frame lies outside the box by frameMargin, and position and size are rounded separately:
  // topX 10.4 with margin 2 starts at 8.
  if (frameWhenEmpty && view && !editor->isSomethingThere()) {
    view->setPen(1);
    view->setForeColor(Color(0xAAAAAA));
    const double m = frameMargin;
    view->drawRect(Round(editor->topX - m), Round(editor->topY - m), Round(editor->topW + 2 * m),
                   Round(editor->topH + 2 * m), 0, false);
  }
}

}  // namespace winFactory
