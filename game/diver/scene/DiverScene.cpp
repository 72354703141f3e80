/*
 * Assembles the diver's part of the game scene in one pass and connects it to the game manager and
 * the item system. Creation follows dependency: prefabs before anything that loads them, the boat
 * before the diver who sits on it, the gun and oxygen clock before the display that fills their
 * fields, and the drowning controller after the effects it drives. Components find each other
 * through pointers set here. Work that needs the catalogue waits in callbacks stored on the
 * manager, and these test their references before use.
 */
#include "game/diver/scene/DiverScene.h"

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderNames.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Image.h"
#include "game/catalogue/BrokeEquipment.h"
#include "game/catalogue/EquipmentSystem.h"
#include "game/catalogue/LoaderEquipment.h"
#include "game/catalogue/PlayerParams.h"
#include "game/catalogue/scene/CatalogueScene.h"
#include "game/diver/BoatBobbing.h"
#include "game/diver/ChangePlayerView.h"
#include "game/diver/ClothesController.h"
#include "game/diver/DiverInputs.h"
#include "game/diver/DiverWorld.h"
#include "game/diver/DrowningEffects.h"
#include "game/diver/OxygenDeathController.h"
#include "game/diver/PlayerController.h"
#include "game/diver/PlayerHealth.h"
#include "game/diver/Shooting.h"
#include "game/diver/ThirdPersonController.h"
#include "game/diver/TouchInput.h"
#include "game/diver/scene/DiveStandIn.h"
#include "game/diver/scene/DiverAnimation.h"
#include "game/diver/scene/DiverHud.h"
#include "game/diver/scene/DiverModels.h"
#include "game/shell/bootstrap/GameManager.h"

namespace {
const Color kUnderwaterFog{0, 0.619f, 0.78f, 1};

/// The flat lake floor and the water surface seen from both sides: what the diver needs of the
/// lake until the world's terrain and water take their place.
void BuildLakeStandIn(ChangePlayerView* view) {
  GameObject* root = GameObject::Create("LakeStandIn");
  GameObject* floor = DiverModels::Part(root->transform(), "Floor", Mesh::CreatePlane(Vector2(600, 600), 20, 20),
                                        Color(0.76f, 0.7f, 0.5f, 1), {0, 20, 0});
  floor->SetLayer(LayerMask::NameToLayer("plane"));
  auto* ground = floor->AddComponent<BoxCollider>();
  // The box is 1 thick and its centre lies 0.5 below the plane, so its top is level with the
  // visible floor at y = 20.
  ground->SetCenter({0, -0.5f, 0});
  ground->SetSize({600, 1, 600});
  // Positions come from the index, not from random numbers, so the layout is the same on every
  // run: i = 1 lands at x = 37 - 60 = -23 and z = 53 - 40 = 13.
  for (int i = 0; i < 40; ++i) {
    // Rocks and weed so that swimming shows movement against the floor.
    const float x = static_cast<float>((i * 37) % 120 - 60), z = static_cast<float>((i * 53) % 140 - 40);
    const bool weed = i % 3 == 0;
    // Heights keep the props from floating. A weed's half height is 1.5 to 4.5 around y = 21.5, so
    // its foot is at 20 or lower; a rock spans 19.8 to 20.8, a little sunk into the floor.
    DiverModels::Part(root->transform(), weed ? "Weed" : "Rock", weed ? Mesh::CreateCylinder(0.5f, 2, 6) : Mesh::CreateSphere(0.5f, 8, 6),
                      weed ? Color(0.2f, 0.5f, 0.25f, 1) : Color(0.45f, 0.45f, 0.42f, 1),
                      {x, weed ? 21.5f : 20.3f, z}, {0, static_cast<float>(i * 29), 0},
                      weed ? Vector3(0.3f, 1.5f + static_cast<float>(i % 4), 0.3f) : Vector3(1.5f + static_cast<float>(i % 3), 1, 1.2f));
  }

  GameObject* top = GameObject::Create("water_top", root->transform());
  top->transform()->SetPosition({0, GameManager::waterLevel(), 0});
  top->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::CreatePlane(Vector2(600, 600), 30, 30));
  auto topMat = std::make_shared<Material>(ShaderName::kFxWater);
  topMat->SetColor("_RefrColor", Color(0.1f, 0.4f, 0.5f, 1));
  top->AddComponent<MeshRenderer>()->SetSharedMaterial(topMat);
  GameObject* bottom = GameObject::Create("water_bottom", root->transform());
  bottom->transform()->SetPosition({0, GameManager::waterLevel(), 0});
  // The same plane turned over, so that this surface faces down towards a viewer under the water.
  bottom->transform()->SetEulerAngles({180, 0, 0});
  bottom->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::CreatePlane(Vector2(600, 600), 30, 30));
  auto bottomMat = std::make_shared<Material>(ShaderName::kWater);
  bottomMat->SetColor(Color(0.35f, 0.75f, 0.85f, 0.8f));
  bottom->AddComponent<MeshRenderer>()->SetSharedMaterial(bottomMat);
  // The scene begins as seen from above: the top surface on, this one off, and the fog below set
  // up but switched off. The three belong together and have to change together.
  bottom->SetActive(false);
  view->water_top = top->transform();
  view->water_bottom = bottom->transform();

  RenderSettings::SetFogMode(FogMode::Linear);
  RenderSettings::SetFogColor(kUnderwaterFog);
  // Linear fog leaves the first 5 units clear and hides everything from 70 on; halfway, at 37.5,
  // it covers half.
  RenderSettings::SetFogStartDistance(5);
  RenderSettings::SetFogEndDistance(70);
  RenderSettings::SetFog(false);
  GameObject::Create("Sun")->AddComponent<Light>()->transform()->SetEulerAngles({50, 30, 0});
}

