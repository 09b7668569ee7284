// The field factory: which class codes give which field, and an earlier text field's code kept on saving.

#include <gtest/gtest.h>

#include "recordsSupport.h"
#include "store/pClassID.h"
#include "study/records/LiDB.h"

namespace {
// Asks the field factory for a field by class code and tells the kind it gave by casting the
// result, then carries one field through a save, a rebuild and a second save. The fixture adds
// nothing to recordsTest::Fields.
class FieldFactory : public recordsTest::Fields {};
}  // namespace

TEST_F(FieldFactory, EachKnownCodeGivesItsFieldAndAnyOtherNil) {
  enum Kind { none, text, box, picture };
  const std::vector<std::pair<String, Kind>> cases = {
      {"mFDT", text}, {"mfdt", text}, {"mFLD", text}, {"MFLD", text}, {"mFDC", box}, {"mFDI", picture},
      {"", none},     {"mSTK", none}, {"mREC", none}, {"vNOT", none}, {"mFD", none}, {"mFDX", none},
  };
  for (const auto& [code, kind] : cases) {
    SCOPED_TRACE("\"" + code + "\"");
    Ref<qelObject> made = LiDB::newField(make<pClassID>(code));
    switch (kind) {
      case none:
        EXPECT_FALSE(made);
        break;
      case text:
        EXPECT_TRUE(cast<qelFldText>(made));
        // The cast to a choice field must fail too, so a box handed out for a text code is caught.
        EXPECT_FALSE(cast<qelFldChoice>(made));
        break;
      case box:
        EXPECT_TRUE(cast<qelFldChoice>(made));
        break;
      case picture:
        EXPECT_TRUE(cast<qelFldImage>(made));
        break;
    }
    // A made field has its value editor at once, but no identifier and no container yet.
    if (made) {
      EXPECT_FALSE(made->pID());
      EXPECT_FALSE(made->container());
      EXPECT_TRUE(cast<qelField>(made)->valueEditor());
    }
  }
  EXPECT_FALSE(LiDB::newField(nullptr));
}

TEST_F(FieldFactory, AFieldOfTheEarlierTextCodeIsSavedWithThatCode) {
  Ref<qelFldText> field = newField("tplNom", "Sam");
  // The code is replaced in the field's bag before the first save, so the saved record names mFLD.
  field->stuff->setAt("CLASS", Variant(make<pClassID>("mFLD")));
  Ref<ddStuff> saved = savedRecord(field);
  Ref<qelObject> made = LiDB::newField(saved->at("CLASS").objectAs<pClassID>());
  ASSERT_TRUE(cast<qelFldText>(made));
  made->myView = view;
  made->pSTUFF(saved);
  EXPECT_EQ(cast<qelFldText>(made)->value(), "Sam");
  // Saving the rebuilt field shows that the code lasts beyond the first save.
  Ref<ddStuff> again = savedRecord(made);
  EXPECT_EQ(again->at("CLASS").objectAs<pClassID>()->k4, "mFLD");
}
