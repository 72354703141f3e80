#include "game/screens/scene/TasksScene.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/screens/common/UiSkin.h"
#include "game/screens/hud/GamePlayUI.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/ShaderNames.h"
#include "engine/ui/Canvas.h"
#include "game/diver/Shooting.h"
#include "game/screens/tasks/QuestView.h"
#include "game/screens/tutorial/ArrowPathIndicator.h"
#include "game/screens/tutorial/HandAnimation.h"
#include "game/screens/tutorial/IslandTutorial.h"
#include "game/world/WorldServices.h"
#include "game/screens/tutorial/HelpView.h"
#include "game/screens/tutorial/ScreenMaskController.h"
#include "game/screens/tasks/Tutorial.h"
#include "game/screens/tasks/TutorialOnEquipChange.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/shell/views/UIView.h"

namespace TasksScene {
namespace {

namespace Colors = UiSkin::Colors;
using UiSkin::L;

inline constexpr const char* kQuestRow = "UI/QuestRow";

/// A flat arrow in XY pointing along +X and facing -Z, so that the indicator's lying turn
/// (90 degrees about x, then the heading less 90 about y) lays it face up along the way.
std::shared_ptr<Mesh> ArrowMesh() {
  auto mesh = std::make_shared<Mesh>();
  mesh->SetName("PathArrow");
  // The shaft, then the head; clockwise seen from the front.
  mesh->SetVertices({{-0.75f, -0.18f, 0}, {-0.75f, 0.18f, 0}, {0.1f, 0.18f, 0}, {0.1f, -0.18f, 0},
                     {0.1f, -0.5f, 0}, {0.1f, 0.5f, 0}, {0.8f, 0, 0}});
  mesh->SetNormals(std::vector<Vector3>(7, Vector3::back));
  mesh->SetUVs({{0, 0.32f}, {0, 0.68f}, {0.55f, 0.68f}, {0.55f, 0.32f}, {0.55f, 0}, {0.55f, 1}, {1, 0.5f}});
  mesh->SetTriangles({0, 1, 2, 0, 2, 3, 4, 5, 6});
  mesh->RecalculateBounds();
  return mesh;
}

/// Registers an arrow template of one colour: the plain arrows and the one running along them.
void RegisterArrow(const char* path, Color color) {
  static const std::shared_ptr<Mesh> mesh = ArrowMesh();
  auto material = std::make_shared<Material>(ShaderName::kFlatColor);
  material->SetColor(color);
  Resources::RegisterPrefab(path, [material](GameObject& root) {
    root.AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    root.AddComponent<MeshRenderer>()->SetSharedMaterial(material);
  });
}

/// A bar of progress: a dark track with a filled part.
Slider* Bar(Transform* parent, const char* name, Vector2 pos, Vector2 size, Color fill) {
  UiNode track = UiBuilder::Panel(parent, name);
  track.Pos(pos.x, pos.y).Size(size.x, size.y).Image("", Color(0.01f, 0.06f, 0.1f, 0.9f));
  UiNode area = UiBuilder::Panel(track, "FillArea");
  area.Stretch();
  UiNode f = UiBuilder::Panel(area, "Fill");
  f.Stretch().Image("", fill);
  auto* slider = track.Add<Slider>();
  slider->SetFillRect(f.rect());
  slider->SetMinValue(0);
  slider->SetMaxValue(1);
  slider->SetValueWithoutNotify(0);
  return slider;
}

void RegisterRow() {
  Resources::RegisterPrefab(kQuestRow, [](GameObject& root) {
    root.AddComponent<RectTransform>();
    UiNode row(&root);
    row.Element(-1, 70, 1).Size(1100, 70).Image("", Colors::row);
    auto* ui = root.AddComponent<QuestItemUI>();
    ui->bg = row.image();
    ui->title = UiSkin::Text(row, "Title", "", 30, TextAnchor::MiddleLeft).Pos(-280, 0).Size(520, 60).text();
    UiNode reward = UiBuilder::Panel(row, "Reward");
    reward.Pos(80, 0).Size(160, 60);
    UiSkin::Icon(reward, "Coin", "Gold", 40).Pos(-55, 0);
    ui->rewardCount = UiSkin::Text(reward, "Count", "", 30, TextAnchor::MiddleLeft, Colors::gold).Pos(25, 0).Size(110, 56).text();

    UiNode progress = UiBuilder::Panel(row, "Progress");
    progress.Pos(390, 0).Size(300, 60);
    ui->progress = progress.gameObject();
    ui->progressSlider = Bar(progress, "Slider", {-40, 0}, {200, 20}, Colors::accent);
    ui->progressTxt = UiSkin::Text(progress, "Count", "", 26, TextAnchor::MiddleRight).Pos(105, 0).Size(90, 56).text();

    UiNode buttons = UiBuilder::Panel(row, "Buttons");
    buttons.Pos(390, 0).Size(300, 60);
    ui->buttons = buttons.gameObject();
    Ref<QuestItemUI> self(ui);
    UiSkin::Button(buttons, "Claim", L("claim"), 26, Colors::buy, [self] {
      if (self) self->ClaimBtn();
    }).Pos(-75, 0).Size(140, 54);
    UiSkin::Button(buttons, "ClaimX2", L("claim x2"), 26, Colors::badge, [self] {
      if (self) self->ClaimBtnx2();
    }).Pos(75, 0).Size(140, 54);

    UiNode complete = UiSkin::Icon(row, "Complete", "Check", 48, Colors::accent);
    complete.Pos(470, 0);
    ui->complete = complete.gameObject();
    UiNode done = UiBuilder::Panel(row, "CompletePanel");
    done.Pos(340, 0).Size(200, 8).Image("", Colors::accent);
    ui->completePanel = done.gameObject();
  });
}

QuestView* BuildView(GameManager* gm) {
  Transform* views = gm->UiView->transform();
  UiNode root = UiBuilder::Panel(views, "QuestView");
  root.Stretch();
  // Ahead of any stand-in of the same type: the registry keeps the first view of a type.
  root.gameObject()->transform()->SetAsFirstSibling();
  auto* view = root.Add<QuestView>();
  UiNode content = UiBuilder::Panel(root, "Content");
  content.Stretch().Image("", Color(0, 0.03f, 0.07f, 0.85f)).RaycastTarget(true);
  view->content = content.gameObject();
  UiNode panel = UiSkin::Panel(content, "Panel");
  panel.Size(1200, 680);
  UiSkin::Text(panel, "Title", L("Quest"), 48).Anchor({0.5f, 1}).Pivot({0.5f, 1}).Pos(-200, -20).Size(400, 70);
  view->completedQuestsTxt = UiSkin::Text(panel, "Done", "", 36).Anchor({0.5f, 1}).Pivot({0.5f, 1}).Pos(60, -24).Size(160, 60).text();
  view->totalComplete = Bar(panel, "Total", {0, 225}, {1100, 16}, Colors::gold);
  UiSkin::Text(panel, "TimerTitle", L("new tasks in"), 24, TextAnchor::MiddleRight, Colors::textDim).Anchor({1, 1}).Pivot({1, 1}).Pos(-190, -26).Size(260, 40);
  view->timer = UiSkin::Text(panel, "Timer", "", 28, TextAnchor::MiddleLeft, Colors::gold).Anchor({1, 1}).Pivot({1, 1}).Pos(-90, -26).Size(96, 40).text();
  Ref<QuestView> self(view);
  UiSkin::Button(panel, "Close", "X", 44, Colors::warn, [self] {
    if (self) self->Close();
  }).Anchor({1, 1}).Pivot({1, 1}).Pos(-16, -16).Size(64, 64);

  // More tasks than fit: the rows scroll in a clipped viewport and keep their height.
  UiNode list = UiBuilder::Panel(panel, "List");
  list.Image("", Color(0, 0, 0, 0.2f));
  list.Add<Mask>()->SetShowMaskGraphic(true);
  list.Pos(0, -25).Size(1100, 470);
  UiNode rows = UiBuilder::Panel(list, "Rows").Anchor({0, 1}, {1, 1}).Pivot({0.5f, 1})
                    .Vertical(6, RectOffset{}, TextAnchor::UpperCenter)
                    .Fit(ContentSizeFitter::FitMode::Unconstrained, ContentSizeFitter::FitMode::PreferredSize);
  // The column spans the viewport's width; its height follows the rows.
  rows.rect()->SetSizeDelta(Vector2(0, 0));
  auto* scroll = list.Add<ScrollRect>();
  scroll->SetContent(rows.rect());
  scroll->SetViewport(list.rect());
  scroll->SetHorizontal(false);
  view->container = rows.gameObject()->transform();
  view->_questItemUiPref = Resources::LoadPrefab(kQuestRow);

  UiSkin::Button(panel, "ClaimAll", L("claim all"), 32, Colors::buy, [self] {
    if (self) self->ClaimAll();
  }).Anchor({0.5f, 0}).Pivot({0.5f, 0}).Pos(0, 18).Size(320, 70);
  content.gameObject()->SetActive(false);
  return view;
}

QuestUI* BuildBanner(GameManager* gm) {
  // The banner hangs from the display's task slot, so it comes and goes with the display.
  GameObject* slotObject = nullptr;
  if (auto* hud = gm->UiView->gameObject()->GetComponentInChildren<GamePlayUI>(true); hud && hud->quest)
    slotObject = hud->quest.get();
  Transform* parent = slotObject ? slotObject->transform() : gm->UiView->transform();
  UiNode banner = UiSkin::Panel(parent, "QuestBanner", Colors::panelLight);
  banner.Anchor({0, 1}).Pivot({0, 1}).Pos(0, 0).Size(480, 92);
  auto* ui = banner.Add<QuestUI>();
  ui->rectTransform = banner.rect();
  ui->title = UiSkin::Text(banner, "Title", "", 28, TextAnchor::MiddleLeft).Pos(-40, 12).Size(360, 50).text();
  ui->fishCnt = UiSkin::Text(banner, "Count", "", 22, TextAnchor::MiddleRight, Colors::textDim).Pos(180, -26).Size(90, 30).text();
  ui->fishCntSlider = Bar(banner, "Slider", {-40, -26}, {360, 10}, Colors::accent);
  Ref<QuestUI> self(ui);
  UiSkin::Button(banner, "Open", "", 20, Color(1, 1, 1, 0), [self] {
    if (self) self->ShowQuestUI();
  }).Stretch();
  return ui;
}

/// A dark full-screen cover drawn by the hole mask shader, with its own material.
UiNode HoleCover(Transform* parent, const char* name, const std::string& material, ScreenMaskController*& controller) {
  UiNode cover = UiBuilder::Panel(parent, name);
  cover.Stretch().Image("", Color(0, 0.02f, 0.05f, 0.72f));
  auto shared = std::make_shared<Material>(ShaderName::kCanvasHoleMask);
  shared->SetVector(MaterialProperty::kHoleCenter, Vector4(0.5f, 0.5f, 0, 0));
  shared->SetVector(MaterialProperty::kHoleSize, Vector4(0.001f, 0.001f, 0, 0));
  MaterialLibrary::Register(material, shared);
  cover.image()->SetMaterial(material);
  controller = cover.Add<ScreenMaskController>();
  controller->maskMaterial = shared;
  return cover;
}

/// A small invisible mark the hand travels to.
RectTransform* Mark(Transform* parent, const char* name, Vector2 anchor, Vector2 pos) {
  UiNode m = UiBuilder::Panel(parent, name);
  m.Anchor(anchor).Pos(pos.x, pos.y).Size(120, 120);
  return m.rect();
}

HelpView* BuildHelp(GameManager* gm) {
  Transform* views = gm->UiView->transform();
  UiNode root = UiBuilder::Panel(views, "HelpView");
  root.Stretch();
  auto* help = root.Add<HelpView>();
  UiNode content = UiBuilder::Panel(root, "Content");
  content.Stretch().Active(false);
  help->content = content.gameObject();

  // The fire button: the diver's on-screen button where there is one; on a desktop, where a click
  // shoots, the crosshair that sits on the locked fish.
  RectTransform* fire = nullptr;
  if (gm->Shooting && gm->Shooting->btnShoot) fire = dynamic_cast<RectTransform*>(gm->Shooting->btnShoot->transform());
  if (!fire && gm->Shooting && gm->Shooting->crossHairButton)
    fire = dynamic_cast<RectTransform*>(gm->Shooting->crossHairButton->transform());
  if (!fire) fire = Mark(root, "FireMark", {1, 0}, {-140, 260});
  help->fireButton = fire;

  ScreenMaskController* fireHole = nullptr;
  UiNode firePanel = HoleCover(root, "FirePanelMask", "Tutorial/FirePanelMask", fireHole);
  // The player shoots through the fire panel: it only darkens.
  firePanel.RaycastTarget(false).Active(false);
  help->FirePanelMask = firePanel.gameObject();
  help->firePanelHole = fireHole;

  ScreenMaskController* hole = nullptr;
  UiNode mask = HoleCover(root, "MaskContent", "Tutorial/HoleMask", hole);
  mask.RaycastTarget(true);
  auto* click = mask.Add<MaskClick>();
  hole->maskClick = click;
  mask.Active(false);
  help->maskContent = mask.gameObject();
  help->screenMaskController = hole;

  help->lookBtn = Mark(root, "LookMark", {1, 0.5f}, {-420, 0});
  help->lookEndPointBtn = Mark(root, "LookEndMark", {1, 0.5f}, {-160, 0});
  help->moveBtn = Mark(root, "MoveMark", {0, 0}, {230, 230});
  help->lookBtn->gameObject()->SetActive(false);
  help->moveBtn->gameObject()->SetActive(false);

  // The hand's turns are those of a pointer that points along +x at rest; the skin's arrow points
  // up, so it lies turned a quarter inside the hand.
  UiNode hand = UiBuilder::Panel(root, "Hand");
  hand.Size(110, 110);
  UiNode pointer = UiSkin::Icon(hand, "Pointer", "Arrow", 110, Color(1, 0.93f, 0.8f, 1));
  pointer.gameObject()->transform()->SetLocalEulerAngles(Vector3(0, 0, -90));
  hand.Active(false);
  auto* handAnimation = root.Add<HandAnimation>();
  handAnimation->helpHand = hand.gameObject();
  help->handAnimation = handAnimation;
  return help;
}

}  // namespace

TasksSceneObjects Build(GameManager* gm) {
  TasksSceneObjects out;
  RegisterRow();
  GameObject* holder = GameObject::Create("Tutorial");
  out.tutorial = holder->AddComponent<Tutorial>();
  out.matcher = holder->AddComponent<TutorialOnEquipChange>();
  out.tutorial->matcher = out.matcher;
  gm->Tutorial = out.tutorial;
  Ref<Tutorial> tutorial(out.tutorial);
  gm->systems.tutorialStart = [tutorial] {
    if (tutorial) tutorial->onStart();
  };
  // The island guide and its arrows. Nothing starts the guide, so its step stays the scene's:
  // `None` lets the hunting zone send the diver out.
  RegisterArrow("Tutorial/Arrow", Color(0.95f, 0.93f, 0.85f, 1));
  RegisterArrow("Tutorial/ArrowActive", Color(1, 0.62f, 0.1f, 1));
  GameObject* arrowsObject = GameObject::Create("ArrowPathIndicator");
  out.arrows = arrowsObject->AddComponent<ArrowPathIndicator>();
  out.arrows->arrowPrefab = Resources::LoadPrefab("Tutorial/Arrow");
  out.arrows->activeArrowPrefab = Resources::LoadPrefab("Tutorial/ArrowActive");
  // Afloat on the lake: the row is seen from the boat and runs to the island's shore.
  out.arrows->arrowHeight = GameManager::waterLevel() + 0.12f;
  gm->ArrowPathIndicator = out.arrows;
  out.island = GameObject::Create("IslandTutorial")->AddComponent<IslandTutorial>();
  out.island->currSteps = IslandSteps::None;
  // The places the guide leads to are the island's own zones (still waking: the scene is being
  // built, so they are looked for among all objects).
  if (Engine* engine = Engine::current())
    for (GameObject* g : engine->liveObjects())
      if (g->name() == "Zones" && !g->transform()->parent()) {
        out.island->sellFish = g->transform()->Find("SellFish");
        out.island->upgrade = g->transform()->Find("Upgrade");
        out.island->goHunting = g->transform()->Find("Hunting");
      }
  gm->IslandTutorial = out.island;
  Ref<IslandTutorial> island(out.island);
  WorldServices::Current().islandTutorialStep = [island] { return island ? island->currSteps : IslandSteps::None; };
  if (!gm->UiView) return out;
  out.questView = BuildView(gm);
  out.banner = BuildBanner(gm);
  out.help = BuildHelp(gm);
  return out;
}

}  // namespace TasksScene
