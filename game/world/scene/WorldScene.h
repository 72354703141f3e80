#pragma once

class GameManager;
class Level;
class LevelCycle;
class TerrainRearranger;

/// The world's part of the game scene: the lakes' floor tiles, the water, the boat, the island
/// with its zones, the chests, the fly-over path, the dive cycle and its flows, and the
/// placeholders of the views the screens have not built yet.
struct WorldSceneObjects {
  Level* level = nullptr;
  TerrainRearranger* terrainRearranger = nullptr;
  LevelCycle* levelCycle = nullptr;
};

struct DiverServices;

namespace WorldScene {
/// What the world answers the diver: the floor under a point and the boat's places. Filled by
/// `Build`; the diver's scene hands it to the diver's components.
const DiverServices& ServicesForTheDiver();

/// Builds the world into the scene and wires it to the game manager; call inside the scene's
/// build scope, after the view registry exists.
WorldSceneObjects Build(GameManager* gm);
}  // namespace WorldScene
