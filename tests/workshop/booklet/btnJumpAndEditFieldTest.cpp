// The cover field button: it takes the press and opens the project card at its field on a release over
// itself only.

#include <gtest/gtest.h>

#include "workshop/booklet/btnJumpAndEditField.h"
#include "workshop/lists/projSupport.h"

namespace {

using projTest::ProjectCard;

class JumpButton : public ProjectCard {
 protected:
  // A press on the button, then a release over the sprite given.
  void click(const Ref<btnJumpAndEditField>& button, const Ref<uiSprite>& under) {
    auto press = make<uiEvent>(one->canvas);
    press->sp = button;
    auto release = make<uiEvent>(one->canvas);
    release->sp = under;
    EXPECT_TRUE(button->mouseDown(press));
    button->mouseUp(press, release);
  }
  static Ref<qelField> fieldOf(const Ref<qelRecord>& r, Integer i) {
    return cast<qelField>(r->content->getBlindly(i));
  }
};

}  // namespace

TEST_F(JumpButton, AReleaseOnItselfOpensTheCardAtItsFieldAndOutsideNothing) {
  struct Case {
    const char* tag;
    Integer record, field;
  };
  const Case cases[] = {{"tplNom", 1, 0}, {"tplBio", 1, 4}, {"tplTit", 0, 0}, {"tplAbs", 0, 5}};
  Ref<plixProjView> card = one->card();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    card->showRecord(Integer(3));
    auto button = make<btnJumpAndEditField>(c.tag, c.record);
    // Released over another sprite: the card stays on its record.
    click(button, make<uiSprite>());
    EXPECT_EQ(card->currentRecord, one->record(3));
    click(button, button);
    EXPECT_EQ(one->canvas->theWorld, Ref<uiSprite>(card));
    EXPECT_EQ(card->currentRecord, one->record(c.record));
    Ref<qelField> field = fieldOf(one->record(c.record), c.field);
    ASSERT_EQ(card->content().selection->uBound(), 0);
    EXPECT_EQ(card->content().selection->getBlindly(0), field);
    EXPECT_EQ(field->label(), c.tag);
  }
}
