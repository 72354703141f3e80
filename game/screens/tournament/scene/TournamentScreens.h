#pragma once

class GameManager;
class LeaderBoardView;
class LobbyView;
class ResultView;
class Tournament;

/// The contest's screens in the game's UI: the contest panel over the dive, the lobby and the
/// leaderboard as views of the registry, the results panel, and the two controls that open a
/// contest and the board.
struct TournamentScreenObjects {
  LobbyView* lobby = nullptr;
  ResultView* results = nullptr;
  LeaderBoardView* leaderboard = nullptr;
};

namespace TournamentScreens {
/// Builds them under the game's canvas; call before start-up registers the views.
TournamentScreenObjects Build(GameManager* gm, Tournament* tournament);
}  // namespace TournamentScreens
