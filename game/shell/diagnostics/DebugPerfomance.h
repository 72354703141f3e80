#pragma once
#include <filesystem>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class GameObject;
class Text;

/// The performance panel: its buttons switch the live game's heavy parts off and on one by one,
/// so that a slow device shows which of them costs the frames, and wipe the saved data.
class DebugPerfomance : public Component {
 public:
  bool isFish = false;
  bool isDivers = false;
  bool isTrees = false;
  bool isPlayer = false;
  /// Effects and water keep their own switches: sharing the diver's would leave the diver off or on
  /// by whichever of the three buttons was pressed last.
  bool isEffects = false;
  bool isWater = false;
  /// Index of the terrain material the next press gives the tiles, 0-3.
  int material = 0;
  Ref<Text> materialBtn;
  Ref<GameObject> effects;
  Ref<GameObject> water;
  /// Presses of the reset button in the current series.
  float count = 0;
  /// Game time until which the series may wipe.
  float timer = 0;

  /// The terrain materials the material button cycles through.
  static constexpr const char* kMaterials[4] = {"Materials/TerrainMobile0", "Materials/TerrainNatureDiffuse",
                                                "Materials/TerrainNatureSpecular", "Materials/TerrainNatureStandard"};
  /// Where the profile is kept before a wipe, in the data folder.
  static constexpr const char* kKeptProfileFile = "ProfileBeforeWipe.json";

  void DisableFish();
  void DisableFishers();
  void DisableTrees();
  void ChangeMaterials();
  void DisablePlayer();
  void DisableTerrains();
  void DisableEffects();
  void DisableWater();
  /// One press of the reset button: the 6th to 8th press within 2 s of the first keeps the profile
  /// aside, deletes every saved key and quits.
  void ResetData();

  bool wantsFrameCalls() const override { return false; }
};
