// The step formulas of a school work: how many days each work step receives out of the days between the
// start and due dates. The due-date and assessment steps take one day each.

#include <algorithm>
#include <cmath>

#include "planner/trovSchoolwork.h"
#include "platform/Strings.h"

namespace {
// Upper bound first, then the lower one.
double clampShare(double x, double lo, double hi) {
  return std::max(lo, std::min(hi, x));
}

// Writes elements 1 to the table's end from the shares given in step order; the table always holds them.
void setShares(std::vector<double>& table, std::initializer_list<double> shares) {
  // Entry 0 is left untouched, since steps count from 1. Formula A has a table of six entries for
  // its five shares, B and C one of seven for six.
  size_t i = 1;
  for (double s : shares) {
    if (i < table.size()) table[i] = s;
    ++i;
  }
}
}  // namespace

// Depends on nbrOfDays being up to date and on decortiqueSpec() having sized the table. That
// method also turns an unknown formula into C; K has one step, which takes the full share.
void trovSchoolwork::recalcSteps() {
  if (sameText(projectStepFormula, "A")) {
    recalcStepsFormula_A();
  } else if (sameText(projectStepFormula, "B")) {
    recalcStepsFormula_B();
  } else if (sameText(projectStepFormula, "C")) {
    recalcStepsFormula_C();
  } else if (sameText(projectStepFormula, "K")) {
    if (projectStepDayPCent.size() > 1) projectStepDayPCent[1] = 1.0;
  }
}

// Steps 1 and 3 are computed and step 2 takes the remaining days, so the three always add up to
// nbrOfDays; the two closing days come on top. Ten days give 2, 6 and 2.
void trovSchoolwork::recalcStepsFormula_A() {
  const double n = double(nbrOfDays);
  double s1 = 0, s3 = 0;
  if (nbrOfDays == 1) {
    s1 = 0.33, s3 = 0.33;
  } else if (nbrOfDays == 2 || nbrOfDays == 3) {
    s1 = 0.5, s3 = 0.5;
  } else if (nbrOfDays == 4) {
    s1 = 0.5, s3 = 1;
  } else if (nbrOfDays == 5) {
    s1 = 1, s3 = 1;
  } else if (nbrOfDays < 22) {
    s1 = clampShare(std::floor(n / 5), 1, 2);
    s3 = clampShare(std::floor(n / 4), 1, 4);
  } else {
    // From 22 days on the upper limits disappear and the old maximum becomes the minimum for step
    // 3: 21 days give 2, 15 and 4, while 22 give 4, 13 and 5.
    s1 = std::max(std::floor(n / 5), 2.0);
    s3 = std::max(std::floor(n / 4), 4.0);
  }
  setShares(projectStepDayPCent, {s1, n - s1 - s3, s3, 1, 1});
}

void trovSchoolwork::recalcStepsFormula_B() {
  const double n = double(nbrOfDays);
  double s1 = 0, s3 = 0, s4 = 0;
  if (nbrOfDays == 1) {
    s1 = 0.25, s3 = 0.25, s4 = 0.25;
  } else if (nbrOfDays == 2) {
    s1 = 0.5, s3 = 0.5, s4 = 0.5;
  } else if (nbrOfDays == 3) {
    s1 = 0.5, s3 = 1, s4 = 0.5;
  } else if (nbrOfDays == 4) {
    s1 = 0.5, s3 = 1, s4 = 1;
  } else if (nbrOfDays == 5) {
    s1 = 1, s3 = 1, s4 = 1;
  } else if (nbrOfDays < 22) {
    s1 = clampShare(std::floor(n / 6), 1, 2);
    s3 = clampShare(std::floor(n / 3.5), 1, 5);
    s4 = clampShare(std::floor(n / 5) + 1, 1, 4);
  } else {
    s1 = clampShare(std::floor(n / 8), 3, 5);
    // Step 3 has no upper limit here, so it keeps growing with the work beside step 2. Thirty days
    // give 3, 15, 7 and 5.
    s3 = std::max(std::floor(n / 4.15), 5.0);
    s4 = clampShare(std::floor(n / 7) + 1, 3, 8);
  }
  setShares(projectStepDayPCent, {s1, n - s1 - s3 - s4, s3, s4, 1, 1});
}

// Here step 3 takes the rest. Ten days give 1, 2, 4 and 3.
void trovSchoolwork::recalcStepsFormula_C() {
  const double n = double(nbrOfDays);
  double s1 = 0, s2 = 0, s4 = 0;
  if (nbrOfDays == 1) {
    s1 = 0.25, s2 = 0.25, s4 = 0.25;
  } else if (nbrOfDays == 2) {
    s1 = 0.5, s2 = 0.5, s4 = 0.5;
  } else if (nbrOfDays == 3) {
    s1 = 0.5, s2 = 0.5, s4 = 1;
  } else if (nbrOfDays == 4) {
    s1 = 0.5, s2 = 1, s4 = 1;
  } else if (nbrOfDays == 5) {
    s1 = 1, s2 = 1, s4 = 1;
  } else if (nbrOfDays < 22) {
    s1 = clampShare(std::floor(n / 6.5), 1, 2);
    s2 = clampShare(std::floor(n / 3.5), 1, 4);
    s4 = clampShare(std::floor(n / 4) + 1, 1, 4);
  } else {
    // All three shares are capped, at 5, 8 and 8. From 49 days on they stay there, and every
    // further day goes to step 3.
    s1 = clampShare(std::floor(n / 8), 2, 5);
    s2 = clampShare(std::floor(n / 6), 5, 8);
    s4 = clampShare(std::floor(n / 7) + 1, 3, 8);
  }
  setShares(projectStepDayPCent, {s1, s2, n - s1 - s2 - s4, s4, 1, 1});
}
