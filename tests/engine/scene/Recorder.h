#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"

/// Writes every hook it receives into a shared journal as "<label>.<hook>".
class Recorder : public Component {
 public:
  std::vector<std::string>* journal = nullptr;
  std::string label;

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

  void Note(const std::string& what) {
    if (journal) journal->push_back(label + "." + what);
  }
};

/// An object carrying a Recorder, built in one go so the recorder is wired before its Awake.
inline Recorder* MakeRecorded(const std::string& name, std::vector<std::string>& journal,
                              Transform* parent = nullptr, bool active = true) {
  BuildScope scope;
  GameObject* g = GameObject::Create(name, parent);
  g->SetActive(active);
  auto* r = g->AddComponent<Recorder>();
  r->journal = &journal;
  r->label = name;
  return r;
}
