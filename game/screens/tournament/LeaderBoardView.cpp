/*
 * Shows the leaderboard with the player's rivals mixed in, and lets the player edit his own name
 * there. The view's Show without arguments puts up a loading popup and requests the rows; the
 * overload that receives them closes the popup, has WithRivals merge, sort and number the rows,
 * and creates one item per row. Those items are kept in itemsList until UnloadItems destroys them.
 * An edited name goes through CleanName into the profile, followed by a new score submission.
 */
#include "game/screens/tournament/LeaderBoardView.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/TextFormat.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/catalogue/EquipmentData.h"
#include "game/catalogue/EquipmentSystem.h"
#include "game/catalogue/LoaderEquipment.h"
#include "game/diver/DiverTexts.h"
#include "game/screens/tournament/TournamentScreenTexts.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shell/profile/PlayerInfo.h"
#include "game/shell/views/UIView.h"
#include "game/world/rivals/PlayersRating.h"
#include "game/world/rivals/Tournament.h"

using namespace TournamentScreenTexts;
using Row = LeaderboardManager::LeaderboardPlayer;

namespace {
// An empty text counts as blank too, since all_of holds for an empty range.
bool Blank(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}
}  // namespace

// A name's position here is also its index into flags, so the two must keep the same order:
// "German" is at 2 and uses flags[2]. WithRivals picks rival countries by position as well, so
// inserting a name moves them.
const std::vector<std::string>& LeaderBoardItemUI::languages() {
  static const std::vector<std::string> list{"Chinese",    "Czech",    "German",  "English", "Spanish",
                                             "French",     "Greek",    "Hindi",   "Indonesian", "Italian",
                                             "Japanese",   "Korean",   "Polish",  "Portuguese", "Romanian",
                                             "Russian",    "Swedish",  "Thai",    "Turkish"};
  return list;
}

void LeaderBoardItemUI::Init(const Row& player, bool isPlayer) {
  // Ranks count from 1 and the sprites from 0, so rank 3 needs three sprites and takes kubki[2].
  // For other ranks the icon is left as it was.
  if (player.Rank >= 1 && player.Rank <= 3 && icon && static_cast<int>(kubki.size()) >= player.Rank) {
    icon->gameObject()->SetActive(true);
    icon->SetSprite(kubki[player.Rank - 1]);
  }
  auto hideFlag = [this] {
    if (country) country->gameObject()->SetActive(false);
  };
  const auto& names = languages();
  const auto found = std::find(names.begin(), names.end(), player.Language);
  // The flag is hidden for a blank language, an unknown one and one with no sprite, each with its
  // own warning. The index is tested against flags before the last branch uses it.
  if (Blank(player.Language)) {
    Debug::LogWarning(kEmptyLanguage);
    hideFlag();
  } else if (found == names.end()) {
    Debug::LogWarning(std::string(kLanguageNotFoundA) + player.Language + kLanguageNotFoundB);
    hideFlag();
  } else if (const int index = static_cast<int>(found - names.begin()); index >= static_cast<int>(flags.size())) {
    Debug::LogWarning(Format(kFlagMissing, index, static_cast<int>(flags.size())));
    hideFlag();
  } else if (country) {
    country->SetSprite(flags[static_cast<std::size_t>(index)]);
    country->gameObject()->SetActive(true);
  }
  if (rank) rank->SetText(std::to_string(player.Rank));
  const std::string display = Blank(player.Name) ? kAnonymous : player.Name;
  if (isPlayer) {
    if (playerName) playerName->gameObject()->SetActive(false);
    if (inputField) {
      inputField->gameObject()->SetActive(true);
      Debug::Log(kNameLog + player.Name);
      // The text is set without notification so that filling the field doesn't count as an edit. A
      // player without a name sees the localized placeholder instead.
      inputField->SetTextWithoutNotify(display == kAnonymous ? DiverShell::Localize(kNamePlaceholderKey) : player.Name);
      // Clearing the listeners first keeps a second Init on the same row from saving one edit
      // twice.
      inputField->onEndEdit.RemoveAllListeners();
      inputField->onEndEdit.AddListener([this](const std::string& name) { SavePlayerName(name); });
    }
  } else {
    if (inputField) inputField->gameObject()->SetActive(false);
    if (playerName) {
      playerName->gameObject()->SetActive(true);
      // Names are shown as typed, never read as markup.
      playerName->SetSupportRichText(false);
      playerName->SetText(display);
    }
  }
  if (score) score->SetText(std::to_string(player.Score));
  if (level) level->SetText(std::to_string(player.Level));
  if (fishesKilled) fishesKilled->SetText(std::to_string(player.Fishes));
  if (isPlayer) {
    if (bg) bg->SetColor(completedColor);
  } else {
    SetColor(player.Rank);
  }
}

// An odd rank takes evenColor because ranks start at 1: the first row has rank 1 but index 0.
void LeaderBoardItemUI::SetColor(int order) {
  if (bg) bg->SetColor(order % 2 == 1 ? evenColor : oddColor);
}

// Keeps at most kMaxNameLength characters, drops control characters and angle brackets, then trims
// spaces at both ends: " <Bob> " becomes "Bob". Dropped characters don't use up the limit, but
// leading spaces do, as trimming comes last. A name with nothing left returns empty.
std::string LeaderBoardItemUI::CleanName(const std::string& name) {
  std::string out;
  std::size_t chars = 0;
  for (std::size_t i = 0; i < name.size() && chars < kMaxNameLength;) {
    const unsigned char c = static_cast<unsigned char>(name[i]);
    // The limit counts characters, not bytes, so the UTF-8 lead byte gives the step: 0xC3 starts a
    // two-byte character and 0xE2 a three-byte one. Copying them whole keeps the limit from
    // cutting a character in half.
    const std::size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    if (!(c < 0x20 || c == 0x7F || c == '<' || c == '>')) {
      out.append(name, i, len);
      ++chars;
    }
    i += len;
  }
  const auto first = out.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return out.substr(first, out.find_last_not_of(' ') - first + 1);
}

