/*
 * Checks two ways to receive log lines: a LogCapture, which collects them while it is in scope,
 * and a file, which gets them until an empty path is set.
 */
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

TEST(Log, CaptureSeesLevelsAndStopsAtScopeEnd) {
  {
    platform::LogCapture capture;
    platform::Log::Info("hello");
    platform::Log::Warning("store damaged");
    platform::Log::Error("broken component");
    EXPECT_EQ(capture.Count(platform::LogLevel::Info), 1);
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Warning, "damaged"));
    EXPECT_FALSE(capture.Contains(platform::LogLevel::Error, "damaged"));
  }
  platform::LogCapture later;
  // A capture starts empty; lines logged before it existed are not handed over.
  EXPECT_TRUE(later.Lines().empty());
}

TEST(Log, FileReceivesLinesUntilCleared) {
  auto path = std::filesystem::temp_directory_path() / "solitaire-log-test.txt";
  // The whole file is compared below, so a leftover from an earlier run has to go first.
  std::filesystem::remove(path);
  platform::LogCapture quiet;
  platform::Log::SetFile(path);
  platform::Log::Warning("first");
  platform::Log::SetFile({});
  platform::Log::Warning("second");
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "[warning] first\n");
  std::filesystem::remove(path);
}

}  // namespace
