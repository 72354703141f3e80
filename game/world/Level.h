#pragma once
#include <array>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"

class GameObject;
class MeshRenderer;

/// Sets up and takes down the underwater scene of one lake: its tiles, fish, colours, music,
/// dive controls and rivals.
class Level : public Component {
 public:
  /// Parent of the water surfaces; switched on when a lake's colours are applied.
  Ref<GameObject> watersGO;
  Ref<MeshRenderer> water1;
  Ref<MeshRenderer> water2;
  /// The water and fog colour of each lake, by location id.
  static constexpr std::array<const char*, 20> clr = {
      "#4FA0D7", "#2D6097", "#35815B", "#039088", "#3079AD", "#008DAB", "#00676E", "#00AF88", "#008BA6", "#0753AD",
      "#27C1B9", "#0184B8", "#298288", "#000016", "#005187", "#4C9CC1", "#21A9E7", "#00838B", "#14405D", "#3FB0F6"};

  /// Loads lake `levelNum`.
  void LoadLevel(int levelNum);
  /// Takes the current lake down: the diver goes back to the boat, tiles, fish and rivals go.
  void UnloadLevel();
  /// Asks the game manager for the lake's fish at the end of this frame, once the tiles stand.
  Routine SpawnFishs(int levelNum);
  void SetLevelColors(int num);
  void SetWaterColor(Color clr1, MeshRenderer* water);
  /// Gives every active renderer of the sea-floor piece the colour.
  void ChangeMaterialColor(Color newColor);

  /// A lake is loaded and not yet unloaded.
  bool isLoaded() const { return loaded_; }

  bool wantsFrameCalls() const override { return false; }

 private:
  bool loaded_ = false;
};