void LeaderBoardItemUI::SavePlayerName(const std::string& newName) {
  const std::string name = CleanName(newName);
  // A name that cleans to nothing leaves the stored one unchanged and submits no score.
  if (name.empty()) return;
  if (PlayerInfo* profile = DiverShell::Profile()) profile->SetPlayerName(name);
  if (GameManager* gm = GameManager::Instance(); gm && gm->Leaderboard) gm->Leaderboard->SubmitScore();
  Debug::Log(kNameSaved + name);
}

void LeaderBoardView::Show() {
  if (content) content->SetActive(true);
  // An empty translation falls back to the built-in text, so the popup is not left without a
  // title.
  std::string title = DiverShell::Localize(kPleaseWait);
  if (title.empty()) title = kPleaseWait;
  std::string body = DiverShell::Localize(kDataLoadingKey);
  if (body.empty()) body = kDataLoading;
  GameManager* gm = GameManager::Instance();
  if (gm && gm->popupManager)
    gm->popupManager->Add(PopupManager::Build(PopupType::LoadingPopup).AddTitle(title).AddBody(body));
  // The callback holds a bare this, so the view must still exist when the rows arrive.
  auto arrive = [this](const std::vector<Row>& players, const std::optional<std::string>& id, int rank) {
    Show(players, id, rank);
  };
  // Without a leaderboard the same path runs at once with no rows and no player id, which still
  // closes the popup and shows the saved rivals.
  if (gm && gm->Leaderboard)
    gm->Leaderboard->GetLeaderboard(arrive);
  else
    arrive({}, std::nullopt, -1);
}

// Takes the rows by value, since it changes scores, appends rivals and reorders them. If there are
// no saved ratings or they can't be parsed, it still sorts and numbers the rows it was given.
std::vector<Row> LeaderBoardView::WithRivals(std::vector<Row> players,
                                             const std::optional<std::string>& currentPlayerId) {
  const PlayerInfo* profile = DiverShell::Profile();
  const auto saved = profile ? PlayersRating::FromJson(profile->PlayersRating()) : std::nullopt;
  EquipmentSystem* es = EquipmentSystem::Instance();
  // The rivals have nothing but their contest rating, so the whole board is ranked by it: the
  // player's own row scores his rating too, the one his diver carries into every contest.
  if (currentPlayerId && es && es->person)
    for (Row& row : players)
      if (row.UserId == *currentPlayerId) row.Score = static_cast<int>(es->person->eqSer.playerRating);
  if (saved && es && es->loaderEquipment) {
    const auto& languages = LeaderBoardItemUI::languages();
    for (const PlayerRating& entry : saved->players) {
      if (entry.equipmentType == Tournament::kPlayerRatingType) continue;
      PassportPtr record = es->loaderEquipment->FindRecord(static_cast<EquipmentType>(entry.equipmentType));
      // Rating entries with no record, or whose record is not an NPC, get no row.
      if (!record || record->equipmentCategory != EquipmentCategory::NPC) continue;
      Row row;
      row.UserId = record->TitleKey();
      const std::string title = record->GetTitle();
      row.Name = title.empty() ? record->eqSer.playerName : title;
      row.Score = entry.rating;
      // Each rival type dives for its own country, the same on every board.
      row.Language = languages[static_cast<std::size_t>(entry.equipmentType) % languages.size()];
      players.push_back(row);
    }
  }
  // Ranks are given again after sorting, replacing those that came with the rows. The stable sort
  // keeps equal scores in their earlier order, so a given row stays ahead of a rival with the same
  // score; scores 50, 70, 50 get ranks 2, 1, 3.
  std::stable_sort(players.begin(), players.end(), [](const Row& a, const Row& b) { return a.Score > b.Score; });
  for (std::size_t i = 0; i < players.size(); ++i) players[i].Rank = static_cast<int>(i + 1);
  return players;
}

void LeaderBoardView::Show(const std::vector<Row>& players, const std::optional<std::string>& currentPlayerId,
                           int /*currentPlayerRank*/) {
  // Old rows go first, so a second delivery of data replaces the board instead of adding to it.
  UnloadItems();
  GameManager* gm = GameManager::Instance();
  TournamentScreen::CloseLoadingPopup(gm ? gm->popupManager.get() : nullptr);
  for (const Row& p : WithRivals(players, currentPlayerId)) {
    if (!item || !scrollRect) break;
    GameObject* row = Instantiate(item, scrollRect.get());
    auto* ui = row->GetComponent<LeaderBoardItemUI>();
    if (!ui) continue;
    // Without a player id no row is treated as the player's own, so none becomes editable.
    ui->Init(p, currentPlayerId && p.UserId == *currentPlayerId);
    itemsList.emplace_back(ui);
  }
}

// A row may already be gone, so each reference is tested before its object is destroyed. Clearing
// the list afterwards makes a repeated call harmless, as when Hide is followed by a new Show.
void LeaderBoardView::UnloadItems() {
  for (const Ref<LeaderBoardItemUI>& row : itemsList)
    if (row) Destroy(row->gameObject());
  itemsList.clear();
}

void LeaderBoardView::Hide() {
  UnloadItems();
  if (content) content->SetActive(false);
}

void LeaderBoardView::CloseView() {
  if (uiView) uiView->HideView(EquipViewTypes::LeaderBoard);
}
