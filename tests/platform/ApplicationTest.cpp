// The application object's end: the holders of platform objects let go of them before the Qt runtime goes.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <vector>

#include "platform/Application.h"
#include "platform/Window.h"

TEST(Application, EndStepsRunLastFirstBeforeTheApplicationGoes) {
  Application* outer = Application::instance();
  ASSERT_NE(outer, nullptr);
  std::vector<int> order;
  Ref<Window> held = make<Window>();
  WeakRef<Window> watch = held;
  {
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    Application app(argc, argv);
    EXPECT_EQ(Application::instance(), &app);
    app.atEnd([&] { order.push_back(1); });
    app.atEnd([&] {
      order.push_back(2);
      EXPECT_NE(QCoreApplication::instance(), nullptr);
      held = nullptr;
    });
  }
  EXPECT_EQ(order, (std::vector<int>{2, 1}));
  EXPECT_TRUE(watch.expired());
  // The application made before is the instance again.
  EXPECT_EQ(Application::instance(), outer);
}
