/*
 * These tests register texts under keys with MUdef, then read them back by key with MU or by text
 * with MUval2tag. The tables, the current language and the list of missed keys are globals, so the
 * fixture resets them around each test. Misses are checked twice: by what the call returns and by
 * what it leaves in unKnownMU, the trace list or the tables.
 */
#include <gtest/gtest.h>

#include "foundation/generalUtils.h"
#include "foundation/trace.h"
#include "platform/ListBox.h"

using namespace generalUtils;

// Each test starts before any registration, with tracing on and a trace list to read.
class Translation : public ::testing::Test {
 protected:
  void SetUp() override {
    dict2dictLang = nullptr;
    unKnownMU.clear();
    theApplicationLanguage = 1;
    // One test below turns tracing off, so it is turned on again here for the next one.
    trace::PUTTRACEOFF = false;
    list = make<ListBox>();
    trace::putplace = list;
  }
  void TearDown() override {
    dict2dictLang = nullptr;
    unKnownMU.clear();
    theApplicationLanguage = 1;
    // The list belongs to the fixture, so later traces must not be sent to it.
    trace::putplace = nullptr;
  }
  Ref<ListBox> list;
};

TEST_F(Translation, KeysMatchWhateverTheirCase) {
  MUdef("MESSshouldsave", " has been modified. Do you want to save?",
        " a été modifié. Voulez-vous l'enregistrer ?");
  MUdef("Étape", "Step", "Étape");
  // Without a language argument MU follows theApplicationLanguage; an explicit one overrides it,
  // as the call with 1 shows while the language is 0.
  theApplicationLanguage = 0;
  EXPECT_EQ(MU("MESSshouldSave"), " has been modified. Do you want to save?");
  EXPECT_EQ(MU("MESSSHOULDSAVE", 1), " a été modifié. Voulez-vous l'enregistrer ?");
  EXPECT_EQ(MU("Étape"), "Step");
  theApplicationLanguage = 1;
  EXPECT_EQ(MU("messShouldSave"), " a été modifié. Voulez-vous l'enregistrer ?");
  EXPECT_TRUE(unKnownMU.empty());
}

TEST_F(Translation, LaterRegistrationWins) {
  MUdef("init02", "Loading Databanks", "Chargement des banques de données");
  MUdef("INIT02", "Loading Libraries", "Chargement des librairies");
  EXPECT_EQ(MU("init02", 0), "Loading Libraries");
  EXPECT_EQ(MU("init02", 1), "Chargement des librairies");
  // The second spelling replaced the text under the same key instead of adding an entry.
  EXPECT_EQ(MUdictionary(0)->Count(), 1);
  // The first spelling of the key is kept.
  EXPECT_EQ(MUdictionary(0)->Key(0).stringValue(), "init02");
}

TEST_F(Translation, MissingKeysComeBackAndAreListedOnce) {
  MUdef("bOK", "OK", "OK");
  EXPECT_EQ(MU("nothere"), "nothere");
  EXPECT_EQ(MU("other"), "other");
  EXPECT_EQ(MU("nothere"), "nothere");
  // The answer keeps the caller's spelling, but the miss is not listed again: it differs from
  // "nothere" only by case and language.
  EXPECT_EQ(MU("NOTHERE", 0), "NOTHERE");
  // A language without a table misses as well, and gets no table.
  EXPECT_EQ(MU("bOK", 2), "bOK");
  EXPECT_FALSE(MUisDictionaryExist(2));
  EXPECT_EQ(unKnownMU, (std::vector<String>{"nothere", "other", "bOK"}));
}

TEST_F(Translation, MissingKeysAreNotListedWithTracingOff) {
  // Without this registration MU would stop at the nil dictionary, and the list would stay empty
  // for another reason than tracing.
  MUdef("bOK", "OK", "OK");
  trace::PUTTRACEOFF = true;
  EXPECT_EQ(MU("nothere"), "nothere");
  EXPECT_TRUE(unKnownMU.empty());
}

