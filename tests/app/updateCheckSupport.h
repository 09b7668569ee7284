#pragma once
// The update check's tests run against a server of their own on 127.0.0.1: the checker's address points at
// it, the network counts as connected, dialogs are scripted, the opener records and quitting is counted.

#include <gtest/gtest.h>

#include "app/downloadManager.h"
#include "app/globVersionUp.h"
#include "app/versionChecker.h"
#include "foundation/generalUtils.h"
#include "framework/documents/docManagement.h"
#include "framework/objects/globQEL.h"
#include "platform/Beep.h"
#include "platform/MenuBar.h"
#include "platform/Opener.h"
#include "platform/testing/platformTesting.h"
#include "study/document/globTROV.h"
#include "support/httpTestServer.h"
#include "support/scriptedResponder.h"
#include "support/testSupport.h"

class UpdateCheckTest : public FolderTest {
 protected:
  UpdateCheckTest() {
    generalUtils::theApplicationLanguage = 0;
    generalUtils::theApplicationName = "Zib! Quarn";
  }
  void SetUp() override {
    FolderTest::SetUp();
    for (const auto& m : globQEL::messageTable()) generalUtils::MUdef(m.key, m.english, m.french);
    globTROV::initTROVtranslationDict();
    platformTesting::setConnected(true);
    Beep::resetCount();
    globVersionUp::quitApplication = [this] { ++quits; };
    bar = make<MenuBar>();
    auto help = make<MenuItem>("Help", "HelpMenu");
    autoItem = make<MenuItem>("Auto Verify for Update", "HelpAutoVerifyUpdate");
    help->Append(autoItem);
    bar->AppendMenu(help);
    MenuBar::setApplicationBar(bar);
  }
  void TearDown() override {
    platformTesting::clearConnected();
    MenuBar::setApplicationBar(nullptr);
    FolderTest::TearDown();
  }

  // The socket and the checker as start-up makes them, asking this test's server quickly.
  void startChecker(const String& path = "/en/recentversion.php") {
    globVersionUp::initUpdateCheck();
    globVersionUp::vChecker->versionPageAddress = server.url(path);
    globVersionUp::dlManager->transferTimeout = 300;
  }
  // For an answer the server gives at once: a loaded machine may take longer than the short deadline.
  void allowSlowAnswer() { globVersionUp::dlManager->transferTimeout = 30000; }
  Integer phase() const { return globVersionUp::vChecker->currentPhase(); }
  // Until the request has its outcome.
  void waitForOutcome() {
    ASSERT_TRUE(runEventsUntil([this] { return phase() != 1; }));
  }
  std::vector<AskedQuestion> dialogsAsked() const {
    std::vector<AskedQuestion> found;
    for (const auto& q : dialogs->asked)
      if (q.kind == "messageDialog") found.push_back(q);
    return found;
  }
  Ref<FolderItem> marker() const { return generalUtils::myPreferencesFolder()->Child("autoupdate.not"); }

  testSupport::Restore<globVersionUp::RunningVersion> running{globVersionUp::running,
                                                              {1, 2, 3, "ZQLC-1.2.3"}};
  testSupport::Restore<Ref<versionChecker>> checker{globVersionUp::vChecker, nullptr};
  testSupport::Restore<Ref<downloadManager>> socket{globVersionUp::dlManager, nullptr};
  testSupport::Restore<Ref<FolderItem>> flag{globVersionUp::fileFlagNoWebCheck, nullptr};
  testSupport::Restore<String> recentNo{globVersionUp::recentVersionNo, ""};
  testSupport::Restore<std::vector<String>> recentDescr{globVersionUp::recentVersionDescr, {}};
  testSupport::Restore<bool> quitting{docManagement::duringApplicationQuitting, false};
  // These tests stand for a build that names its update host.
  testSupport::Restore<bool> setUp{globVersionUp::checkSetUp, true};
  testSupport::RecordedOpener opener;
  ScriptedDialogs dialogs;
  HttpTestServer server;
  Ref<MenuBar> bar;
  Ref<MenuItem> autoItem;
  int quits = 0;
};
