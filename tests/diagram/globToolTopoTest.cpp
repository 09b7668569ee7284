// The diagram tools made once by the start-up and registered with their keys, and the diagram toolbar's
// buttons that stand for them.

#include "canvas/btnTool.h"
#include "canvas/uiList.h"
#include "diagram/diagramPages.h"
#include "diagram/toolLinkSupport.h"
#include "foundation/generalUtils.h"
#include "study/document/globTROV.h"

using namespace toolTest;

namespace {
class DiagramToolSet : public DiagramTools {};
}  // namespace

TEST_F(DiagramToolSet, TheStartUpMakesEachToolOnceAndRegistersItWithItsKeyLinkToolFirst) {
  // Each row holds a captureless lambda, which converts to a plain function pointer, so the loop
  // can ask for the same tool more than once.
  struct Case {
    const char* label;
    Ref<uiSprite> (*get)();
    const char* key;
    bool linked;
  };
  const Case cases[] = {
      {"box", [] { return Ref<uiSprite>(globToolTopo::theBoxItemCreator()); }, "-", false},
      {"linked box", [] { return Ref<uiSprite>(globToolTopo::theLinkBoxItemCreator()); }, "-", true},
      {"link", [] { return Ref<uiSprite>(globToolTopo::theLinkItemCreator()); }, "l", false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.label);
    Ref<uiSprite> tool = k.get();
    ASSERT_TRUE(tool);
    // A second request must give the very same object, since a new one would have no place in the
    // tool list.
    EXPECT_EQ(k.get(), tool);
    const Integer index = theTools::isToolRegistered(tool);
    // Fatal on failure, because the index subscripts toolAccel on the next line: the tool list and
    // the key list run in parallel.
    ASSERT_GT(index, 0);
    EXPECT_EQ(theTools::toolAccel[size_t(index)], k.key);
    // The link tool is no toolBoxItem, so the cast gives nil and its row's linked value is not
    // read.
    if (Ref<toolBoxItem> boxes = cast<toolBoxItem>(tool)) {
      EXPECT_EQ(boxes->withAutomaticLink, k.linked);
    }
  }
  EXPECT_NE(Ref<uiSprite>(globToolTopo::theBoxItemCreator()),
            Ref<uiSprite>(globToolTopo::theLinkBoxItemCreator()));
  // The link tool, then the box tool and the linked-box tool, after the standard tools.
  const Integer link = theTools::isToolRegistered(globToolTopo::theLinkItemCreator());
  EXPECT_GT(link, theTools::isToolRegistered(theTools::theToolPanning));
  EXPECT_EQ(theTools::isToolRegistered(globToolTopo::theBoxItemCreator()), link + 1);
  EXPECT_EQ(theTools::isToolRegistered(globToolTopo::theLinkBoxItemCreator()), link + 2);
  // Asked again, nothing more is registered.
  const size_t count = theTools::toolList.size();
  globToolTopo::theBoxItemCreator();
  globToolTopo::theLinkItemCreator();
  EXPECT_EQ(theTools::toolList.size(), count);
}

// A plain TEST without the DiagramTools fixture, so no start-up has run for it. It holds only
// while no earlier test in the process leaves the tools made.
TEST(DiagramToolsBeforeStartUp, AreNilAndAskingMakesAndRegistersNothing) {
  const size_t count = theTools::toolList.size();
  EXPECT_FALSE(globToolTopo::theBoxItemCreator());
  EXPECT_FALSE(globToolTopo::theLinkItemCreator());
  EXPECT_FALSE(globToolTopo::theLinkBoxItemCreator());
  // The stored references are read directly, after the getters were called, to show that asking
  // did not fill them.
  EXPECT_FALSE(globToolTopo::PRIVtheBoxCreator || globToolTopo::PRIVtheLinkCreator ||
               globToolTopo::PRIVtheLinkBoxCreator);
  EXPECT_EQ(theTools::toolList.size(), count);
}

TEST_F(DiagramToolSet, TheDiagramToolbarsButtonsStandForTheirTools) {
  diagramPages::wire();
  // trovBoxStyle refers to the tool weakly and has to lock it, while trovTopoView keeps a function
  // that is called to get it; both must lead to the one registered link tool.
  EXPECT_EQ(trovBoxStyle::theLinkTool.lock(), Ref<uiSprite>(globToolTopo::theLinkItemCreator()));
  ASSERT_TRUE(trovTopoView::theLinkTool);
  EXPECT_EQ(trovTopoView::theLinkTool(), Ref<uiSprite>(globToolTopo::theLinkItemCreator()));
  struct Case {
    const char* picture;
    Ref<uiSprite> tool;
    const char* tip[2];
  };
  const Case cases[] = {
      {"mode ADDLNK", globToolTopo::theLinkItemCreator(), {"Add a connector", "Ajouter un lien"}},
      {"ico ADDBOX", globToolTopo::theBoxItemCreator(), {"Add a box", "Ajouter une boîte"}},
      {"ico ADDLINKBOX",
       globToolTopo::theLinkBoxItemCreator(),
       {"Add a connected box", "Ajouter une boîte liée"}}};
  // The language number also picks the column of tip: 0 the English text, 1 the French one.
  for (Integer language : {0, 1}) {
    SCOPED_TRACE(language);
    generalUtils::theApplicationLanguage = language;
    auto row = make<uiList>();
    globTROV::createSharedButton(row, "link+ box+ linkbox+", nullptr);
    // uBound is the last index, so 2 means three buttons, in the order the names were given.
    ASSERT_EQ(row->uBound(), 2);
    for (Integer i = 0; i < 3; ++i) {
      SCOPED_TRACE(cases[i].picture);
      Ref<btnTool> button = cast<btnTool>(row->get(i));
      ASSERT_TRUE(button);
      // A button keeps its tool's index in the tool list, not the tool itself, so the order of
      // registration matters to it.
      EXPECT_EQ(button->toolRepresented, theTools::isToolRegistered(cases[i].tool));
      EXPECT_EQ(button->kind, cases[i].picture);
      EXPECT_EQ(button->rollOverText, cases[i].tip[language]);
    }
  }
}
