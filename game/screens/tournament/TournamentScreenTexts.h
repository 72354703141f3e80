#pragma once
#include <string>

class PopupManager;

// The texts of the lobby, the results and the leaderboard, exact to the byte.
namespace TournamentScreenTexts {
inline constexpr const char* kSearching = "Searching for players";
inline constexpr const char* kSearchingDesc = "Search for players desc";
inline constexpr const char* kListOfPlayers = "List of players";
inline constexpr const char* kPressTheStart = "Press the start";
inline constexpr const char* kMembersFormat = "{0} <#b3bedb>/</color> {1}";
inline constexpr const char* kYouTook = "You took";
inline constexpr const char* kPlace = "place";
inline constexpr const char* kPieces = "pc";
inline constexpr const char* kKg = "kg";
inline constexpr const char* kFishCountKey = "1214";
inline constexpr const char* kPlayerWin = "PLAYER_WIN";
inline constexpr const char* kPlayerLose = "PLAYER_LOSE";
inline constexpr const char* kCount = "count";

inline constexpr const char* kPleaseWait = "Please wait";
inline constexpr const char* kDataLoadingKey = "Data loading in progress";
inline constexpr const char* kDataLoading = "Data loading in progress...";
inline constexpr const char* kAnonymous = "Anonymous";
inline constexpr const char* kNamePlaceholderKey = "1216";
inline constexpr const char* kEmptyLanguage = "Пустое или некорректное имя языка";
inline constexpr const char* kLanguageNotFoundA = "Язык \"";
inline constexpr const char* kLanguageNotFoundB = "\" не найден в списке languages";
inline constexpr const char* kFlagMissing = "Флаг с индексом {0} не найден. Всего флагов: {1}";
inline constexpr const char* kNameLog = "PlayerName Item UI ";
inline constexpr const char* kNameSaved = "Имя пользователя сохранено: ";

/// The control that opens a contest, and its key.
inline constexpr const char* kTournamentButton = "tournament";
}  // namespace TournamentScreenTexts

/// Small helpers shared by the three screens.
namespace TournamentScreen {
/// A number in its shortest decimal form ("10", "12.5").
std::string Shortest(float value);
/// A number with two decimals ("0.00").
std::string TwoDecimals(float value);
/// Closes the waiting popup, and drops one still waiting in the queue: a request that had not
/// opened when the close came would otherwise open later and stay up until dismissed.
void CloseLoadingPopup(PopupManager* popups);
}  // namespace TournamentScreen
