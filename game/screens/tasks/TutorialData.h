#pragma once
#include <cstdint>
#include <string>
#include <vector>

/// One task of the task list: its phrase (also its title key and its identity in the progress
/// records), the matches it needs, the gold it pays when claimed, and the equipment type and
/// category names a match is tested against (either may be empty).
struct TutorialData {
  std::string name;
  std::int32_t cnt = 0;
  std::int32_t rewarded = 0;
  std::string equipmentType;
  std::string equipmentCategory;

  TutorialData() = default;
  TutorialData(std::string name_, std::int32_t cnt_, std::int32_t rewarded_, std::string equipmentType_,
               std::string equipmentCategory_)
      : name(std::move(name_)),
        cnt(cnt_),
        rewarded(rewarded_),
        equipmentType(std::move(equipmentType_)),
        equipmentCategory(std::move(equipmentCategory_)) {}
  bool operator==(const TutorialData&) const = default;
};

/// The root of the shipped list.
struct TutorialDataList {
  std::vector<TutorialData> TutorialTask;
};
