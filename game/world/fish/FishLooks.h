#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

class Mesh;

/// How a fish kind's body is built.
enum class FishBodyPlan {
  /// A spindle with fins: most fish.
  Fusiform,
  /// A flat disc with a whip of a tail.
  Ray,
  /// A mantle with arms trailing behind it.
  Cephalopod,
  /// A long body with four paddles and a snout: the old sea reptiles.
  Reptile,
};

/// The shape of a tail fin.
enum class FishTail { Forked, Round, Lunate, Shark, Whip, Arms };

/// The look of one fish kind, worked out from its catalogue record: the family its name says
/// (the digits after it make a variant with its own shade and build), the size its weight gives,
/// and teeth and fiercer colours for the kinds that bite.
struct FishLook {
  /// The catalogue type name, e.g. "Pike2".
  std::string type;
  /// The family the name belongs to, e.g. "Pike".
  std::string family;
  FishBodyPlan plan = FishBodyPlan::Fusiform;
  FishTail tail = FishTail::Forked;
  /// Snout to tail tip, in metres.
  float length = 1;
  /// Body height and width as parts of the length.
  float height = 0.25f;
  float width = 0.12f;
  /// Where along the body (0 tail, 1 snout) it is thickest.
  float peak = 0.6f;
  Color back, belly, fins;
  /// Vertical bars across the back (0 for none) and their colour.
  int bars = 0;
  Color barColor;
  /// Light or dark specks over the flanks.
  bool spotted = false;
  Color spotColor;
  /// Height of the dorsal fin as a part of the body height; spiny fins are drawn as a crest.
  float dorsal = 0.5f;
  bool spinyDorsal = false;
  /// Pectoral fins, as a part of the length (lionfish fans are long).
  float pectoral = 0.12f;
  float eyeSize = 0.05f;
  Color eye;
  /// The kinds that attack show rows of teeth.
  bool teeth = false;
  /// Bosses are larger and carry a crest of bright fins.
  bool boss = false;
  /// Arms of a cephalopod.
  int arms = 0;
};

/// The meshes of one fish kind. The tail is its own mesh so a swimming fish can beat it: it hangs
/// on a child placed at `tailPivot`, and a turn about that child's Y axis swings it.
struct FishModel {
  std::shared_ptr<Mesh> body;
  std::shared_ptr<Mesh> tail;
  Vector3 tailPivot;
  float length = 1;
};

namespace FishLooks {
/// The look of a kind; `predatorType` 3 marks a boss, any other non-zero value a predator.
FishLook For(std::string_view equipmentType, float fishWeight, bool isEnemy, int predatorType);
/// Builds the meshes of a look: vertex-coloured, low-poly, the snout towards +Z.
FishModel Build(const FishLook& look);
}  // namespace FishLooks
