#pragma once
// The values every planner shares, set once at start-up: the school-work palette, the label styles, the
// planner's interface pictures and the stacking of due-date lozenges in a day. It also holds two rules:
// the ten default subjects of a new catalog and the due-date colour code of a school work.

#include <vector>

#include "platform/Color.h"

class bBitmap;
class bPalette;
class kbCatalog;
class someParams;
class textMetrics;
class trovSchoolwork;

namespace globAgenda {
inline Ref<bPalette> scowoPalette;
inline Ref<textMetrics> helperBigTxt;
inline Ref<textMetrics> helperStepTxt;
inline Ref<textMetrics> projectStyleMetrics;
inline Ref<someParams> projectStyleParams;
inline Ref<bBitmap> iconCheck;
inline std::vector<Ref<bBitmap>> iconFile;
// The lozenge of each colour code 0 to 4.
inline std::vector<Ref<bBitmap>> iconLOZA;
// Where the k-th lozenge of a day stands, in lozenge widths and heights from the cell's corner.
inline std::vector<double> offsetX;
inline std::vector<double> offsetY;
// Never set: black.
inline Color backgroundColor;

// Needs the interface picture library open.
void initGlobAgenda();
// Appends the ten default subjects "KB01" to "KB10", named in the current language.
void initKnowledgeBases(const Ref<kbCatalog>& catalog);
// 4 knowledge-base work, 3 done, 0 due before the reference day, 2 due within four days of it, else 1.
// A negative due day takes the work's own.
Integer getSchwkColorCode(const Ref<trovSchoolwork>& work, Integer referenceDay, Integer dueDay);
}  // namespace globAgenda
