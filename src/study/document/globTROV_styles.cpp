/*
 * Creates the text styles, colours and view descriptions shared by the study layer, all in one
 * call that builds them anew each time.
 */
#include "study/document/globTROV.h"

#include "foundation/generalUtils.h"
#include "foundation/mathAndGraphics.h"
#include "graphics/bPalette.h"
#include "graphics/textMetrics.h"
#include "platform/Dictionary.h"

namespace globTROV {

// The font and the translated texts are read during the call, so generalUtils::theFontWriting and
// the texts behind MU must be ready first.
void initTROVStyles() {
  using mathAndGraphics::HSB;
  const String& font = generalUtils::theFontWriting;

  trovStyleIndexList = make<textMetrics>();
  trovStyleIndexList->set(font, 18, false, false, false, Color(0x000000));

  trovStyleIndexColors = make<bPalette>();
  const Color indexColours[6] = {HSB(68, 14, 100), HSB(68, 20, 100), HSB(60, 38, 85),
                                 HSB(186, 28, 90), HSB(60, 28, 93),  HSB(60, 38, 100)};
  for (Integer i = 0; i < 6; ++i) trovStyleIndexColors->setColour(i, indexColours[i]);

  trovWPBigTextDecoStyle = make<textStyle>();
  trovWPBigTextDecoStyle->set(font, 60, true, false, false, Color(0x000000));

  // Translated here once: the new-page dialog shows them in the language of the run.
  viewDescription = make<Dictionary>();
  // Each pair maps a view code to the text key of its description; "anyv" is also the class ID
  // that TPLIBinit gives the template catalog.
  const char* const descriptions[][2] = {{"dIRC", "zn 001"},  {"dlSH", "zn 002a"}, {"dlSN", "zn 002b"},
                                         {"dlSZ", "zn 002c"}, {"dlDG", "zn 003"},  {"dIQA", "zn 004"},
                                         {"dlGV", "zn 005"},  {"anyv", "zn 999"}};
  for (const auto& d : descriptions) viewDescription->setValue(String(d[0]), generalUtils::MU(d[1]));

  HilitePanelColor = HSB(60, 40, 100);
  letFieldsStyleThemselves();
}

}  // namespace globTROV
