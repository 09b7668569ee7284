/*
 * Keeps types and descriptions in two parallel vectors, where one index names both halves of an
 * entry. Every insertion and removal must therefore touch both vectors at the same place.
 */
#include "dialogs/viewTemplateChoices.h"

#include "platform/Strings.h"

namespace {
// Two texts match without regard to case and two objects only when they are the same instance;
// other pairs use the Variant's own equality.
bool sameChoice(const Variant& a, const Variant& b) {
  if (a.isString() && b.isString()) return sameText(a.stringValue(), b.stringValue());
  if (a.isObject() && b.isObject()) return a.objectValue().get() == b.objectValue().get();
  return a == b;
}
}  // namespace

void viewTemplateChoices::addItem(const Variant& type, const String& desc) {
  if (!type.isNil()) {
    LstType.push_back(type);
    LstDesc.push_back(desc);
  }
  // The limit cuts from the end, so in a full list the entry just appended is the one dropped.
  if (myLimit > 0) limitCount();
}

void viewTemplateChoices::clearItems() {
  LstType.clear();
  LstDesc.clear();
  // With -1, chosenType gives nil and chosenDesc an empty string until choose is called.
  currentChoice = -1;
}

void viewTemplateChoices::choose(Integer i) {
  if (i >= 0 && i <= uBound()) currentChoice = i;
}

Variant viewTemplateChoices::chosenType() const {
  return thisType(currentChoice);
}

String viewTemplateChoices::chosenDesc() const {
  return thisDesc(currentChoice);
}

Variant viewTemplateChoices::thisType(Integer i) const {
  if (i < 0 || i > uBound()) return Variant();
  return LstType[size_t(i)];
}

String viewTemplateChoices::thisDesc(Integer i) const {
  if (i < 0 || i > uBound()) return String();
  return LstDesc[size_t(i)];
}

bool viewTemplateChoices::empty() const {
  return LstType.empty();
}

Integer viewTemplateChoices::chosen() const {
  return currentChoice;
}

Integer viewTemplateChoices::uBound() const {
  // Converted to Integer before subtracting, so that an empty list gives -1 rather than a huge
  // unsigned number.
  return Integer(LstType.size()) - 1;
}

void viewTemplateChoices::addFirst(const Variant& type, const String& desc) {
  if (type.isNil()) return;
  for (size_t k = 0; k < LstType.size(); ++k) {
    if (!sameChoice(LstType[k], type)) continue;
    LstType.erase(LstType.begin() + std::ptrdiff_t(k));
    LstDesc.erase(LstDesc.begin() + std::ptrdiff_t(k));
    break;
  }
  LstType.insert(LstType.begin(), type);
  LstDesc.insert(LstDesc.begin(), desc);
  if (myLimit > 0) limitCount();
}

void viewTemplateChoices::limitCount() {
  if (myLimit <= 0) return;
  // With a limit of 3 and four entries, uBound is 3 and one entry goes; at 2 the loop stops.
  while (uBound() >= myLimit) {
    LstType.pop_back();
    LstDesc.pop_back();
  }
}
