// Renders every recipe of a folder into WAV files below an output folder.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/synth/Synth.h"

namespace fs = std::filesystem;

// Collects the recipes, renders them in parallel and reports in file order. Returns 2 when either
// folder is not given, 1 when at least one recipe failed and 0 otherwise, so a bad recipe does not
// stop the rest.
int main(int argc, char** argv) {
  fs::path recipes, out;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string arg = argv[i];
    if (arg == "--recipes") recipes = argv[i + 1];
    else if (arg == "--out") out = argv[i + 1];
  }
  if (recipes.empty() || out.empty()) {
    std::fprintf(stderr, "usage: synth --recipes DIR --out DIR\n");
    return 2;
  }
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(recipes))
    if (e.path().extension() == ".json") files.push_back(e.path());
  // Directory iteration has no specified order; sorting makes the order of the messages
  // repeatable.
  std::sort(files.begin(), files.end());
  // Recipes are independent; rendering them side by side keeps the build step short.
  auto renderOne = [&out](const fs::path& file) -> std::string {
    try {
      std::ifstream in(file);
      const auto recipe = nlohmann::json::parse(in);
      // The recipe's file is named by the title it sounds for; a mismatch is a copy-paste slip.
      if (recipe.value("title", std::string()) != file.stem().string())
        throw std::runtime_error("'title' differs from the file name");
      const synth::Clip clip = synth::Render(recipe);
      const auto& outputs = recipe.at("outputs");
      if (!outputs.is_array() || outputs.empty()) throw std::runtime_error("'outputs' must list at least one path");
      for (const auto& o : outputs) {
        const fs::path rel = o.get<std::string>() + ".wav";
        // Normalizing comes first so that inner steps are resolved: "a/../b" becomes "b" and
        // passes, while "a/../../b" becomes "../b" and is refused.
        if (rel.is_absolute() || rel.lexically_normal().string().starts_with(".."))
          throw std::runtime_error("output path leaves the output folder");
        const fs::path target = out / rel;
        std::error_code ec;
        // The error code keeps this call from throwing; a folder that could not be made shows up
        // as a failed write below.
        fs::create_directories(target.parent_path(), ec);
        if (!synth::WriteWav(target.string(), clip)) throw std::runtime_error("cannot write " + target.string());
      }
      return {};
    } catch (const std::exception& e) {
      return e.what();
    }
  };
  std::vector<std::future<std::string>> jobs;
  // Each job copies its path but refers to out, which must therefore outlive the jobs. jobs[i]
  // belongs to files[i], and the loop below relies on that pairing.
  for (const auto& file : files) jobs.push_back(std::async(std::launch::async, renderOne, file));
  int failures = 0;
  for (size_t i = 0; i < files.size(); ++i) {
    const std::string error = jobs[i].get();
    if (!error.empty()) {
      std::fprintf(stderr, "synth: %s: %s\n", files[i].filename().string().c_str(), error.c_str());
      ++failures;
    }
  }
  std::printf("synth: %zu recipes, %d failed\n", files.size(), failures);
  return failures == 0 ? 0 : 1;
}
