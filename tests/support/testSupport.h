#pragma once
// Shared test helpers: a temporary folder per test, with every special folder pointed into it.

#include <gtest/gtest.h>

#include <functional>

#include "platform/FolderItem.h"

namespace testSupport {
// Runs f with writes limited to the given file size, so that any longer write fails (even for root).
void withFileSizeLimit(size_t bytes, const std::function<void()>& f);
// A new empty folder under the system's temporary folder, removed at the end of the test program.
String makeTempFolder(const String& prefix = "zibtest");
}  // namespace testSupport

// Base of tests that touch files: each test gets its own folder, and the application, preferences,
// desktop and temporary folders all point inside it.
class FolderTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  String root;
  Ref<FolderItem> rootItem() const { return make<FolderItem>(root); }
  Ref<FolderItem> appFolder() const { return make<FolderItem>(root + "/app"); }
};

// A file test whose printer draws into the PDF file `pdf` inside the test folder.
class PdfPrinterTest : public FolderTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  String pdf;
};
