#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"
#include "game/shell/platform/LeaderboardManager.h"
#include "game/shell/views/iSimpleView.h"

class GameObject;
class Image;
class InputField;
class Text;
class Transform;
class UIView;
struct Prefab;

/// One leaderboard row: cup, flag, rank, name (an edit field on the player's own row), score,
/// level and fish.
class LeaderBoardItemUI : public Component {
 public:
  /// Longest name kept, in characters.
  static constexpr std::size_t kMaxNameLength = 20;

  Ref<Image> icon;
  /// Cups for ranks 1, 2 and 3.
  std::vector<SpriteRef> kubki;
  /// Flags, indexed like `languages`.
  std::vector<SpriteRef> flags;
  Ref<Text> playerName, score, level, fishesKilled, rank;
  Ref<Image> bg, country;
  Color completedColor, oddColor, evenColor;
  Ref<InputField> inputField;
  static const std::vector<std::string>& languages();

  void Init(const LeaderboardManager::LeaderboardPlayer& player, bool isPlayer);
  void SetColor(int order);
  void SavePlayerName(const std::string& newName);
  /// A typed name as it may be kept: control characters and markup brackets dropped, cut to
  /// `kMaxNameLength` characters, blanks at the ends trimmed.
  static std::string CleanName(const std::string& name);

  bool wantsFrameCalls() const override { return false; }
};

/// The leaderboard: the board's rows from the service, with the rivals' saved ratings beside the
/// player's own row.
class LeaderBoardView : public Component, public iSimpleView {
 public:
  Ref<GameObject> content;
  Ref<Transform> scrollRect;
  const Prefab* item = nullptr;
  UIView* uiView = nullptr;
  std::vector<Ref<LeaderBoardItemUI>> itemsList;

  void Init(UIView* view) override { uiView = view; }
  void Show() override;
  void Show(const std::vector<LeaderboardManager::LeaderboardPlayer>& players,
            const std::optional<std::string>& currentPlayerId, int currentPlayerRank);
  void UnloadItems();
  void Hide() override;
  void CloseView();
  EquipViewTypes GetType() const override { return EquipViewTypes::LeaderBoard; }
  GameObject* GetViewObject() const override { return gameObject(); }

  /// The board's rows with a row for every rival type of the saved rating record, every row
  /// scored by contest rating (the player's own row, `currentPlayerId`, by his diver's), ordered by
  /// score, highest first (equal scores keep the board's order), ranks counted anew.
  static std::vector<LeaderboardManager::LeaderboardPlayer> WithRivals(
      std::vector<LeaderboardManager::LeaderboardPlayer> players, const std::optional<std::string>& currentPlayerId);
};
