/*
 * Fills the shared planner values once and holds the subject and colour code rules. Palette, fonts
 * and pictures are set in one pass whose order matters, because the label styles read palette
 * entries set just before them.
 */
#include "planner/globAgenda.h"

#include "canvas/uiBitmapLibrary.h"
#include "foundation/bBitmap.h"
#include "foundation/generalUtils.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/someParams.h"
#include "graphics/bPalette.h"
#include "graphics/textMetrics.h"
#include "planner/kbCatalog.h"
#include "planner/trovSchoolwork.h"
#include "platform/Strings.h"

namespace globAgenda {

void initGlobAgenda() {
  using mathAndGraphics::HSB;
  using uiBitmapLibrary::getAppBmp;
  const String& font = generalUtils::theFontWriting;

  scowoPalette = make<bPalette>();
  scowoPalette->setColour(0, HSB(119, 100, 20));
  scowoPalette->setColour(1, HSB(119, 0, 100));
  scowoPalette->setColour(2, HSB(119, 100, 44));
  // Left out of the shared values but set at start-up with the others, so no work reads it as black.
  scowoPalette->setColour(3, HSB(119, 60, 50));

  helperBigTxt = make<textMetrics>();
  // Reads palette entry 2, so the palette must be filled by now.
  helperBigTxt->set(font, 18, false, false, false, scowoPalette->colour(2));
  helperStepTxt = make<textMetrics>();
  helperStepTxt->set(font, 14, false, false, false, Color(0x000000));

  iconCheck = getAppBmp("ico CHECK2");
  iconFile = {getAppBmp("ico FILE VYX2"), getAppBmp("ico FILE VYX KB")};
  // The position in this list is the colour code, so it is emptied first: a second call would
  // otherwise append behind the old pictures.
  iconLOZA.clear();
  for (const char* name : {"ico LOZA b", "ico LOZA j", "ico LOZA r", "ico LOZA v", "ico PICO n"})
    iconLOZA.push_back(getAppBmp(name));

  scowoPalette->setColour(4, HSB(198, 14, 95));
  scowoPalette->setColour(5, HSB(54, 82, 94));
  scowoPalette->setColour(6, HSB(15, 75, 94));
  scowoPalette->setColour(7, HSB(118, 46, 95));

  // Six places filling a triangle diagonal by diagonal: the first at the corner, the second 0.3 of
  // a width to the right, the third 0.3 of a height down, and so on to the sixth at 0.6 down.
  offsetX = {0, 0.3, 0, 0.6, 0.3, 0};
  offsetY = {0, 0, 0.3, 0, 0.3, 0.6};

  projectStyleMetrics = make<textMetrics>();
  projectStyleMetrics->set(font, 18, false, false, false, Color(0x000000));
  projectStyleParams = make<someParams>();
  projectStyleMetrics->intoSomeParams(projectStyleParams);
  projectStyleParams->setValue("ALIGN", Integer(1));
  projectStyleParams->setValue("dyLine", Integer(1));
}

void initKnowledgeBases(const Ref<kbCatalog>& catalog) {
  if (!catalog) return;
  Integer hue = 230;
  bool light = false;
  for (Integer i = 1; i <= 10; ++i) {
    // Neighbours differ in both hue and strength: the first subject is a dark 230, the second a
    // light 0, the third a dark 130.
    const Color colour = light ? mathAndGraphics::HSB(hue, 60, 100) : mathAndGraphics::HSB(hue, 100, 60);
    light = !light;
    // Pads to two digits: 9 gives "KB09" and 10 gives "KB10".
    const String tag = (i <= 9 ? String("KB0") : String("KB")) + Str(i);
    catalog->append(colour, tag, generalUtils::MU(tag));
    hue = (hue + 130) % 360;
  }
}

Integer getSchwkColorCode(const Ref<trovSchoolwork>& work, Integer referenceDay, Integer dueDay) {
  if (!work) return 1;
  if (dueDay < 0) dueDay = work->dateEndIndex;
  // The order of the tests is the rule: a subject item is 4 even when done, and a done work stays
  // 3 even past its due day. For reference day 20, a due day of 19 gives 0, 20 to 24 give 2 and 25
  // gives 1.
  if (work->isKB()) return 4;
  if (work->isDone()) return 3;
  if (dueDay < referenceDay) return 0;
  if (dueDay <= referenceDay + 4) return 2;
  return 1;
}

}  // namespace globAgenda
