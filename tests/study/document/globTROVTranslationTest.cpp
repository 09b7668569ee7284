/*
 * Checks the study document's translation table in English and French: its size, its separation
 * from the framework's table, and a sample of its texts. Registration adds rows to the shared
 * dictionaries in generalUtils, so the fixture drops them and registers the study table again
 * before each test. The tests then either inspect the two dictionaries directly or read a text
 * through MU, which follows the application language.
 */
#include <gtest/gtest.h>

#include "foundation/generalUtils.h"
#include "foundation/makerWebHost.h"
#include "framework/objects/globQEL.h"
#include "platform/Dictionary.h"
#include "study/document/globTROV.h"
#include "support/testSupport.h"

namespace {

// Each test reads the study table alone, registered into fresh dictionaries.
class globTROVTranslation : public ::testing::Test {
 protected:
  testSupport::Restore<std::vector<String>> missed{generalUtils::unKnownMU};

  void SetUp() override {
    // The exact counts below depend on this reset: a table registered earlier would still be in
    // the dictionaries and add its keys to the total.
    generalUtils::dict2dictLang = nullptr;
    globTROV::initTROVtranslationDict();
  }

  globTROVTranslation() { generalUtils::theApplicationLanguage = 0; }
  // The text of the key as the program reads it, in the language.
  static String textIn(Integer lang, const String& key) {
    // The language stays as set here after the call, so a test that reads through this helper
    // passes the language each time.
    generalUtils::theApplicationLanguage = lang;
    return generalUtils::MU(key);
  }
};

// One key with its two expected texts. The web address test stores just the path of each edition
// here and puts the scheme and host in front.
struct Case {
  const char* key;
  const char* english;
  const char* french;
};

}  // namespace

TEST_F(globTROVTranslation, EveryKeyHasATextInBothLanguages) {
  Ref<Dictionary> en = generalUtils::MUdictionary(0);
  Ref<Dictionary> fr = generalUtils::MUdictionary(1);
  // The rows, the 31 relation words and their number, no key twice.
  EXPECT_EQ(en->Count(), 301);
  // With equal counts, walking the English keys is enough: if each of them is also in the French
  // dictionary, no French key can be left over. Of the 301 entries, 31 words and their number make
  // 32, which leaves 269 other rows.
  EXPECT_EQ(fr->Count(), 301);
  for (Integer i = 0; i < en->Count(); ++i) {
    const String key = en->Key(i).stringValue();
    SCOPED_TRACE(key);
    EXPECT_FALSE(en->Value(key).stringValue().empty());
    // A key without a French entry ends the test here, before its French value is read.
    ASSERT_TRUE(fr->HasKey(key));
    EXPECT_FALSE(fr->Value(key).stringValue().empty());
  }
}

TEST_F(globTROVTranslation, SharesNoKeyWithTheFrameworkTable) {
  // SetUp has already registered the study table, so it is dropped again to count the framework's
  // keys alone.
  generalUtils::dict2dictLang = nullptr;
  globQEL::initQELtranslationDict();
  const Integer framework = generalUtils::MUdictionary(0)->Count();
  globTROV::initTROVtranslationDict();
  // A key present in both tables would be stored once, so a single shared key would make the total
  // one less than the sum.
  EXPECT_EQ(generalUtils::MUdictionary(0)->Count(), framework + 301);
  EXPECT_EQ(generalUtils::MUdictionary(1)->Count(), framework + 301);
}

