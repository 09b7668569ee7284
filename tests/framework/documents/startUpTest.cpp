// Start-up and end order: nothing of the platform is made before the application object, and what the
// program holds goes before it.

#include <gtest/gtest.h>

#include "editing/uiEditUtils.h"
#include "framework/documents/winFactory.h"
#include "platform/Application.h"
#include "platform/Picture.h"
#include "platform/Wait.h"
#include "support/testSupport.h"

namespace {
struct ScopedApplication {
  int argc = 1;
  char name[5] = "test";
  char* argv[2] = {name, nullptr};
  Application app{argc, argv};
};
}  // namespace

TEST(StartUp, DocumentWindowsAreReleasedBeforeTheApplicationEnds) {
  WeakRef<qelDocWindow> watch;
  {
    ScopedApplication scoped;
    auto w = qelDocWindow::create();
    watch = w;
    w.reset();
    EXPECT_FALSE(watch.expired());  // the window factory keeps it while it is open
    EXPECT_EQ(winFactory::docWindows.size(), 1u);
  }
  EXPECT_TRUE(watch.expired());
  EXPECT_TRUE(winFactory::docWindows.empty());
  Wait::runEventsWithoutInput(0);
}

TEST(StartUp, TheClipboardIsMadeWhenFirstAskedForAndGoesWithTheApplication) {
  // The one an earlier test had made goes for this one.
  testSupport::Restore<Ref<bClipboard>> none{uiEditUtils::PRIVclipboard, nullptr};
  WeakRef<bClipboard> watch;
  {
    ScopedApplication scoped;
    auto clip = uiEditUtils::theClipboard();
    ASSERT_TRUE(clip);
    EXPECT_TRUE(clip == uiEditUtils::theClipboard());
    clip->cPic = Picture::create(4, 4, 32);
    watch = clip;
  }
  EXPECT_TRUE(watch.expired());
  // Asked again, there is a new one.
  EXPECT_TRUE(uiEditUtils::theClipboard());
}
