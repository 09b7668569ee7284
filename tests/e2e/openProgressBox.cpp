// Opening a study document from File > Open shows the progress box while the pages are read and built:
// the box reaches the screen during the open, though the open holds the event loop until it is over.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <filesystem>

#include "e2e/e2eSupport.h"
#include "framework/documents/qelBoxWindow.h"
#include "platform/Window.h"
#include "platform/internal/Native.h"

using appSession::Edition;
using appSession::Session;

namespace {
class OpenProgressBox : public ::testing::TestWithParam<Edition> {};

// Counts the paints of a progress box's window, which the window system delivers to the screen.
class BoxPaints : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::Paint) return false;
    auto* w = qobject_cast<QWidget*>(o);
    if (!w) return false;
    for (Integer i = 0; i < Window::WindowCount(); ++i) {
      auto box = cast<qelBoxWindow>(Window::WindowAt(i));
      if (box && box->myViewerProgress && Native::widget(*box) == w->window()) ++paints;
    }
    return false;
  }
};

TEST_P(OpenProgressBox, ShowsOnTheScreenWhileTheDocumentOpens) {
  Session s(GetParam());
  e2e::addContentPages(s, "dIRC", 12);
  const String file = s.say("File", "Fichier");
  const String saved = s.home() + "/notes.vyx", other = s.home() + "/revision.vyx";
  s.dialogs().files.push_back(make<FolderItem>(saved));
  ASSERT_TRUE(s.choose({file, s.say("Save as...", "Enregistrer sous...")}));
  std::filesystem::copy_file(saved, other);

  BoxPaints counted;
  QCoreApplication::instance()->installEventFilter(&counted);
  s.dialogs().files.push_back(make<FolderItem>(other));
  ASSERT_TRUE(s.choose({file, s.say("Open", "Ouvrir")}));
  QCoreApplication::instance()->removeEventFilter(&counted);
  ASSERT_EQ(s.frontWindow()->Title(), "revision");
  EXPECT_GE(counted.paints, 1) << "the progress box never reached the screen";
}

INSTANTIATE_TEST_SUITE_P(Pupil, OpenProgressBox, ::testing::Values(Edition::English, Edition::French),
                         e2e::editionParamName);
}  // namespace
