// A language file as the localization loads it: any content loads or is refused with a line, and
// the texts that loaded can be looked up and filled.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Debug.h"
#include "engine/platform/Resources.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/shell/localization/LocalizationManager.h"

// The readers' log lines would drown the fuzzer's own report.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Debug::SetStderrEnabled(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path root = [] {
    std::string t = (std::filesystem::temp_directory_path() / "lakediver-fuzz-language-XXXXXX").string();
    std::filesystem::path p = mkdtemp(t.data());
    std::filesystem::create_directory(p / "localization");
    return p;
  }();
  static auto engine = std::make_unique<Engine>(std::make_unique<VirtualClock>());
  static LocalizationManager* lm = [] {
    Resources::SetRoot(root);
    auto* m = GameObject::Create("LocalizationManager")->AddComponent<LocalizationManager>();
    m->localizationJsonFiles = {"localization/en.json"};
    return m;
  }();
  std::ofstream(root / "localization" / "en.json", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  lm->SetLocale(SystemLanguage::English);
  for (const auto& [key, text] : lm->localizedData()) {
    lm->SetVariable(key, "count", "3");
    (void)lm->GetLocalizedValue(key);
  }
  return 0;
}
