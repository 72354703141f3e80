#pragma once
#include <string_view>

// The bones a humanoid rig can name. A transform carrying one of these names under an animator
// is found as that bone.
#define LD_HUMAN_BONES(X)                                                                        \
  X(Hips) X(LeftUpperLeg) X(RightUpperLeg) X(LeftLowerLeg) X(RightLowerLeg) X(LeftFoot)          \
  X(RightFoot) X(Spine) X(Chest) X(UpperChest) X(Neck) X(Head) X(LeftShoulder) X(RightShoulder)  \
  X(LeftUpperArm) X(RightUpperArm) X(LeftLowerArm) X(RightLowerArm) X(LeftHand) X(RightHand)

enum class HumanBodyBones : int {
#define LD_BONE_ENUM(name) name,
  LD_HUMAN_BONES(LD_BONE_ENUM)
#undef LD_BONE_ENUM
      LastBone
};

inline constexpr int kHumanBoneCount = static_cast<int>(HumanBodyBones::LastBone);

/// The bone's name ("RightHand").
std::string_view HumanBoneName(HumanBodyBones bone);
