// A catalogue file as the loader reads it: a file either fails or gives records whose data form
// reads back to the same data form.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Debug.h"
#include "game/catalogue/EquipmentPassport.h"

// The readers' log lines would drown the fuzzer's own report.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Debug::SetStderrEnabled(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  auto read = EquipmentPassport::ListFromText(text);
  if (!read) return 0;
  for (const auto& record : *read) {
    const auto form = record.ToJson();
    auto again = EquipmentPassport::FromJson(nlohmann::json::parse(form.dump()));
    if (!again || again->ToJson() != form) std::abort();
  }
  return 0;
}
