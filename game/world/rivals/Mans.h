#pragma once
#include <string>

#include "game/catalogue/EquipmentPassport.h"

/// One contestant's standing in a contest.
struct Mans {
  std::string nickName;
  /// Number of fish (the sum of the stack amounts).
  int fishCnt = 0;
  /// Sum over the fish of weight times experience: the ranking key.
  float fishExperience = 0;
  /// Sum of weight times stack amount, in kilograms.
  float FishMass = 0;
  /// The contestant's diver record.
  PassportPtr Passport;

  Mans() = default;
  Mans(PassportPtr passport, std::string NickName, int FishCnt, float FishExperience, float FishMass_)
      : nickName(std::move(NickName)), fishCnt(FishCnt), fishExperience(FishExperience), FishMass(FishMass_),
        Passport(std::move(passport)) {}

  /// 1 when there is no other; else the whole part of 100 times the score difference.
  int CompareTo(const Mans* other) const;
};
