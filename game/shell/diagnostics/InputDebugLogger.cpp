/*
 * Logs the game's input state as text lines. Awake settles the file path, optionally removes the
 * old file and writes a header; Update then appends a Snapshot whenever the interval has passed.
 * Snapshot gathers the scene, profile, views and the three input sources, and prints a marker for
 * what is absent, so a line can be written at any stage of start-up.
 */
#include "game/shell/diagnostics/InputDebugLogger.h"

#include <cerrno>
#include <cmath>
#include <fstream>
#include <system_error>

#include <fmt/format.h>

#include "engine/core/DateTime.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/shell/diagnostics/DiagnosticsHooks.h"
#include "game/shell/platform/PlatformSDKs.h"
#include "game/shell/views/UIView.h"
#include "game/shell/views/iSimpleView.h"

namespace {
const char* Bool(bool b) { return b ? "True" : "False"; }

/// A number with a fixed count of decimals, halves rounded away from zero ("0.125" gives "0.13"),
/// and no sign on a value that rounds to zero.
std::string Fixed(double v, int digits) {
  const double scale = std::pow(10.0, digits);
  // Works on a scaled whole number: -0.125 with 2 digits becomes -12.5, rounds to -13 and prints
  // as "-0.13". The remainder is padded with zeros, so 305 gives "3.05". For -0.001 the result is
  // negative zero, which is not below 0 and so gets no sign.
  const double r = std::round(v * scale);
  // Infinities, NaN and very large values would not survive the cast to an integer, so the
  // formatter prints them directly.
  if (!std::isfinite(r) || std::fabs(r) > 1e15) return fmt::format("{:.{}f}", v, digits);
  const auto n = static_cast<long long>(std::fabs(r));
  const auto unit = static_cast<long long>(scale);
  return fmt::format("{}{}.{:0{}}", r < 0 ? "-" : "", n / unit, n % unit, digits);
}

std::string Pair(Vector2 v) { return "(" + Fixed(v.x, 2) + "," + Fixed(v.y, 2) + ")"; }

std::string SceneName() { return SceneManager::GetActiveScene().name(); }

std::string ActiveViews(GameManager* gm) {
  UIView* views = gm ? gm->UiView.get() : nullptr;
  // A missing registry prints null, while a registry with no open view prints empty brackets.
  if (!views) return "activeViews=null; ";
  std::string names;
  for (EquipViewTypes type : views->activeView) {
    if (!names.empty()) names += ',';
    names += EquipViewTypesName(type);
  }
  return "activeViews=[" + names + "]; ";
}
}  // namespace

void InputDebugLogger::Awake() {
  _filePath = Application::persistentDataPath() / kFileName;
  Debug::Log("[InputDebugLogger] Log file path: " + _filePath.string());
  std::error_code ec;
  // The error-code overloads keep a file that cannot be checked or removed from throwing during
  // start-up.
  if (clearFileOnStart && std::filesystem::exists(_filePath, ec)) std::filesystem::remove(_filePath, ec);
  if (!gameManager) gameManager = GameManager::Instance();
  if (!helpView && gameManager && gameManager->UiView) helpView = gameManager->UiView->GetView(EquipViewTypes::HelpScreen);

  const std::string rule(60, '=');
  std::string now = DateTime::Now().ToIsoString();
  // In an ISO time the date takes the first ten characters, so the separator sits at index 10.
  if (now.size() > 10 && now[10] == 'T') now[10] = ' ';
  WriteLine(rule);
  WriteLine("Session start: " + now);
  WriteLine("Scene: " + SceneName());
  WriteLine(rule);
}

void InputDebugLogger::Update() {
  if (Time::time() < _nextLogTime) return;
  // The registry fills once its views wake, which may come after this logger.
  if (!helpView && gameManager && gameManager->UiView) helpView = gameManager->UiView->GetView(EquipViewTypes::HelpScreen);
  // The next time counts from now, not from the missed mark: a line at 10.02 s with an interval of
  // 0.5 allows the next from 10.52 s. A long frame therefore causes no burst of lines.
  _nextLogTime = Time::time() + logInterval;
  WriteLine(Snapshot());
}

std::string InputDebugLogger::Snapshot() const {
  std::string line = "t=" + Fixed(Time::time(), 3) + "; ";
  line += "scene=" + SceneName() + "; ";
  const PlatformSDKs* sdk = PlatformSDKs::Instance();
  const PlayerInfo* profile = sdk ? sdk->playerInfo() : nullptr;
  // A missing profile reads as False here; the cycle of -1 in the next field tells the two cases
  // apart.
  line += fmt::format("tutorialCompleted={}; ", Bool(profile && profile->TutorialCompleted()));
  line += fmt::format("currentCycle={}; ", profile ? profile->CurrentLevelCycle() : -1);
  line += ActiveViews(gameManager.get());
  const iSimpleView* help = helpView.get();
  const GameObject* helpObject = help ? help->GetViewObject() : nullptr;
  line += helpObject ? fmt::format("helpViewActive={}; ", Bool(helpObject->activeInHierarchy())) : "helpViewActive=null; ";

  const DiagnosticsHooks& hooks = Diagnostics();
  // An unfilled hook and an absent diver give the same null form.
  const auto diver = hooks.diverInputs ? hooks.diverInputs() : std::nullopt;
  if (diver) {
    line += "Divo.move=" + Pair(diver->first) + "; Divo.look=" + Pair(diver->second) + "; ";
  } else {
    line += "Divo.move=(null); Divo.look=(null); ";
  }

  line += hooks.touchKitAxes ? "TokraAdapter=present; " : "TokraAdapter=null; ";
  try {
    // The axes are read before anything is appended, so a throw leaves no half-written field and
    // the rest of the snapshot goes on. Without a hook the vector is a default one, and the "null"
    // field before it shows that its numbers are no reading.
    const Vector4 a = hooks.touchKitAxes ? hooks.touchKitAxes() : Vector4();
    line += "Tokra.move=" + Pair({a.x, a.y}) + "; Tokra.look=" + Pair({a.z, a.w}) + "; ";
  } catch (const std::exception&) {
    line += "Tokra.move=(err); Tokra.look=(err); ";
  }

  if (!hooks.fpInput) {
    line += "FP.move=(null); FP.look=(null); ";
  } else {
    try {
      const auto [move, look] = hooks.fpInput();
      line += "FP.move=(" + Fixed(move.x, 2) + "," + Fixed(move.y, 2) + "," + Fixed(move.z, 2) + "); FP.look=" +
              Pair(look) + "; ";
    } catch (const std::exception&) {
      line += "FP.move=(err); FP.look=(err); ";
    }
  }
  return line;
}

void InputDebugLogger::WriteLine(const std::string& line) {
  std::error_code ec;
  // This has to be asked before the stream opens, because opening for append creates the file.
  const bool fresh = !std::filesystem::exists(_filePath, ec);
  std::ofstream out(_filePath, std::ios::binary | std::ios::app);
  // The UTF-8 byte order mark belongs at the very start of the file, so it is written once, when
  // the file is new.
  if (out && fresh) out << "\xEF\xBB\xBF";
  if (out) out << line << '\n';
  // Closing after each line pushes it out of the stream's buffer, so earlier lines are not lost if
  // the game stops abruptly, and write errors show before the check.
  out.close();
  if (!out) {
    const std::string reason = std::make_error_code(static_cast<std::errc>(errno)).message();
    Debug::LogError("InputDebugLogger: ошибка записи в файл " + _filePath.string() + ": " + reason);
  }
}
