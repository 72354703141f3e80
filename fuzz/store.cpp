// The preference store's file as the game finds it at start: any content must leave a store that
// answers reads and can save.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Debug.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"

// The readers' log lines would drown the fuzzer's own report.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Debug::SetStderrEnabled(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path folder = [] {
    std::string t = (std::filesystem::temp_directory_path() / "lakediver-fuzz-store-XXXXXX").string();
    std::filesystem::path p = mkdtemp(t.data());
    Application::SetPersistentDataPath(p);
    return p;
  }();
  std::ofstream(PlayerPrefs::FilePath(), std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  PlayerPrefs::Reload();
  (void)PlayerPrefs::GetString("PLAYER_DATA_1.0.0");
  (void)PlayerPrefs::GetInt("SM_MusicMute");
  (void)PlayerPrefs::GetFloat("SM_MusicVolume");
  PlayerPrefs::SetInt("fuzz", 1);
  PlayerPrefs::Save();
  return 0;
}
