/*
 * Checks the text file that InputDebugLogger writes: its header, the content of a snapshot line,
 * the timing of the lines and the recovery after a failed write. The tests read the file back and
 * split it into lines, or call Snapshot directly where only the text matters. Input sources are
 * simulated through the global Diagnostics hooks, and time moves only when a test steps or
 * advances the engine.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestEngine.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/shell/diagnostics/DiagnosticsHooks.h"
#include "game/shell/diagnostics/InputDebugLogger.h"
#include "game/shell/views/UIView.h"
#include "game/shell/ShellFixture.h"

namespace {

const std::string kRule(60, '=');
// Three bytes long, which is where the offset 3 in the calls to substr and find comes from.
constexpr const char* kBom = "\xEF\xBB\xBF";

// Binary mode keeps the mark and the line ends as written. A file that cannot be opened gives an
// empty string.
std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A newline at the end adds no empty entry: two lines that both end in a newline give two entries,
// and empty text gives none.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// rfind with position 0 tests only the start of the line. A snapshot that is the file's first line
// has the mark in front of it and counts only once the mark is cut off.
int Snapshots(const std::vector<std::string>& lines) {
  int n = 0;
  for (const auto& l : lines) n += l.rfind("t=", 0) == 0;
  return n;
}

class InputLogFixture : public ::testing::Test {
 protected:
  // The hooks and the time scale are global, so a test that stops time would otherwise stop it for
  // the next one as well.
  void TearDown() override {
    Diagnostics() = {};
    Time::SetTimeScale(1);
  }
  // The flag is set while the scope is open, because it decides what happens to the old file at
  // start. The header is already in the file when this returns, with no frame stepped.
  InputDebugLogger* AddLogger(bool clear = true) {
    BuildScope scope;
    auto* logger = GameObject::Create("Logger")->AddComponent<InputDebugLogger>();
    logger->clearFileOnStart = clear;
    return logger;
  }
  std::filesystem::path File() const { return te_.dataDir() / "InputDebugLog.txt"; }
  TestEngine te_;
};

}  // namespace

TEST_F(InputLogFixture, EachStartWritesTheHeaderAfterABomAndClearsOrKeepsTheOldFile) {
  struct Case {
    bool clear;
    bool oldRunKept;
  };
  for (const Case c : {Case{true, false}, Case{false, true}}) {
    SCOPED_TRACE(c.clear);
    {
      // Stands in for the file of an earlier run, mark included, so the appending case can show
      // that no second mark is written.
      std::ofstream old(File(), std::ios::binary | std::ios::trunc);
      old << kBom << "a line of the last run\n";
    }
    InputDebugLogger* logger = AddLogger(c.clear);
    EXPECT_EQ(logger->filePath(), File());
    EXPECT_TRUE(te_.log().Contains("[InputDebugLogger] Log file path: " + File().string()));

    const std::string text = ReadAll(File());
    ASSERT_EQ(text.rfind(kBom, 0), 0u) << "the file starts with its byte-order mark";
    EXPECT_EQ(text.find(kBom, 3), std::string::npos) << "no second mark when lines are appended";
    std::vector<std::string> lines = Lines(text.substr(3));
    if (c.oldRunKept) {
      ASSERT_FALSE(lines.empty());
      EXPECT_EQ(lines.front(), "a line of the last run");
      // With the kept line removed, both cases are left with the same four header lines to
      // compare.
      lines.erase(lines.begin());
    }
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], kRule);
    // Only the shape is matched, as the time of the run differs.
    EXPECT_TRUE(std::regex_match(lines[1], std::regex(R"(Session start: \d{4}-\d\d-\d\d \d\d:\d\d:\d\d)"))) << lines[1];
    EXPECT_EQ(lines[2], "Scene: " + SceneManager::GetActiveScene().name());
    EXPECT_EQ(lines[3], kRule);
    Destroy(logger->gameObject());
    te_.Step();
  }
}

TEST_F(InputLogFixture, SnapshotLineReadsEverySourceWithItsNullAndErrorForms) {
  const std::string scene = SceneManager::GetActiveScene().name();
  ShellFixture::ReceiveProfile();
  {
    BuildScope scope;
    GameObject* go = GameObject::Create("GameManager");
    auto* gm = go->AddComponent<GameManager>();
    gm->UiView = GameObject::Create("Views")->AddComponent<UIView>();
  }
  te_.Step();
  PlatformSDKs::Instance()->playerInfo()->SetCurrentLevelCycle(3);
  GameManager::Instance()->UiView->activeView = {EquipViewTypes::Shop, EquipViewTypes::GamePlay};
  InputDebugLogger* logger = AddLogger();

  struct Case {
    const char* what;
    DiagnosticsHooks hooks;
    const char* inputs;
  };
  DiagnosticsHooks all;
  // 0.125 is exact in binary and lies midway between two results. The expected 0.13 needs ties
  // rounded away from zero; rounding ties to even, as printf does by default, would print 0.12.
  all.diverInputs = [] { return std::optional{std::pair{Vector2(0.5f, -1), Vector2(0.125f, 2)}}; };
  all.touchKitAxes = [] { return Vector4(0, 1, -0.25f, 0.333f); };
  all.fpInput = [] { return std::pair{Vector3(1, 0, -1), Vector2(0.004f, 0.006f)}; };
  // diverInputs stays unset, so the diver reads as null while the two throwing readers give err.
  // The adapter still counts as present, because its hook exists even though calling it fails.
  DiagnosticsHooks failing;
  failing.touchKitAxes = []() -> Vector4 { throw std::runtime_error("gone"); };
  failing.fpInput = []() -> std::pair<Vector3, Vector2> { throw std::runtime_error("gone"); };
  // A missing source does not look the same everywhere: without hooks the touch axes read as zeros
  // beside a null adapter, while the diver and FP values read as null.
  const Case cases[] = {
      {"every source", all,
       "Divo.move=(0.50,-1.00); Divo.look=(0.13,2.00); TokraAdapter=present; Tokra.move=(0.00,1.00); "
       "Tokra.look=(-0.25,0.33); FP.move=(1.00,0.00,-1.00); FP.look=(0.00,0.01); "},
      {"no sources", {},
       "Divo.move=(null); Divo.look=(null); TokraAdapter=null; Tokra.move=(0.00,0.00); Tokra.look=(0.00,0.00); "
       "FP.move=(null); FP.look=(null); "},
      {"failing readers", failing,
       "Divo.move=(null); Divo.look=(null); TokraAdapter=present; Tokra.move=(err); Tokra.look=(err); "
       "FP.move=(err); FP.look=(err); "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Diagnostics() = c.hooks;
    // No frame is stepped between here and Snapshot, so both see the same time to the last printed
    // digit.
    const std::string expected = fmt::format("t={:.3f}; scene={}; ", Time::time(), scene) +
                                 "tutorialCompleted=False; currentCycle=3; activeViews=[Shop,GamePlay]; "
                                 "helpViewActive=null; " +
                                 c.inputs;
    EXPECT_EQ(logger->Snapshot(), expected);
  }
}

TEST_F(InputLogFixture, WithoutProfileOrManagerThePiecesReadAsAbsent) {
  InputDebugLogger* logger = AddLogger();
  const std::string line = logger->Snapshot();
  // A cycle of -1 marks the missing profile, apart from any real cycle such as 0. Only the middle
  // of the line is searched, since the time and scene come before it.
  EXPECT_NE(line.find("; tutorialCompleted=False; currentCycle=-1; activeViews=null; helpViewActive=null; "),
            std::string::npos)
      << line;
}

TEST_F(InputLogFixture, FirstSnapshotOnTheFirstFrameThenOneEveryHalfSecondOfGameTime) {
  AddLogger();
  te_.Step();
  EXPECT_EQ(Snapshots(Lines(ReadAll(File()))), 1);
  // Two seconds at one line per 0.5 s add four lines to the first, which makes five.
  te_.Advance(2.0);  // 60 frames of 1/30 s
  EXPECT_EQ(Snapshots(Lines(ReadAll(File()))), 5);
  // Every line of the file is whole: a header line or a snapshot that ends in "; ".
  for (const std::string& l : Lines(ReadAll(File()).substr(3))) {
    if (l.rfind("t=", 0) == 0) {
      EXPECT_EQ(l.substr(l.size() - 2), "; ");
    }
  }
  Time::SetTimeScale(0);
  te_.Advance(3.0);
  EXPECT_EQ(Snapshots(Lines(ReadAll(File()))), 5) << "no game time passes while the game stands still";
}

TEST_F(InputLogFixture, AFailedWriteIsReportedAndTheNextLineTriesAgain) {
  InputDebugLogger* logger = AddLogger();
  te_.Step();
  // A folder in the file's place makes every write fail.
  std::filesystem::remove(File());
  std::filesystem::create_directory(File());
  // Longer than the 0.5 s interval, so a snapshot falls due while the folder blocks the file.
  te_.Advance(0.6);
  EXPECT_TRUE(te_.log().ContainsSubstring("InputDebugLogger: ошибка записи в файл " + File().string() + ": "));
  std::filesystem::remove(File());
  te_.Advance(0.6);
  // Lines fall due at about 0.5 s, which fails, and 1.0 s, which succeeds; the next would come at
  // 1.5 s, after the 1.2 s advanced here. The count of 1 also shows that the failed line is not
  // written later.
  EXPECT_EQ(Snapshots(Lines(ReadAll(logger->filePath()).substr(3))), 1) << "a fresh file again, after its mark";
}