/// The avatar's clothing models, one per clothing kind of the catalogue, named after the kind.
void BuildWardrobe(Transform* container) {
  EquipmentSystem* es = EquipmentSystem::Instance();
  // Without a catalogue the container stays empty, and since the start step builds the wardrobe
  // only into an empty container, a later start can still fill it.
  if (!es || !es->loaderEquipment) return;
  for (const auto& r : es->loaderEquipment->eqRes) {
    const EquipmentCategory c = r->equipmentCategory;
    // These are the categories BuildClothing has shapes for; any other would leave an empty model
    // in the container.
    if (c != EquipmentCategory::WetSuits && c != EquipmentCategory::Masks && c != EquipmentCategory::Fins &&
        c != EquipmentCategory::Aqualungs)
      continue;
    GameObject* model = GameObject::Create(std::string(ToString(r->equipmentType)), container);
    DiverModels::BuildClothing(*model, c, r->equipmentType);
  }
}

// One puff of bubbles that waits to be played: 40 a second for 0.3 seconds is about 12 bubbles,
// each living 1.5 seconds. They move in world space, so they don't follow the camera once they are
// out.
ParticleSystem* BubbleBurst(Transform* parent, Vector3 at) {
  GameObject* go = GameObject::Create("BubbleBurst", parent);
  go->transform()->SetLocalPosition(at);
  go->transform()->SetLocalEulerAngles({-80, 0, 0});
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->main().loop = false;
  ps->main().playOnAwake = false;
  ps->main().duration = 0.3f;
  ps->main().startLifetime = 1.5f;
  ps->main().startSpeed = 1.2f;
  ps->main().startSize = 0.05f;
  ps->main().startColor = Color(0.9f, 0.97f, 1, 0.8f);
  ps->main().simulationSpace = ParticleSystemSimulationSpace::World;
  ps->emission().rateOverTime = 40;
  ps->shape().radius = 0.05f;
  return ps;
}
}  // namespace

