/*
 * Shared building blocks for the physics tests: functions that make a named box, sphere or
 * character, and a component that turns contact callbacks into text entries. A test makes its
 * objects, attaches logs that share one journal, runs the engine and then reads the journal.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Engine.h"
#include "engine/testing/TestEngine.h"

/// Writes every contact hook it receives into a shared journal as "<label>.<hook>:<other object>".
class ContactLog : public Component {
 public:
  // Not owned, so the vector must outlive this component. While it is null, collisions are still
  // counted and kept but no text is written.
  std::vector<std::string>* journal = nullptr;
  std::string label;
  int collisions = 0;
  // Holds the latest Enter only, so a test can inspect contacts after the callback has returned.
  Collision lastCollision;

  void OnTriggerEnter(Collider* other) override { Note("TriggerEnter", other); }
  void OnTriggerStay(Collider* other) override { Note("TriggerStay", other); }
  void OnTriggerExit(Collider* other) override { Note("TriggerExit", other); }
  void OnCollisionEnter(const Collision& c) override {
    ++collisions;
    lastCollision = c;
    Note("CollisionEnter", c.collider);
  }

 private:
  // Builds entries such as "walker.TriggerEnter:zone"; tests compare the whole string, so a change
  // of format breaks their counts.
  void Note(const char* what, Collider* other) {
    if (journal) journal->push_back(label + "." + what + ":" + (other ? other->gameObject()->name() : "?"));
  }
};

inline GameObject* MakeBox(const std::string& name, Vector3 position, Vector3 size, int layer = 0,
                           bool trigger = false) {
  BuildScope scope;
  GameObject* g = GameObject::Create(name);
  g->SetLayer(layer);
  g->transform()->SetPosition(position);
  auto* box = g->AddComponent<BoxCollider>();
  box->SetSize(size);
  box->SetIsTrigger(trigger);
  return g;
}

inline GameObject* MakeSphere(const std::string& name, Vector3 position, float radius, int layer = 0) {
  BuildScope scope;
  GameObject* g = GameObject::Create(name);
  g->SetLayer(layer);
  g->transform()->SetPosition(position);
  g->AddComponent<SphereCollider>()->SetRadius(radius);
  return g;
}

/// A controller 2 m tall, 0.5 m in radius, its feet at the object's origin.
inline CharacterController* MakeCharacter(const std::string& name, Vector3 feet) {
  BuildScope scope;
  GameObject* g = GameObject::Create(name);
  g->transform()->SetPosition(feet);
  auto* cc = g->AddComponent<CharacterController>();
  // Half the height, which puts the capsule's lowest point at the object's origin; the two must
  // change together.
  cc->SetCenter({0, 1, 0});
  cc->SetHeight(2);
  cc->SetRadius(0.5f);
  return cc;
}

inline ContactLog* AddLog(GameObject* g, std::vector<std::string>& journal) {
  auto* log = g->AddComponent<ContactLog>();
  log->journal = &journal;
  // The name is taken here, so a later rename does not change the entries.
  log->label = g->name();
  return log;
}
