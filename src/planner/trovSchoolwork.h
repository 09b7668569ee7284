#pragma once
// A school work of the planner: an assignment laid across the day strip from its start date to its due
// date, cut into dated steps with ticks and tagged with a subject. Two stored texts carry most of it: the
// description, fixed at creation (name, step formula, step names, knowledge-base number, fields joined by
// "|"), and the user data that the pupil changes (subject list ";" tick list).

#include <cstdint>
#include <memory>
#include <typeinfo>
#include <vector>

#include "framework/objects/qelObject.h"
#include "menus/menuPopupTriggable.h"
#include "study/document/trovDocument.h"

class agendaServices;
class bDate;
class bGraphics;
class bPalette;
class bRect;
class btnFantom;
class btnHandOverToTool;
class btnPopMenu;
class FolderItem;
class paintStyle;
class pPlainString;
class pPoint;
class Picture;
class qelTextObjectPart;
class textMetrics;
class uiButton;
class uiJumperEditor;

// A copy of a work's ticks, carried in a style bag.
class arrayBoolean : public Object {
 public:
  std::vector<bool> b;
  void copyFrom(const std::vector<bool>& source) { b = source; }
  void copyTo(std::vector<bool>& destination) const { destination = b; }
};

class trovSchoolwork : public qelObject, public schoolworkLiveABLE, public menuPopupTriggable {
 public:
  // A work of that planner page, not yet bound: today to four days later within the month. The page's
  // planner services are found on the view itself.
  explicit trovSchoolwork(const Ref<qelView>& view);

  Ref<bDate> dateBegin;
  Ref<bDate> dateEnd;
  // How far a work's days reach either side of the strip's first day, and its longest span: some 21,900
  // years, far beyond the few school years a strip lays out, and within Integer pixels at the widest day.
  static constexpr Integer kDaysBound = 8'000'000;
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
  // The due-date lozenge as last drawn: its polygon and half sizes.
  std::vector<double> lozange;
  Integer lozH = 0;
  Integer lozW = 0;
  Ref<paintStyle> lozangeSettings;
  Integer stateTotal = 4;
  // The hit areas: the editor, the check boxes of steps 1 to 9 (slot 0 empty), the bar and lozenge. They
  // answer the work, so they are made once the work is shared and first needed (hitAreas): placed on the
  // calendar, drawn in the window, or asked for its editor or its menu.
  Ref<uiJumperEditor> jumper;
  std::vector<Ref<btnFantom>> funkyCheck;
  Ref<btnHandOverToTool> funkyHeader;
  Ref<qelTextObjectPart> theDescription;
  Ref<qelTextObjectPart> theTitle;
  Ref<bRect> colorBox;
  // The description's place, and its place while a step is hovered.
  Ref<bPoint> descLoc[2];
  Ref<pPlainString> dateBeginSaved;
  Ref<pPlainString> dateEndSaved;
  Integer mouseOverStep = 0;
  Integer oldDawWidth = 0;
  Ref<uiButton> btnFileOpener;
  Integer KBnumber = 0;
  Ref<btnPopMenu> menuBtn;
  std::vector<Integer> projectStepSTARTx;
  Integer currentWidth = 0;
  Integer yTOP = 0;
  Integer hMAX = 84;
  String titKB;
  bool isEMPTY = false;
  // The window last known to show the work's study document; forgotten when that document closes.
  WeakRef<Window> liveWindow;

