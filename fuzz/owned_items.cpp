// The owned-items text as the loader reads it: the rows that read are written back in the saved
// form, and that text reads back to the same rows with nothing refused.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Debug.h"
#include "game/catalogue/OwnedItemsFormat.h"

namespace {
std::string Write(const EquipPassStruct& items) {
  std::string out = "{\"objects\":[";
  for (std::size_t i = 0; i < items.objects.size(); ++i) {
    const auto& r = items.objects[i];
    if (i) out += ',';
    AppendOwnedItemRow(out, static_cast<EquipmentType>(r.equipmentType), r.id, r.scene, r.isPlayerOwn, r.eqSer);
  }
  return out + "]}";
}
}  // namespace

// The readers' log lines would drown the fuzzer's own report.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Debug::SetStderrEnabled(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  auto read = EquipPassStruct::Parse(text);
  if (!read) return 0;
  const std::string written = Write(*read);
  auto again = EquipPassStruct::Parse(written);
  if (!again || !again->badRows.empty() || again->objects.size() != read->objects.size()) std::abort();
  for (std::size_t i = 0; i < read->objects.size(); ++i)
    if (!(again->objects[i].eqSer == read->objects[i].eqSer) || again->objects[i].id != read->objects[i].id ||
        again->objects[i].equipmentType != read->objects[i].equipmentType)
      std::abort();
  return 0;
}
