#pragma once
// A planner page for the planner tests: a page view that answers what school works ask of it, from a
// first month, a day width and a subject catalog; and the study layer's texts in a chosen language.

#include <vector>

#include "foundation/bDate.h"
#include "foundation/generalUtils.h"
#include "framework/view/qelView.h"
#include "menus/menuAnchor.h"
#include "planner/agendaServices.h"
#include "planner/kbCatalog.h"
#include "platform/Dictionary.h"
#include "platform/Strings.h"
#include "study/document/globTROV.h"
#include "support/testSupport.h"

namespace plannerTest {

class PlannerPage : public qelView, public agendaServices {
 public:
  Ref<bDate> monthBegin = make<bDate>(1, 9, 2008);
  Integer dayWidth = 20;
  Ref<kbCatalog> catalog = make<kbCatalog>();
  double freeHeight = 140.7;

  Integer daysFromBegin(const Ref<bDate>& date) override {
    return 1 + toInteger(date->clone()->getNbrDaysDifference(monthBegin));
  }
  Integer calendarDayWidth() override { return dayWidth; }
  String kbName(Integer index) override {
    return index < 0 || index > catalog->uBound() ? String("??") : catalog->nameAT(index);
  }
  Color kbColor(Integer index) override {
    return index < 0 || index > catalog->uBound() ? Color(0x000000) : catalog->kbCOLOR[size_t(index)];
  }
  double nextAvailableYpos(const Ref<trovSchoolwork>&) override { return freeHeight; }
  // The works whose dates were asked for.
  std::vector<Ref<qelObject>> rangeAsked;
  void changeSchoolworkRange(const Ref<uiEvent>&, const Ref<qelObject>& work) override {
    rangeAsked.push_back(work);
  }
  Ref<menuAnchor> subjects;
  Ref<menuAnchor> kbMenu() override { return subjects; }
};

// The texts of the program in one language for the life of a test.
class Language {
 public:
  explicit Language(Integer language) : language_(generalUtils::theApplicationLanguage, language) {
    globTROV::initTROVtranslationDict();
  }

 private:
  testSupport::Restore<Ref<Dictionary>> tables_{generalUtils::dict2dictLang, nullptr};
  testSupport::Restore<Integer> language_;
};

}  // namespace plannerTest
