#pragma once
// A fish put where a scenario needs it, with what the speargun uses of it: an item of the level
// made from the catalogue, a collider two levels below on the fish layer, and death. Scripted
// shots cannot follow the lake's own fish, which swim where their seed takes them.
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/physics/SphereCollider.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "game/catalogue/Equipment.h"
#include "game/catalogue/EquipmentControllerExtensions.h"
#include "game/catalogue/EquipmentSystem.h"
#include "game/catalogue/LoaderEquipment.h"
#include "game/diver/DiverWorld.h"
#include "support/PlacedFish.h"

/// A fish of `kind` at `at`, dying to the first hit.
inline PlacedFish* PlaceFish(EquipmentType kind, Vector3 at) {
  EquipmentSystem* es = EquipmentSystem::Instance();
  PassportPtr record = es->equipmentControllerExt->GetEquipmentByType(kind);
  GameObject* node = es->loaderEquipment->CreateEquipment(*record, false, es->scene->virtualGO->transform(), true);
  GameObject* root = GameObject::Create(std::string(ToString(kind)));
  root->transform()->SetPosition(at);
  GameObject* hitbox = GameObject::Create("Hitbox", GameObject::Create("Body", root->transform())->transform());
  hitbox->SetLayer(LayerMask::NameToLayer("enemy"));
  hitbox->AddComponent<SphereCollider>()->SetRadius(0.4f);
  auto* fish = root->AddComponent<PlacedFish>();
  fish->passport = node->GetComponent<Equipment>()->equipment;
  fish->passport->eqSer.healthAmount = 1;
  return fish;
}

/// How many times each event name stands in an analytics file of JSON lines.
inline std::map<std::string, int> EventCounts(const std::filesystem::path& file) {
  std::map<std::string, int> counts;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) ++counts[nlohmann::json::parse(line)["name"].get<std::string>()];
  return counts;
}
