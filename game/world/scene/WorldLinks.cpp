#include "game/world/scene/WorldLinks.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/GameObject.h"
#include "game/shell/analytics/FAnalytics.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/world/LevelCycle.h"

void WorldLinks::OnEnable() {
  subs_ += LevelCycle::onLocationStarted.Subscribe([](int lake) {
    if (FAnalytics* a = FAnalytics::Instance()) a->OnLocationStarted(lake);
  });
}

void WorldLinks::OnDisable() { subs_.Reset(); }

void WorldLinks::Start() {
  // Without the diver's cameras the lake is still seen: from the diver's seat on the boat.
  if (Camera::allCameras().empty() && boatPlaces.size() > 3 && boatPlaces[3]) {
    GameObject* cam = GameObject::Create("Lake View Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition(boatPlaces[3]->position() + Vector3(0, 2.2f, -3));
    cam->transform()->SetEulerAngles(Vector3(9, 35, 0));
    auto* c = cam->AddComponent<Camera>();
    c->farClipPlane = 400;
    standIn_ = c;
  }
}

void WorldLinks::LateUpdate() {
  // Seen from the boat the lake is clear air over water; the lake's fog is for under the surface.
  if (standIn_ && standIn_->transform()->position().y > GameManager::waterLevel()) RenderSettings::SetFog(false);
}