DiverSceneObjects BuildDiverScene(GameManager* gm, const CatalogueSceneObjects& catalogue, const DiverSceneOptions& options) {
  DiverSceneObjects out;
  BuildScope scope;
  // Has to come before the bubble prefab is loaded for the oxygen clock below.
  DiverModels::RegisterPrefabs();
  // Static because the gun, the controller and the caller keep its address after this function
  // returns. They share this one object, so a call filled in later reaches all of them, and a
  // second build gets the same object with whatever it already holds.
  static DiverServices services;
  out.services = &services;

  // Made before the lake, which stores its two water surfaces in it.
  auto* view = GameObject::Create("ChangePlayerView")->AddComponent<ChangePlayerView>();
  view->underwaterLoopClip = AudioClips::Load("SoundManager/Sounds/Scene/underwaterLoop");
  out.view = view;
  BuildLakeStandIn(view);

  // The boat, with the diver's seat at place 3.
  GameObject* boat = GameObject::Create("Boat");
  // The hull is 0.6 high from the boat's origin, so 0.35 of it lies under the water line and 0.25
  // above.
  boat->transform()->SetPosition({0, GameManager::waterLevel() - 0.35f, 0});
  DiverModels::BuildBoat(*boat);
  boat->AddComponent<BoatBobbing>()->amplitude = 0.06f;
  out.boat = boat;
  Transform* seat = boat->transform()->Find("Place3");

  // The diver.
  GameObject* player = GameObject::Create("Player");
  player->SetTag("Player");
  // Copies the seat's world position once, here 0.55 above the water. The player is not a child of
  // the boat, so the boat's movement does not carry it along by itself.
  player->transform()->SetPosition(seat->position());
  out.player = player;
  auto* cc = player->AddComponent<CharacterController>();
  cc->SetHeight(1.7f);
  cc->SetRadius(0.35f);
  // Half the height, which puts the capsule's foot at the player's origin, where the body models
  // have their feet as well.
  cc->SetCenter({0, 0.85f, 0});
  auto* inputs = player->AddComponent<DiverInputs>();
  // With touch on, the on-screen controls write into this same component, so it must not read the
  // desktop actions too.
  inputs->readDesktopActions = !options.touch;
  out.inputs = inputs;
  auto* animator = player->AddComponent<Animator>();
  animator->SetRuntimeAnimatorController(DiverAnimatorController());
  // Animations only pose the body; moving the player is left to the scripts.
  animator->SetApplyRootMotion(false);
  GameObject* body = GameObject::Create("Body", player->transform());
  GameObject* spine = GameObject::Create("Spine", body->transform());
  spine->transform()->SetLocalPosition({0, 1.2f, -0.1f});
  // Empty for now: the clothing models are put in here by the controller's start step at the end
  // of this function.
  GameObject* models = GameObject::Create("Models", body->transform());
  auto* clothes = player->AddComponent<ClothesController>();
  clothes->modelContainer = models->transform();
  player->AddComponent<PosePlayer>()->clips = &DiverClips();
  GameObject* skin = GameObject::Create("Skin", player->transform());
  DiverModels::BuildSeatedBody(*skin);

  // The look pivot carries the camera: the view is the diver's own, the gun in the right hand.
  GameObject* pivot = GameObject::Create("CameraTarget", player->transform());
  pivot->transform()->SetLocalPosition({0, 1.5f, 0.1f});
  // Each level of the chain has its own user, so their movements add up instead of overwriting
  // each other: the swimming script has the pivot, the game manager the container, and the
  // drowning effects the shake node. The camera hangs below them all.
  GameObject* container = GameObject::Create("CameraContainer", pivot->transform());
  GameObject* shake = GameObject::Create("CameraShake", container->transform());
  GameObject* cameraObject = GameObject::Create("Main Camera", shake->transform());
  cameraObject->SetTag("MainCamera");
  auto* camera = cameraObject->AddComponent<Camera>();
  // Small enough that the gun, held about half a unit away, is not cut off by the near plane.
  camera->nearClipPlane = 0.05f;
  camera->farClipPlane = 400;
  camera->clearFlags = CameraClearFlags::Skybox;
  out.camera = cameraObject;
  auto* lowPass = cameraObject->AddComponent<AudioLowPassFilter>();
  // Above the range of hearing, so the filter changes nothing audible until its cutoff is lowered;
  // the drowning audio gets hold of it below.
  lowPass->SetCutoffFrequency(22000);
  GameObject* hand = GameObject::Create("GunHand", cameraObject->transform());
  // A child of the camera, so the gun stays at the lower right of the view wherever the diver
  // looks. The scale also applies to the gun: a barrel 0.73 long shows as about 0.51.
  hand->transform()->SetLocalPosition({0.24f, -0.26f, 0.55f});
  hand->transform()->SetLocalScale(Vector3::one * 0.7f);
  // The two camera roots hang on the player and not on the look pivot, so looking up or down does
  // not swing them. The one for the air sits behind and above the diver, the underwater one
  // exactly at the pivot's place.
  GameObject* rootAir = GameObject::Create("CameraRootAir", player->transform());
  rootAir->transform()->SetLocalPosition({0, 2.2f, -2.5f});
  GameObject* rootUnder = GameObject::Create("CameraRootUnderwater", player->transform());
  rootUnder->transform()->SetLocalPosition({0, 1.5f, 0.1f});

  auto* gun = player->AddComponent<Shooting>();
  gun->harpoonParent = hand->transform();
  gun->services = &services;
  out.shooting = gun;
  auto* swim = player->AddComponent<ThirdPersonController>();
  swim->CameraTarget = pivot;
  swim->_mainCamera = cameraObject;
  auto* pc = player->AddComponent<PlayerController>();
  pc->skin = skin;
  pc->CameraRootAir = rootAir->transform();
  pc->CameraRootUnderwater = rootUnder->transform();
  pc->_shooting = gun;
  pc->services = &services;
  // Pushed in order, so index i in the list is the seat named "Place" + i.
  for (int i = 0; i < 5; ++i) pc->boatPlaces.push_back(boat->transform()->Find("Place" + std::to_string(i)));
  out.controller = pc;

  // The oxygen clock and the screen layer.
  auto* health = GameObject::Create("PlayerHealth")->AddComponent<PlayerHealth>();
  health->bubblePref = Resources::LoadPrefab(DiverModels::kBubblesPrefab);
  out.health = health;
  // Needs the gun and the oxygen clock to exist, and returns the overlay images the drowning
  // effects use below.
  const DiverHudParts hud = BuildDiverHud(gun, health, options.touch);

  // The drowning and its effects.
  GameObject* drowningObject = GameObject::Create("OxygenDeath");
  auto* cameraFx = drowningObject->AddComponent<CameraEffectsController>();
  // The shake node, not the pivot or the container, so the effect does not disturb the look
  // direction kept further up the chain.
  cameraFx->cameraTarget = shake->transform();
  cameraFx->targetCamera = camera;
  cameraFx->vignetteImage = hud.vignette;
  cameraFx->desaturationImage = hud.desaturation;
  cameraFx->blurOverlayImage = hud.blur;
  cameraFx->fadeToBlackImage = hud.fadeToBlack;
  auto* audioFx = drowningObject->AddComponent<AudioDeathEffects>();
  // Three sources on one object, one for each sound, so the heartbeat, the bubbles and the death
  // sound can overlap, each with its own settings.
  for (auto* slot : {&audioFx->heartbeatSource, &audioFx->airBubbleSource, &audioFx->deathSource})
    *slot = drowningObject->AddComponent<AudioSource>();
  audioFx->heartbeatClip = AudioClips::Load("SoundManager/Sounds/Scene/heartbeat");
  audioFx->airBubbleClip = AudioClips::Load("SoundManager/Sounds/Scene/airBubbles");
  audioFx->deathClip = AudioClips::Load("SoundManager/Sounds/death1");
  audioFx->underwaterLowPassFilter = lowPass;
  auto* bubbles = drowningObject->AddComponent<BubbleEmitter>();
  // Slightly below and in front of the camera, about where the diver's mouth would be, and clear
  // of the near plane.
  for (Vector3 at : {Vector3(-0.1f, -0.15f, 0.3f), Vector3(0.1f, -0.12f, 0.3f), Vector3(0, -0.2f, 0.35f)})
    bubbles->bubbles.push_back(BubbleBurst(shake->transform(), at));
  auto* drowning = drowningObject->AddComponent<OxygenDeathController>();
  drowning->playerHealth = health;
  drowning->diverInputs = inputs;
  drowning->thirdPersonController = swim;
  drowning->playerAnimator = animator;
  drowning->bubbleEmitter = bubbles;
  drowning->cameraEffectsController = cameraFx;
  drowning->audioDeathEffects = audioFx;
  out.drowning = drowning;

  auto* standIn = GameObject::Create("DiveStandIn")->AddComponent<DiveStandIn>();
  standIn->player = pc;
  standIn->health = health;
  standIn->gun = gun;
  standIn->view = view;

  if (options.touch) {
    // The parts used from here on are touch only; they are there because the same `touch` option
    // was passed to BuildDiverHud.
    player->AddComponent<TouchKitInputAdapter>()->diverInputs = inputs;
    auto* virtualInput = hud.canvas->AddComponent<UICanvasControllerInput>();
    virtualInput->diverInputs = inputs;
    virtualInput->look = hud.lookPad;
    virtualInput->move = hud.moveStick;
    hud.canvas->AddComponent<TouchCanvasVisibilityController>()->touchCanvasRoot = hud.touchRoot;
    // The handler receives true on press and false on release, so a held button works like a held
    // key. The lambdas below copy the `virtualInput` pointer, since the local variable is gone by
    // the time a button is touched.
    auto bind = [](GameObject* button, std::function<void(bool)> handler) {
      button->AddComponent<ButtonUI>()->buttonStateOutputEvent.Add(std::move(handler));
    };
    bind(hud.upButton, [virtualInput](bool down) { virtualInput->VirtualMoveUpInput(down); });
    bind(hud.downButton, [virtualInput](bool down) { virtualInput->VirtualMoveDownInput(down); });
    bind(hud.fireButton, [virtualInput](bool down) { virtualInput->VirtualFireInput(down); });
  }

  // The game manager's references and start-up steps.
  if (gm) {
    gm->player = player;
    gm->playerController = pc;
    gm->Shooting = gun;
    gm->playerHealth = health;
    gm->_input = inputs;
    gm->ChangePlayerView = view;
    gm->CameraContainer = container->transform();
    gm->MainCamera = cameraObject->transform();
    // The start steps run after this function has returned, so they hold references they can test;
    // a step whose object is gone does nothing.
    Ref<PlayerController> pcRef = pc;
    Ref<ChangePlayerView> viewRef = view;
    Ref<PlayerHealth> healthRef = health;
    Ref<Transform> wardrobe = models->transform();
    // The wardrobe comes first so that its models exist when the controller starts. The check for
    // children keeps a repeated start from building a second set.
    gm->systems.playerControllerStart = [pcRef, wardrobe] {
      // The avatar's models follow the catalogue, which is in by the time the diver starts.
      if (wardrobe && wardrobe->childCount() == 0) BuildWardrobe(wardrobe.get());
      if (pcRef) pcRef->onStart();
    };
    gm->systems.changePlayerViewStart = [viewRef](int lake) {
      if (viewRef) viewRef->onStart(lake);
    };
    gm->systems.playerHealthStart = [healthRef] {
      if (healthRef) healthRef->onStart();
    };
    Ref<PlayerParams> params = catalogue.playerParams;
    Ref<BrokeEquipment> wear = catalogue.brokeEquipment;
    // The hook holds a single function, so the one already there is kept and called first; simply
    // assigning would lose the subscriptions of the parts built earlier.
    auto previous = std::move(gm->subscribeLaterSystems);
    gm->subscribeLaterSystems = [previous, gm, params, wear](SubscriptionSet& subs) {
      if (previous) previous(subs);
      // Adding to `subs` hands each subscription to the manager's set, so none of them depends on
      // a local variable here.
      subs += ChangePlayerView::isUpperWater.Subscribe([gm](bool upper) { gm->IsUpperWater(upper); });
      // Every put-on and take-off recomputes the diver's parameters.
      subs += DiverWorldEvents::ReloadParams.Subscribe([params] {
        if (params) params->ReloadParams();
      });
      // Every catch wears the gear.
      subs += Shooting::GetFish.Subscribe([wear](PassportPtr person, PassportPtr fish, int exp) {
        if (wear) wear->GetFish(person, fish, exp);
      });
    };
  }
  if (EquipmentSystem* es = catalogue.equipmentSystem) {
    Ref<PlayerController> pcRef = pc;
    Ref<Shooting> gunRef = gun;
    // The item system reaches the diver only through these two callbacks, and they are left alone
    // when the catalogue brings no equipment system.
    es->services.putOffPersonEquipment = [pcRef](const PassportPtr& item) {
      if (pcRef) pcRef->PutOffPersonEquipment(item);
    };
    es->services.destroyHarpoon = [gunRef] {
      if (gunRef) gunRef->DestroyHarpoon();
    };
  }
  return out;
}