TEST_F(Translation, LookupBeforeRegistrationTracesAndRecordsNothing) {
  EXPECT_EQ(MU("appName"), "appName");
  EXPECT_TRUE(unKnownMU.empty());
  EXPECT_TRUE(dict2dictLang.isNil());
  ASSERT_EQ(list->RowCount(), 1);
  EXPECT_EQ(list->List(0), "MU(appName) ===> dict2dictLang=nil !!");
}

TEST_F(Translation, DictionaryExistenceCreatesNothing) {
  EXPECT_FALSE(MUisDictionaryExist(0));
  EXPECT_TRUE(dict2dictLang.isNil());
  MUdef("bOK", "OK", "D'accord");
  EXPECT_TRUE(MUisDictionaryExist(0));
  EXPECT_TRUE(MUisDictionaryExist(1));
  EXPECT_FALSE(MUisDictionaryExist(5));
  // Asked twice, because a first question that created the table would make the second one true.
  EXPECT_FALSE(MUisDictionaryExist(5));
}

TEST_F(Translation, TextsAreKeptExactly) {
  // Here 0 is a language and the text goes to that language alone, so language 1 gives back the
  // key.
  MUdef("pad", 0, "  spaced  ");
  EXPECT_EQ(MU("pad", 0), "  spaced  ");
  EXPECT_EQ(MU("pad", 1), "pad");
}

TEST_F(Translation, ReverseLookupFindsTheFirstKeyOfAText) {
  // Two keys share "Cancel" in language 0; the one registered first is found, whatever the case of
  // the text.
  MUdef("B annul", "Cancel", "Annuler");
  MUdef("bCancel", "Cancel", "Annulez");
  MUdef("bOK", "OK", "OK");
  for (const char* text : {"Cancel", "CANCEL", "cancel"}) {
    Variant key = MUval2tag(text, 0);
    ASSERT_TRUE(key.isString()) << text;
    EXPECT_EQ(key.stringValue(), "B annul") << text;
  }
  EXPECT_EQ(MUval2tag("Annulez", 1).stringValue(), "bCancel");
  Variant none = MUval2tag("Nothing like it", 0);
  // A text that is not found gives an empty string, not nil.
  EXPECT_FALSE(none.isNil());
  EXPECT_EQ(none.stringValue(), "");
}

// Unlike MU and MUisDictionaryExist, MUval2tag creates the table of the language it is asked
// about.
TEST_F(Translation, ReverseLookupLeavesAnEmptyTableBehind) {
  EXPECT_EQ(MUval2tag("Cancel", 3).stringValue(), "");
  EXPECT_TRUE(MUisDictionaryExist(3));
  EXPECT_EQ(MUdictionary(3)->Count(), 0);
}

TEST_F(Translation, HashedKeysAnswerAsTextKeysInEveryLanguage) {
  // A key hashed once by its caller follows the language, later registrations and missing keys exactly as
  // the text key does.
  static const Dictionary::HashedKey typing{"undoTyp"}, missing{"undoNone"}, before{"undoEarly"};
  // Nothing is registered yet, so this miss is not listed and "undoEarly" is absent from the final
  // list.
  EXPECT_EQ(MU(before), "undoEarly");
  MUdef("undoTyp", "Undo typing", "Annuler la frappe");
  MUdef("bOK", "OK", "OK");
  struct Case {
    Integer language;
    const Dictionary::HashedKey* key;
    String expected;
  };
  const std::vector<Case> cases = {
      {0, &typing, "Undo typing"}, {1, &typing, "Annuler la frappe"}, {2, &typing, "undoTyp"},
      {1, &missing, "undoNone"},   {0, &missing, "undoNone"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    theApplicationLanguage = c.language;
    EXPECT_EQ(MU(*c.key), c.expected);
    EXPECT_EQ(MU(*c.key), MU(c.key->key().stringValue()));
  }
  // The key hashed before this registration must find the new text, even though the spelling
  // differs.
  MUdef("UNDOTYP", "Undo the typing", "Annuler la saisie");
  theApplicationLanguage = 1;
  EXPECT_EQ(MU(typing), "Annuler la saisie");
  EXPECT_EQ(unKnownMU, (std::vector<String>{"undoTyp", "undoNone"}));
}