  Ref<pClassID> myKind() override;
  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  bool mouseDown(const Ref<uiEvent>& ev) override;
  void mouseEnter(const Ref<uiEvent>& ev) override;
  void mouseLeave(const Ref<uiEvent>& ev) override;
  // Inverts the tick of the step whose check box is under the pointer at the release.
  void mouseUp(const Ref<uiEvent>& click, const Ref<uiEvent>& over) override;
  void mouseUpDouble(const Ref<uiEvent>& click, const Ref<uiEvent>& over) override;
  void internalChange(const Ref<uiEvent>& ev, const Variant& what) override;
  void action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) override;
  void moveTo(double x, double y) override;
  void recalcBounds() override {}
  void linkStuff() override;
  Ref<qelObject> clone() override;
  void prepareSerialize(const Ref<ddSerializable>& value) override;
  // Dates ("DATEBEGIN", "DATEEND"), ticks ("userCheckedStep") and subject ("matter0").
  void styleApply(const Ref<uiEvent>& ev, const Ref<someParams>& style) override;
  Ref<someParams> styleExtract(const Ref<uiEvent>& ev, const Ref<someParams>& bag) override;
  Ref<uiEditor> hasEditor() override;
  // The subjects menu: opened beside the colour box; a choice becomes the subject.
  void popupSelect(const Ref<uiEvent>& ev, const Ref<menuPopup>& menu,
                   const Ref<menuPopupable>& item) override;
  bool popupShow(const Ref<uiEvent>& ev, double x, double y) override;

  virtual void becomes(const Ref<trovSchoolwork>& other);
  using qelObject::becomes;
  virtual void decortiqueSpec();
  // The header row (colour box, label, title) and the description, from the location.
  virtual void recalcIntern();
  // Takes copies of the dates, the template, the description and the subject, then places the work.
  virtual void placeOnCalendar(const Ref<bDate>& start, const Ref<bDate>& due, const Ref<FolderItem>& tmpl,
                               const String& description, Integer subject);
  virtual void drawStep_AllSteps(const Ref<uiEvent>& ev, Integer xStart, Integer xEnd, Integer dayWidth,
                                 const Ref<bGraphics>& view, const Ref<bGraphics>& finder);
  virtual void decortiqueUser();
  virtual void encortiqueUser();
  static String at(const std::vector<String>& array, Integer index, const String& fallback);
  virtual void recalcSteps();
  virtual void drawLozange(const Ref<uiEvent>& ev, Integer cx, Integer cy, const Ref<bGraphics>& view,
                           const Ref<bGraphics>& finder);
  virtual void linkStuffForMyEditors();
  virtual void synchroDates();
  virtual void adjustLocation() {}
  // y is the bar's top, or -999 for the due-date step; yTop and side give the check box.
  virtual void drawStep_OneStep(const Ref<uiEvent>& ev, Integer step, Integer x, Integer baseline, Integer y,
                                Integer yTop, Integer yTick, Integer side, const Ref<Picture>& tick,
                                const Ref<bGraphics>& view, const Ref<bGraphics>& finder);
  virtual void drawEditors(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder);
  virtual void drawColorBox(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder);
  virtual void recalcStepsFormula_A();
  virtual void recalcStepsFormula_B();
  virtual void recalcStepsFormula_C();
  virtual void moveX(Integer dayWidth);
  virtual bool isDone() const;
  virtual bool isKB() const { return KBnumber > 0; }
  virtual void synchKB();
  virtual Integer getKB();
  // The step at page x, from the step starts last drawn.
  virtual Integer locateStep(Integer x) const;
  virtual void moveItem(double x, double y);
  void setLiveWindow(const Ref<qelDocWindow>& window) override { liveWindow = window; }

  // One frame of a page's works: while it lasts, a work of that page drawn on that surface takes the page's
  // services and the window's area from it, rather than locking the page and working the area out for each
  // of a year of works. The area is taken again when the surface's place or size changed meanwhile.
  class pageFrame {
   public:
    pageFrame(const qelView& page, agendaServices& services, const Ref<bGraphics>& view);
    ~pageFrame();
    pageFrame(const pageFrame&) = delete;
    pageFrame& operator=(const pageFrame&) = delete;
    // Readies the page's works for the frame in one pass, as each one's draw would first, and notes those
    // wholly outside the window: their draw then has nothing left to do while the window stays.
    void readyWorks(const std::vector<Ref<uiSprite>>& sprites);

   private:
    friend class trovSchoolwork;
    // The frame the work is drawn in, when it is its page's frame on that surface.
    static const pageFrame* of(const trovSchoolwork& work, const Ref<bGraphics>& view);
    bool outside(double left, double top, double right, double bottom) const;
    // Whether the work was readied in this frame and found outside the window, which has not moved since.
    bool passesOver(const trovSchoolwork* work, const Ref<bGraphics>& view) const;
    void takeArea() const;
    // Takes the area again when the surface's place or size changed.
    void checkArea() const;

    // The frame's number: a work found outside the window keeps it (passedOverIn_), with the area it was
    // found outside of.
    uint64_t number_ = 0;
    mutable unsigned areaTaken_ = 0;
    unsigned readiedAt_ = 0;
    bool readied_ = false;

    const qelView& page_;
    agendaServices& services_;
    const Ref<bGraphics> view_;
    const pageFrame* before_;
    // The window's area as the page gives it, and what it was worked out from.
    mutable bool everything_ = true;
    mutable double left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;
    mutable const void* context_ = nullptr;
    mutable double z_ = 0, sx_ = 0, sy_ = 0;
    mutable Integer width_ = 0, height_ = 0;
  };

  // The stored form of a date: 2009/6/30.
  static String dateText(const Ref<bDate>& date);
  // Sets the date from a stored text; a text the date parser refuses leaves it as it was.
  static void readDateText(const Ref<bDate>& date, const String& text);

 protected:
  // The planner services of the page, nil when the page offers none.
  std::shared_ptr<agendaServices> agenda() const;
  // Makes the hit areas when they are not there yet; the work must be shared.
  void hitAreas();
  // The check box's step number when the sprite is one of this work's check boxes, else 0.
  Integer checkBoxStep(const Ref<uiSprite>& sprite) const;

 private:
  // The page's planner services as last found: the cast across the page's interfaces is slow, and a
  // year of works asks for them at every frame. Kept with the page's address and kind.
  mutable const void* agendaFrom_ = nullptr;
  mutable const std::type_info* agendaKind_ = nullptr;
  mutable agendaServices* agendaFound_ = nullptr;
  // The page the work was made for, only to be compared with a page drawing its works (see pageFrame).
  const qelView* agendaPage_ = nullptr;
  // The number of the page's frame that found the work outside the window.
  uint64_t passedOverIn_ = 0;
  // The label text last measured.
  String measuredLabel;
  bool labelMeasured = false;
  // Whether everything the work draws lies outside the page's window.
  bool outsideView(const Ref<bGraphics>& view, double left, double right, Integer dw,
                   const pageFrame* frame) const;
  // What the work's draw does before drawing anything (its place at the day width and its lozenge's size),
  // then whether all it draws lies outside the window; inside it, the hit areas are made.
  bool readiedOutside(agendaServices& services, const Ref<bGraphics>& view, const pageFrame* frame);
  // The bar's width at a day width: from the start day to the due day, and the assessment day after it.
  double barWidth(Integer dw) const;
  // The horizontal place and width for a day width.
  void placeForDayWidth(Integer w);
  // The work answers its text parts, which cannot be told before the work is shared.
  void adoptParts();
};
