#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

/// The record the local stand-ins of the outside services keep of what reached them: one JSON
/// object per line in a file of the data folder's "analytics" folder, appended and flushed line by
/// line, so that a run cut short keeps every line written before.
class LocalAnalyticsSink {
 public:
  /// A record named like "metrics.jsonl", in the current data folder.
  explicit LocalAnalyticsSink(std::string fileName) : fileName_(std::move(fileName)) {}

  /// Appends one report: its name, its parameters and the local date and time of the clock.
  void Write(const std::string& name, const nlohmann::ordered_json& parameters) const;
  /// The file the record lives in; the data folder may change between runs.
  std::filesystem::path FilePath() const;

 private:
  std::string fileName_;
};
