/*
 * Builds the tournament interface in code: the row prefabs, the contest panel, the lobby, the
 * results, the leaderboard and the buttons that open them. Build registers the prefabs first, then
 * lays out each view under the UIView's transform and stores the widgets in the fields of the view
 * components, which fill them later. Standings reach the results panel through the showResults
 * hook of RivalServices. TournamentControls keeps running afterwards and hides the opening buttons
 * while the game is paused or a contest or its panel is up.
 */
#include "game/screens/tournament/scene/TournamentScreens.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Texture2D.h"
#include "engine/ui/UiBuilder.h"
#include "game/screens/common/UiSkin.h"
#include "game/screens/tournament/LeaderBoardView.h"
#include "game/screens/tournament/LobbyView.h"
#include "game/screens/tournament/ResultView.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/shell/views/UIView.h"
#include "game/world/rivals/RivalServices.h"
#include "game/world/rivals/Tournament.h"
#include "game/world/rivals/TournamentItemUI.h"

namespace TournamentScreens {
namespace {

namespace C = UiSkin::Colors;
const Color kDim{0, 0, 0, 0.55f};
const Color kRow = C::row;
const Color kButton = C::badge;
const Color kClose = C::warn;
const Color kBar = C::buy;
/// Above the game's canvas of views, below the popups' layer.
constexpr int kResultsSortingOrder = 1;

// Each key is used twice, to register a prefab in RegisterRows and to load it in Build, so both
// uses have to name the same constant.
inline constexpr const char* kContestRow = "UI/TournamentRow";
inline constexpr const char* kLobbyRow = "UI/LobbyRow";
inline constexpr const char* kResultRow = "UI/ResultRow";
inline constexpr const char* kBoardRow = "UI/LeaderBoardRow";

// With a key the label starts with the skin's text for that key; without one it starts empty and
// waits for a view to write into it. The returned Text is what the view components keep.
Text* Label(Transform* parent, std::string name, int size, Vector2 pos, Vector2 extent,
            TextAnchor align = TextAnchor::MiddleCenter, const char* key = nullptr) {
  UiNode node = key ? UiSkin::Text(parent, std::move(name), UiSkin::L(key), size, align)
                    : UiSkin::Text(parent, std::move(name), std::string(), size, align);
  node.Pos(pos.x, pos.y).Size(extent.x, extent.y);
  return node.text();
}

// Sets no click handler: the caller adds one to the returned button, or leaves that to the view,
// as the lobby does.
Button* MakeButton(Transform* parent, std::string name, const char* key, Vector2 pos, Vector2 extent,
                   Color color = kButton) {
  UiNode node = UiSkin::Button(parent, std::move(name), UiSkin::L(key), 36, color);
  node.Pos(pos.x, pos.y).Size(extent.x, extent.y);
  return node.button();
}

/// A full-screen view: a stretched root with a dimmed content panel.
UiNode ViewRoot(Transform* parent, std::string name, GameObject*& content, Vector2 size, UiNode& panel) {
  UiNode root = UiBuilder::Panel(parent, std::move(name));
  root.Stretch();
  UiNode c = UiBuilder::Panel(root, "Content");
  c.Stretch().Image("", kDim);
  content = c.gameObject();
  // Only the content child is switched off. The root, which carries the view component, is left
  // alone, so the view can turn its content on again when shown.
  content->SetActive(false);
  panel = UiSkin::Panel(c, "Panel");
  panel.Size(size.x, size.y);
  return root;
}

/// A vertical list under a panel, filled by rows of a fixed height.
Transform* List(Transform* parent, Vector2 pos, Vector2 size) {
  UiNode list = UiBuilder::Panel(parent, "Rows");
  // The first number is the gap between rows: four contest rows of 56 need 4 * 56 + 3 * 8 = 248 of
  // the 250 units their list has.
  list.Pos(pos.x, pos.y).Size(size.x, size.y).Vertical(8, RectOffset{}, TextAnchor::UpperCenter);
  return list;
}

/// A plain sprite of one colour: the cups, flags and bars are drawn in colour until their
/// pictures are made.
SpriteRef Solid(Color c) {
  auto texture = std::make_shared<Texture2D>(4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, Color32(c));
  // Comes after the last SetPixel, so the sprite is made from a finished texture.
  texture->Apply();
  return Sprite::Create(texture);
}

// Each lambda gets a bare root object, adds the row's component and points its fields at the child
// widgets. The lambdas capture nothing, so they stay valid however late a row is built.
void RegisterRows() {
  Resources::RegisterPrefab(kContestRow, [](GameObject& root) {
    root.AddComponent<RectTransform>();
    UiNode row(&root);
    // Element and Size get the same numbers in each of the rows; change them together.
    row.Element(360, 56).Size(360, 56);
    auto* ui = root.AddComponent<TournamentItemUI>();
    ui->name = Label(row, "Name", 26, {-110, 0}, {130, 50}, TextAnchor::MiddleLeft);
    UiNode track = UiBuilder::Panel(row, "Track");
    // Positions count from the row's centre. The track covers -30 to 180 and so ends at the edge
    // of the 360-wide row, while the name covers -175 to -45 and leaves a gap of 15.
    track.Pos(75, 0).Size(210, 22).Image("", Color(0, 0, 0, 0.45f));
    UiNode fill = UiBuilder::Panel(track, "Fill");
    fill.Stretch().Image("", kBar);
    // A filled image can show part of its width without being resized, so the bar can stay
    // stretched over the whole track.
    fill.image()->SetType(Image::Type::Filled);
    fill.image()->SetFillMethod(Image::FillMethod::Horizontal);
    ui->fill = fill.image();
    UiNode marker = UiBuilder::Panel(row, "Fish");
    // The marker is a child of the row, not of the track, so its position is in row units: it
    // spans 157 to 187 and straddles the track's right end at 180.
    marker.Pos(172, 0).Size(30, 30).Image(UiSkin::Path("Fish"), C::gold);
    ui->fish = marker.rect();
  });
  Resources::RegisterPrefab(kLobbyRow, [](GameObject& root) {
    root.AddComponent<RectTransform>();
    UiNode row(&root);
    row.Element(820, 80).Size(820, 80).Image("", kRow);
    auto* ui = root.AddComponent<LobbyItemUI>();
    UiNode img = UiBuilder::Panel(row, "Img");
    img.Pos(-360, 0).Size(64, 64).Image("");
    ui->img = img.image();
    // The name covers -310 to 190, between the picture, which ends at -328, and the rating, which
    // starts at 260. Widening one of them means checking its neighbours.
    ui->fisherName = Label(row, "Name", 34, {-60, 0}, {500, 70}, TextAnchor::MiddleLeft);
    ui->experience = Label(row, "Rating", 34, {330, 0}, {140, 70}, TextAnchor::MiddleRight);
  });
  Resources::RegisterPrefab(kResultRow, [](GameObject& root) {
    root.AddComponent<RectTransform>();
    UiNode row(&root);
    row.Element(1000, 80).Size(1000, 80).Image("", kRow);
    auto* ui = root.AddComponent<ResultItemUI>();
    UiNode img = UiBuilder::Panel(row, "Img");
    img.Pos(-450, 0).Size(64, 64).Image("");
    ui->img = img.image();
    ui->fisherName = Label(row, "Name", 32, {-260, 0}, {300, 70}, TextAnchor::MiddleLeft);
    // The widest column, -90 to 330, because it holds the fish count and the mass in one text.
    ui->fishCnt = Label(row, "Catch", 32, {120, 0}, {420, 70}, TextAnchor::MiddleLeft);
    ui->experience = Label(row, "Score", 32, {420, 0}, {140, 70}, TextAnchor::MiddleRight);
  });
  Resources::RegisterPrefab(kBoardRow, [](GameObject& root) {
    root.AddComponent<RectTransform>();
    UiNode row(&root);
    row.Element(1300, 80).Size(1300, 80).Image("", kRow);
    auto* ui = root.AddComponent<LeaderBoardItemUI>();
    ui->bg = row.image();
    UiNode cup = UiBuilder::Panel(row, "Cup");
    // Starts hidden, since only the first three ranks have a cup.
    cup.Pos(-600, 0).Size(56, 56).Image("").Active(false);
    ui->icon = cup.image();
    ui->rank = Label(row, "Rank", 34, {-530, 0}, {80, 70});
    UiNode flag = UiBuilder::Panel(row, "Flag");
    flag.Pos(-450, 0).Size(60, 40).Image("");
    ui->country = flag.image();
    ui->playerName = Label(row, "Name", 34, {-200, 0}, {400, 70}, TextAnchor::MiddleLeft);
    UiNode field = UiBuilder::Panel(row, "NameField");
    // Lies exactly over the name label, at the same centre and width, and starts inactive so that
    // the two do not show at once. It is meant for the player's own row, where the name can be
    // edited.
    field.Pos(-200, 0).Size(400, 64).Image("", Color(1, 1, 1, 0.15f)).Active(false);
    ui->inputField = field.Add<InputField>();
    // The field needs a Text of its own to show what is typed; at 380 wide it leaves 10 units free
    // on either side.
    ui->inputField->SetTextComponent(Label(field, "Text", 34, {0, 0}, {380, 60}, TextAnchor::MiddleLeft));
    ui->score = Label(row, "Score", 34, {150, 0}, {180, 70});
    ui->level = Label(row, "Level", 34, {350, 0}, {140, 70});
    ui->fishesKilled = Label(row, "Fishes", 34, {530, 0}, {160, 70});
    ui->completedColor = Color(0.55f, 0.4f, 0.1f, 1);
    ui->oddColor = kRow;
    ui->evenColor = Color(0.14f, 0.36f, 0.5f, 1);
    // Gold, silver and bronze cups.
    for (Color c : {Color(1, 0.82f, 0.2f, 1), Color(0.8f, 0.82f, 0.86f, 1), Color(0.8f, 0.5f, 0.25f, 1)})
      ui->kubki.push_back(Solid(c));
    // Looping over languages() gives one flag per language, in the same order, which indexing by
    // language relies on. The hue grows by 1/19 a step: index 0 is red and index 18 is about
    // 0.947. Index 19 would reach 1 and be red again.
    for (std::size_t i = 0; i < LeaderBoardItemUI::languages().size(); ++i)
      ui->flags.push_back(Solid(Color::HSVToRGB(static_cast<float>(i) / 19.0f, 0.6f, 0.9f)));
  });
}

/// Shows the contest and board controls only while nothing else holds the screen.
class TournamentControls : public Component {
 public:
  Ref<GameObject> buttons;
  Ref<Tournament> tournament;
  void Update() override {
    GameManager* gm = GameManager::Instance();
    // All the conditions have to hold. A missing manager or tournament hides the buttons, while a
    // tournament without a content object does not block them.
    const bool free = gm && !gm->isPaused && tournament && !tournament->tournament_mode &&
                      !(tournament->content && tournament->content->activeSelf());
    // Runs each frame, so SetActive is called only when the state really changes.
    if (buttons && buttons->activeSelf() != free) buttons->SetActive(free);
  }
};

}  // namespace

// Expects a manager whose UiView already exists and a tournament, since both are used without a
// check. The rows are registered before anything else because the views load their prefabs by key
// further down.
TournamentScreenObjects Build(GameManager* gm, Tournament* tournament) {
  RegisterRows();
  TournamentScreenObjects out;
  Transform* canvas = gm->UiView->transform();

  // The contest panel, top left over the dive.
  UiNode panel = UiSkin::Panel(canvas, "TournamentPanel", C::panelLight);
  // Anchor and pivot are both the top left corner, so the position puts the panel's own corner 30
  // units in from the left and 200 down.
  panel.Anchor({0, 1}).Pivot({0, 1}).Pos(30, -200).Size(420, 330);
  Label(panel, "ClockTitle", 26, {-60, 135}, {260, 40}, TextAnchor::MiddleLeft, "tournament time");
  tournament->roundTime = Label(panel, "Clock", 34, {140, 135}, {120, 44}, TextAnchor::MiddleRight);
  tournament->statsParent = List(panel, {0, -25}, {380, 250});
  tournament->tournamentItempref = Resources::LoadPrefab(kContestRow);
  tournament->bgFill = {Solid(kBar), Solid(C::action)};
  tournament->bgFishes = {UiSkin::Get("Fish")};
  // The panel itself is the contest's content object: its active state is what TournamentControls
  // reads to tell whether a contest is on screen.
  tournament->content = panel.gameObject();
  panel.gameObject()->SetActive(false);

  // The lobby.
  {
    GameObject* content = nullptr;
    UiNode box(nullptr);
    // Fills in both content and box, which are null until this call; the labels below hang on box.
    UiNode root = ViewRoot(canvas, "LobbyView", content, {1000, 860}, box);
    auto* lobby = root.Add<LobbyView>();
    lobby->content = content;
    lobby->title1 = Label(box, "Title1", 52, {0, 370}, {900, 70}, TextAnchor::MiddleCenter, "Lobby");
    // Stays empty until the lobby has filled, when FillTable writes the prompt to start.
    lobby->title2 = Label(box, "Title2", 32, {0, 310}, {900, 50});
    lobby->playersName = Label(box, "PlayerName", 36, {-200, 250}, {500, 50}, TextAnchor::MiddleLeft);
    lobby->playersRating = Label(box, "PlayerRating", 36, {330, 250}, {200, 50}, TextAnchor::MiddleRight);
    lobby->membersCnt = Label(box, "Members", 32, {0, 195}, {400, 50});
    lobby->container = List(box, {0, -40}, {840, 400});
    lobby->lobbyItemPref = Resources::LoadPrefab(kLobbyRow);
    lobby->totalRating = Label(box, "TotalRating", 28, {-330, -320}, {200, 40}, TextAnchor::MiddleLeft);
    // No listener is added here, because LobbyView::Show sets it anew on each opening.
    lobby->startBtn = MakeButton(box, "StartButton", "start", {0, -360}, {360, 100});
    out.lobby = lobby;
  }

  // The results panel, above every view.
  {
    GameObject* content = nullptr;
    UiNode box(nullptr);
    UiNode root = ViewRoot(canvas, "ResultView", content, {1150, 900}, box);
    // A contest can end while a view is up (the diver's death ends it under its splash, and the
    // flow opens more views after that): the results stay over every view until closed.
    auto* layer = root.Add<Canvas>();
    layer->SetOverrideSorting(true);
    layer->SetSortingOrder(kResultsSortingOrder);
    auto* results = root.Add<ResultView>();
    results->content = content;
    Label(box, "Title", 52, {0, 390}, {1000, 70}, TextAnchor::MiddleCenter, "tournament results");
    results->playersPlace = Label(box, "Place", 44, {0, 320}, {1000, 60});
    results->playersFishCnt = Label(box, "FishCount", 34, {-200, 260}, {400, 50});
    results->playersFishWeight = Label(box, "FishWeight", 34, {200, 260}, {400, 50});
    results->container = List(box, {0, -20}, {1040, 420});
    results->resultItemPref = Resources::LoadPrefab(kResultRow);
    results->totalCatch = Label(box, "TotalCatch", 34, {0, -290}, {600, 50});
    // The handlers below outlive this block, so they copy a plain pointer instead of referring to
    // a local. The results component therefore has to live as long as the close button and the
    // hook can be called.
    ResultView* r = results;
    // Hide also stops the contest, so this button does more than put the panel away.
    MakeButton(box, "CloseButton", "Close", {0, -380}, {320, 90}, kClose)->onClick.AddListener([r] { r->Hide(); });
    gm->ResultView = results;
    // Takes the place of an earlier hook. Whoever ends a contest calls it with the standings, and
    // Init does the rest, counting the win or loss included.
    RivalServices::Current().showResults = [r](const std::vector<Mans>& standings) { r->Init(standings); };
    out.results = results;
  }

  // The leaderboard.
  {
    GameObject* content = nullptr;
    UiNode box(nullptr);
    UiNode root = ViewRoot(canvas, "LeaderBoardView", content, {1400, 900}, box);
    auto* board = root.Add<LeaderBoardView>();
    board->content = content;
    Label(box, "Title", 52, {0, 390}, {1000, 70}, TextAnchor::MiddleCenter, "LeaderBoard");
    board->scrollRect = List(box, {0, -10}, {1340, 640});
    board->item = Resources::LoadPrefab(kBoardRow);
    LeaderBoardView* b = board;
    MakeButton(box, "CloseButton", "Close", {0, -385}, {320, 90}, kClose)->onClick.AddListener([b] { b->CloseView(); });
    out.leaderboard = board;
  }

  // The controls that open them, top right.
  UiNode buttons = UiBuilder::Panel(canvas, "TournamentButtons");
  // Mirrors the contest panel on the right: with anchor and pivot at the top right corner,
  // negative x moves inwards.
  buttons.Anchor({1, 1}).Pivot({1, 1}).Pos(-30, -200).Size(300, 230);
  Tournament* t = tournament;
  // The two buttons are 100 high and centred at 60 and -60, which leaves a gap of 20 and fits the
  // 230-high box. This one goes to the contest itself, the other opens its view through the UIView
  // by type.
  MakeButton(buttons, "TournamentButton", "Lobby", {0, 60}, {300, 100})->onClick.AddListener([t] { t->StartTournament(); });
  UIView* views = gm->UiView.get();
  MakeButton(buttons, "LeaderBoardButton", "LeaderBoard", {0, -60}, {300, 100}, C::action)
      ->onClick.AddListener([views] { views->ShowView(EquipViewTypes::LeaderBoard); });
  // The switch sits beside the buttons: a component on them would stop with them.
  auto* controls = GameObject::Create("TournamentControls", canvas)->AddComponent<TournamentControls>();
  // Until both fields are set, Update does no harm: null buttons are skipped, and a null
  // tournament counts as not free.
  controls->buttons = buttons.gameObject();
  controls->tournament = tournament;
  return out;
}

}  // namespace TournamentScreens
