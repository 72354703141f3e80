/*
 * Gives each test a randomly named folder and points the data path, the assets root and the
 * preference store at it. SetUp creates the assets folder but not the data folder, so a test that
 * needs the latter makes it or relies on the code it calls.
 */
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Resources.h"

/// A fresh folder per test holding a data folder and an assets root, with the stores pointed at them.
class PlatformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device random;
    dir_ = std::filesystem::temp_directory_path() /
           ("ld-platform-" + std::to_string(random()) + "-" + std::to_string(random()));
    std::filesystem::create_directories(dir_);
    Application::SetPersistentDataPath(dataDir());
    Resources::SetRoot(assetsDir());
    std::filesystem::create_directories(assetsDir());
    PlayerPrefs::ResetForTests();
  }
  void TearDown() override {
    PlayerPrefs::ResetForTests();
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the teardown.
    std::filesystem::remove_all(dir_, ec);
  }

  std::filesystem::path dir() const { return dir_; }
  std::filesystem::path dataDir() const { return dir_ / "data"; }
  std::filesystem::path assetsDir() const { return dir_ / "assets"; }

  static void Write(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    // The unnamed stream closes at the end of the statement, so the text can be read back at once.
    std::ofstream(path, std::ios::binary) << text;
  }

  static std::vector<std::string> Listing(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    // Directory order is unspecified; sorting lets tests compare whole lists.
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  std::filesystem::path dir_;
};
