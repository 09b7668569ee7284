// Tab and Shift+Tab through the fields of a style panel's sub-panels: forwards and backwards inside a
// sub-panel, across to the next or the previous one, past inactive fields; and Shift+Tab as Qt's key event
// reaches a field of the style side panel in a window.

#include <gtest/gtest.h>

#include <map>

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "editing/uiField.h"
#include "editing/uiFieldWithMenu.h"
#include "framework/objects/qelStylePanel.h"
#include "panels/trovTextStylePanel.h"
#include "platform/Strings.h"
#include "study/records/globPlix.h"
#include "stylePanelsSupport.h"
#include "support/uiDriver.h"

namespace {

class TabKeys : public stylePanelsTest::StylePanels {
 protected:
  Ref<trovTopoView> page;
  void SetUp() override {
    StylePanels::SetUp();
    page = diagram();
    select(page, {box(page)});
  }
};

}  // namespace

TEST_F(TabKeys, TabAndShiftTabWalkTheFieldsAcrossTheSubPanels) {
  // Four sub-panels in this order: A with a0, a1 (inactive) and a2; B without fields; C with c0 and c1;
  // D whose only field is inactive.
  auto host = qelStylePanel::create<qelStylePanel>();
  std::map<String, Ref<uiField>> fields;
  auto sub = [&](std::initializer_list<const char*> names) {
    auto s = qelSubPanel::create<qelSubPanel>(host, 4, 4, 1, 1);
    for (const char* name : names) {
      Ref<uiField> f = uiField::create(s, globPlix::styLabel, 40, 20, 0, nullptr, 210);
      s->add(f);
      s->tabNavig.push_back(f);
      fields[name] = f;
    }
    host->addSubPanel(s);
    return s;
  };
  sub({"a0", "a1", "a2"});
  sub({});
  Ref<qelSubPanel> c = sub({"c0", "c1"});
  sub({"d0"});
  fields["a1"]->inactif = true;
  fields["d0"]->inactif = true;
  // A field of C that its Tab order leaves out.
  Ref<uiField> stray = uiField::create(c, globPlix::styLabel, 40, 20, 0, nullptr, 210);
  c->add(stray);
  fields["stray"] = stray;

  struct Case {
    const char* from;
    bool back;
    const char* to;
  };
  const Case cases[] = {
      {"a0", false, "a2"},     // past the inactive field
      {"a2", false, "a2"},     // B has no fields: the focus stays
      {"c0", false, "c1"},     //
      {"c1", false, "a0"},     // D has no active field: on to A, wrapping
      {"a2", true, "a0"},      // back past the inactive field
      {"a0", true, "c1"},      // back, wrapping to D, which hands over to C's last field
      {"c1", true, "c0"},      //
      {"c0", true, "c0"},      // B has no fields: the focus stays
      {"stray", false, "c0"},  // a field out of the order: the sub-panel's first
      {"stray", true, "c1"},   // or its last
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(String(k.from) + (k.back ? " Shift+Tab" : " Tab"));
    const Ref<uiField>& from = fields[k.from];
    canvas->activateEditor(ev, nullptr, false);
    canvas->activateEditor(ev, from, true);
    ASSERT_EQ(canvas->theEditor, Ref<focusABLE>(from));
    ev->shiftDown = k.back;
    from->keyDown(ev, Chr(9));
    ev->shiftDown = false;
    String now = "none";
    for (const auto& [name, f] : fields)
      if (canvas->theEditor == Ref<focusABLE>(f)) now = name;
    EXPECT_EQ(now, k.to);
  }
}

TEST_F(TabKeys, ShiftTabAsQtsKeyEventGoesBackThroughTheTextSubPanel) {
  Ref<trovTextStylePanel> text = panel->textPanel;
  const std::vector<Ref<uiField>> order = text->tabNavig;
  ASSERT_GE(order.size(), 4u);
  for (const Ref<uiField>& f : order) ASSERT_FALSE(f->inactif);
  canvas->activateEditor(ev, order[3], true);
  uiDriver::Driver qt(canvas, uiDriver::Through::Qt);
  ASSERT_TRUE(qt.widget());
  // Three back, one forward, then back from the first field: the sub-panels before it (round to the
  // record one) have no fields, so the focus stays.
  const struct {
    const char* keys;
    size_t to;
  } steps[] = {{"Shift+Tab", 2}, {"Shift+Tab", 1}, {"Shift+Tab", 0},
               {"Tab", 1},       {"Shift+Tab", 0}, {"Shift+Tab", 0}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.keys);
    qt.chord(step.keys);
    EXPECT_EQ(canvas->theEditor, Ref<focusABLE>(order[step.to])) << step.to;
  }
}
