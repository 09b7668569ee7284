// The description and user-data texts of a school work, and what the work derives from them.

#include <algorithm>
#include <string_view>
#include <vector>

#include "foundation/generalUtils.h"
#include "foundation/trace.h"
#include "graphics/textMetrics.h"
#include "planner/agendaServices.h"
#include "planner/trovSchoolwork.h"
#include "platform/Strings.h"
#include "store/pPlainString.h"

namespace {
// The fields of a text cut at an ASCII separator, as Split cuts it (none in an empty text), seen in place:
// a year of works is read at each opening. No byte of a longer UTF-8 character is ASCII, and no other
// character folds to a punctuation mark, so comparing the bytes finds the separators Split finds.
std::vector<std::string_view> fieldsOf(std::string_view text, char separator) {
  std::vector<std::string_view> out;
  if (text.empty()) return out;
  out.reserve(size_t(std::count(text.begin(), text.end(), separator)) + 1);
  size_t start = 0;
  for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
    out.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  out.push_back(text.substr(start));
  return out;
}

std::string_view fieldAt(const std::vector<std::string_view>& fields, size_t index,
                         std::string_view fallback) {
  return index < fields.size() ? fields[index] : fallback;
}
}  // namespace

String trovSchoolwork::at(const std::vector<String>& array, Integer index, const String& fallback) {
  if (index < 0 || size_t(index) >= array.size()) return fallback;
  return array[size_t(index)];
}

void trovSchoolwork::decortiqueSpec() {
  // Their hashes made once: a year of works is read at each opening.
  static const Dictionary::HashedKey kUnknown{"ProjectUnknown"}, kStep{"Étape"}, kDeadline{"StepDeadline"},
      kEval{"StepEval"};
  const std::vector<std::string_view> fields =
      fieldsOf(templateData ? std::string_view(templateData->text) : std::string_view(), '|');
  // The translated fallbacks are looked up only when a field is missing.
  projectName->tData = fields.empty() ? generalUtils::MU(kUnknown) : String(fields[0]);
  projectStepFormula = String(fieldAt(fields, 1, "C"));
  const std::string_view stepList = fieldAt(fields, 2, "A;B;C;D;E;F");
  KBnumber = toInteger(Val(fieldAt(fields, 3, "0")));
  isEMPTY = false;

  Integer s = 4;
  if (sameText(projectStepFormula, "A")) {
    s = 3;
  } else if (sameText(projectStepFormula, "B") || sameText(projectStepFormula, "C")) {
    s = 4;
  } else if (sameText(projectStepFormula, "K")) {
    s = -1;
    isEMPTY = true;
  } else {
    projectStepFormula = "C";
  }
  const size_t size = size_t(s + 3);
  projectStepDayPCent.resize(size, 0.0);
  projectStepName.resize(size);
  userCheckedStep.resize(size, false);
  projectStepSTARTx.resize(size, 0);

  if (isKB() || isEMPTY) return;
  const std::vector<std::string_view> names = fieldsOf(stepList, ';');
  auto name = [&](Integer i, const Dictionary::HashedKey& fallbackKey) {
    return i < Integer(names.size()) ? String(names[size_t(i)]) : generalUtils::MU(fallbackKey);
  };
  for (Integer i = 1; i <= s; ++i) projectStepName[size_t(i)] = Str(i) + ". " + name(i - 1, kStep);
  projectStepName[size_t(s + 1)] = Str(s + 1) + ". " + name(s, kDeadline);
  projectStepName[size_t(s + 2)] = Str(s + 2) + ". " + generalUtils::MU(kEval);
}

void trovSchoolwork::decortiqueUser() {
  const String text = userDataSaved ? userDataSaved->text : String();
  // A new work is bound before it is given any user data: that is not a fault.
  if (text.empty()) return;
  const std::vector<std::string_view> halves = fieldsOf(text, ';');
  if (halves.size() != 2) {
    trace::beepError();
    return;
  }
  const std::vector<std::string_view> subjects = fieldsOf(halves[0], ',');
  userMatterAssociated.assign(subjects.size(), 0);
  for (size_t i = 0; i < subjects.size(); ++i) userMatterAssociated[i] = toInteger(Val(subjects[i]));
  const std::vector<std::string_view> ticks = fieldsOf(halves[1], ',');
  userCheckedStep.assign(ticks.size(), false);
  for (size_t i = 0; i < ticks.size(); ++i) userCheckedStep[i] = ticks[i] == "1";
}

void trovSchoolwork::encortiqueUser() {
  String out;
  for (size_t i = 0; i < userMatterAssociated.size(); ++i) {
    if (i) out += ",";
    out += Str(userMatterAssociated[i]);
  }
  out += ";";
  for (size_t i = 0; i < userCheckedStep.size(); ++i) {
    if (i) out += ",";
    out += userCheckedStep[i] ? "1" : "0";
  }
  userDataSaved->text = out;
}

bool trovSchoolwork::isDone() const {
  // Entry 0 and the due-date and assessment steps do not count.
  const Integer u = Integer(userCheckedStep.size()) - 1;
  Integer ticked = 0;
  for (Integer i = 1; i <= u - 2; ++i)
    if (userCheckedStep[size_t(i)]) ++ticked;
  return ticked == u - 2;
}

Integer trovSchoolwork::getKB() {
  if (userMatterAssociated.empty()) userMatterAssociated.push_back(0);
  return userMatterAssociated[0];
}

void trovSchoolwork::synchKB() {
  if (userMatterAssociated.empty()) userMatterAssociated.push_back(0);
  if (!isKB()) return;
  if (auto planner = agenda()) projectName->tData = planner->kbName(userMatterAssociated[0]);
  titKB = generalUtils::MU("KB");
}