TEST_F(globTROVTranslation, TextsInBothLanguages) {
  // A key without a row comes back as its own text: trovRW_32 lies past the 31 relation words, and
  // intoFolder lacks the blank that ends the real key. The French texts have a no-break space
  // before a colon, semicolon or question mark, so an ordinary blank there fails the comparison.
  const Case cases[] = {
      // Keys match whatever their case.
      {"kbTmpl", "KB.vyx", "BdeC.vyx"},
      {"KBtmpl", "KB.vyx", "BdeC.vyx"},
      {"KBTMPL", "KB.vyx", "BdeC.vyx"},
      {"kbtmpl", "KB.vyx", "BdeC.vyx"},
      {"projectDIR", "Projects", "Projets"},
      {"helpMissing", "The help pages could not be found: ", "Les pages d'aide sont introuvables\u00A0: "},
      {"guideNotOpened",
       "No program on this computer could open the user guide. You can open it yourself; it is here:",
       "Aucun logiciel de cet ordinateur n'a pu ouvrir le guide d'utilisation. Tu peux l'ouvrir "
       "toi-même\u00A0; "
       "il se trouve ici\u00A0:"},
      {"kbDIR", "KB", "B de C"},
      {"ro addschwk", "New Project", "Nouveau projet"},
      {"defKBdesc", "|K|KB|1", "|K|KB|1"},
      {"trovRW_tot", "31", "31"},
      // The relation words, numbered from 1, and their count.
      {"trovRW_TOT", "31", "31"},
      {"trovRW_1", "Because", "Parce que"},
      {"trovRW_4", "--", "--"},
      {"trovRW_13", "That is", "C’est-à-dire"},
      {"trovRW_31", "Similarly", "De même que"},
      {"trovRW_32", "trovRW_32", "trovRW_32"},
      {"defProjDesc", "|K|To do|0", "|K|À faire|0"},
      {"R", "A", "R"},
      {"Q", "Q", "Q"},
      {"AAAA-MM-JJ", "YYYY-MM-DD", "AAAA-MM-JJ"},
      {"errDATEformat", "Use this format: YYYY-MM-DD", "Utiliser le format\u00A0: AAAA-MM-JJ"},
      // The trailing blank is part of the key.
      {"intoFolder ", "Move into ", "Déplacer dans "},
      {"intoFolder", "intoFolder", "intoFolder"},
      // One text labels "P 05" and "p 05".
      {"p 05", "PERSONAL GOAL", "OBJECTIF PERSONNEL"},
      {"ae 01", "What are the strenghts of this work?", "Quelles sont les forces de ce projet\u00A0?"},
      {"zn 01a", "  Tasks  ", "  Tâches  "},
      {"undoAddPage", "Add a(n) ", "Ajouter un "},
      {"MANQUÉ", "MISSED", "MANQUÉ"},
      {"Étape", "Step", "Étape"},
      // The last row of the groups, so that none ends short.
      {"dIQA", "Question", "Question"},
      {"labelStep", "Step", "Étape"},
      {"def_unit", "Unit", "Unité"},
      {"undoNewZone", "Add a segment", "Ajouter un segment"},
      {"ro addMatWk", "Work on a subject", "Travailler dans une matière"},
      {"errRANGE", "The End must be higher than the Beginning", "La fin doit être plus grande que le début"},
      {"dec-s", "Dec.", "déc."},
      {"MatterNames", "Name of subjects or courses", "Nom des matières ou des cours"},
      {"btnPageTitle", " Page title ", " Titre de page "},
      {"PradioQTY5", "6 pages (2x3)", "6 pages (2x3)"},
      {"GameAbort", "Finished", "Terminé"},
      {"initTpl", "Loading templates", "Chargement des modèles"},
      {"KB10", "Arts", "Arts"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(textIn(0, c.key), c.english);
    EXPECT_EQ(textIn(1, c.key), c.french);
  }
}

TEST_F(globTROVTranslation, TheWebTextsAreOnTheMakersHost) {
  // The expected texts are built from the host constant, so a change of host needs no change here,
  // while a table row with a host typed in by hand would then fail.
  const String host = makerWebHost::hostName;
  EXPECT_EQ(textIn(0, "printSign"), "Zib! Quarn  -  " + host);
  EXPECT_EQ(textIn(1, "printSign"), "Zib! Vorra  -  " + host);
  // The addresses: the host, then each edition's path.
  const Case paths[] = {
      {"ZibURL", "/en/zibquarn/", "/fr/zibvorra/"},
      {"RecentVersionWEB", "/en/zibquarn/recentversion.php", "/fr/zibvorra/recentversion.php"},
      {"RecentAppURL", "/en/zibquarn/update/", "/fr/zibvorra/miseajour/"},
  };
  for (const Case& c : paths) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(textIn(0, c.key), "https://" + host + c.english);
    EXPECT_EQ(textIn(1, c.key), "https://" + host + c.french);
  }
}
