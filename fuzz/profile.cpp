// The saved profile as the platform layer reads it: any text either fails or gives a record whose
// own text reads back to the same record with no bad field.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "game/shell/profile/PlayerInfoSave.h"

// The readers' log lines would drown the fuzzer's own report.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Debug::SetStderrEnabled(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> bad;
  auto read = PlayerInfoSave::FromJson(text, &bad);
  if (!read) return 0;
  const std::string written = read->ToJson();
  std::vector<std::string> badAgain;
  auto again = PlayerInfoSave::FromJson(written, &badAgain);
  if (!again || !badAgain.empty() || again->ToJson() != written) std::abort();
  return 0;
}
