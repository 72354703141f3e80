/*
 * Appends each report as one JSON line, opening the file anew every time, so a changed data folder
 * takes effect at the next write.
 */
#include "engine/services/LocalAnalyticsSink.h"

#include <fstream>
#include <system_error>

#include "engine/core/DateTime.h"
#include "engine/core/Debug.h"
#include "engine/platform/Application.h"

std::filesystem::path LocalAnalyticsSink::FilePath() const {
  return Application::persistentDataPath() / "analytics" / fileName_;
}

void LocalAnalyticsSink::Write(const std::string& name, const nlohmann::ordered_json& parameters) const {
  nlohmann::ordered_json line;
  line["name"] = name;
  line["parameters"] = parameters.is_null() ? nlohmann::ordered_json::object() : parameters;
  line["time"] = DateTime::Now().ToIsoString();
  const std::filesystem::path path = FilePath();
  std::error_code ec;
  // An error is left in ec; the file then fails to open, which the last check logs.
  std::filesystem::create_directories(path.parent_path(), ec);
  std::ofstream out(path, std::ios::app | std::ios::binary);
  // A text that is not valid UTF-8 (a player's name) is mended rather than losing the line.
  out << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
  // Flushing first lets a full disk show in the stream state before it is tested.
  out.flush();
  if (!out) Debug::LogError("Analytics record could not be written: " + path.string());
}
