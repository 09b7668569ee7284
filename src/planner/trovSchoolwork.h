#pragma once
// A school work of the planner: an assignment laid across the day strip from its start date to its due
// date, cut into dated steps with ticks and tagged with a subject. Two stored texts carry most of it: the
// description, fixed at creation (name, step formula, step names, knowledge-base number, fields joined by
// "|"), and the user data that the pupil changes (subject list ";" tick list).

#include <memory>
#include <vector>

#include "framework/objects/qelObject.h"
#include "study/document/trovDocument.h"

class agendaServices;
class bDate;
class bPalette;
class FolderItem;
class pPlainString;
class pPoint;
class qelTextObjectPart;
class textMetrics;

class trovSchoolwork : public qelObject, public schoolworkLiveABLE {
 public:
  // A work of that planner page, not yet bound: today to four days later within the month. The page's
  // planner services are found on the view itself.
  explicit trovSchoolwork(const Ref<qelView>& view);

  Ref<bDate> dateBegin;
  Ref<bDate> dateEnd;
  Integer nbrOfDays = 0;
  Integer height = 18;
  Integer dateEndIndex = 0;
  // The planner page; its planner services when it offers them.
  WeakRef<qelView> myAgenda;
  Integer dateBeginIndex = 0;
  Ref<bPalette> palColours;
  Ref<pPlainString> templateFilePathSaved;
  Ref<pPlainString> projectFilePathSaved;
  Ref<FolderItem> projectFile;
  Ref<pPlainString> templateData;
  Ref<pPlainString> userDataSaved;
  std::vector<Integer> userMatterAssociated;
  std::vector<bool> userCheckedStep;
  Ref<textMetrics> projectName;
  std::vector<String> projectStepName;
  std::vector<double> projectStepDayPCent;
  String projectStepFormula;
  Ref<FolderItem> templateFile;
  Integer stateTotal = 4;
  Ref<qelTextObjectPart> theDescription;
  Ref<qelTextObjectPart> theTitle;
  Ref<pPlainString> dateBeginSaved;
  Ref<pPlainString> dateEndSaved;
  Integer mouseOverStep = 0;
  Integer oldDawWidth = 0;
  Integer KBnumber = 0;
  std::vector<Integer> projectStepSTARTx;
  Integer currentWidth = 0;
  Integer yTOP = 0;
  Integer hMAX = 84;
  String titKB;
  bool isEMPTY = false;
  // The window last known to show the work's study document; forgotten when that document closes.
  WeakRef<Window> liveWindow;

  Ref<pClassID> myKind() override;
  void moveTo(double x, double y) override;
  void recalcBounds() override {}
  void linkStuff() override;
  Ref<qelObject> clone() override;
  void prepareSerialize(const Ref<ddSerializable>& value) override;

  virtual void becomes(const Ref<trovSchoolwork>& other);
  using qelObject::becomes;
  virtual void decortiqueSpec();
  virtual void recalcIntern() {}
  // Takes copies of the dates, the template, the description and the subject, then places the work.
  virtual void placeOnCalendar(const Ref<bDate>& start, const Ref<bDate>& due, const Ref<FolderItem>& tmpl,
                               const String& spec, Integer subject);
  virtual void decortiqueUser();
  virtual void encortiqueUser();
  static String at(const std::vector<String>& array, Integer index, const String& fallback);
  virtual void recalcSteps();
  virtual void linkStuffForMyEditors();
  virtual void synchroDates();
  virtual void adjustLocation() {}
  virtual void recalcStepsFormula_A();
  virtual void recalcStepsFormula_B();
  virtual void recalcStepsFormula_C();
  virtual void moveX(Integer dayWidth);
  virtual bool isDone() const;
  virtual bool isKB() const { return KBnumber > 0; }
  virtual void synchKB();
  virtual Integer getKB();
  virtual void moveItem(double x, double y);
  void setLiveWindow(const Ref<qelDocWindow>& window) override { liveWindow = window; }

  // The stored form of a date: 2009/6/30.
  static String dateText(const Ref<bDate>& date);
  // Sets the date from a stored text; a text the date parser refuses leaves it as it was.
  static void readDateText(const Ref<bDate>& date, const String& text);

 protected:
  // The planner services of the page, nil when the page offers none.
  std::shared_ptr<agendaServices> agenda() const;

 private:
  // The horizontal place and width for a day width.
  void placeForDayWidth(Integer w);
  // The work answers its text parts, which cannot be told before the work is shared.
  void adoptParts();
};
