/*
 * Compares the table of sound titles with the asset recipes and drives SoundManager through its
 * static calls. Playing a sound returns a shared SMSound handle whose clip may still be loading,
 * so the tests step the engine until its source plays, or call LoadSound beforehand to have it
 * play at once. Music runs apart from the sounds, as one current track plus a list of tracks that
 * are fading out. Fades, delays and pauses are measured by stepping a fixed number of frames and
 * reading the sources.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioListener.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/Engine.h"
#include "engine/testing/TestEngine.h"
#include "game/shell/platform/PlatformSDKs.h"
#include "game/shell/audio/SoundManager.h"
#include "game/shell/ShellFixture.h"

namespace {

SoundManager* MakeManager() { return GameObject::Create("SoundManager")->AddComponent<SoundManager>(); }

/// A received profile with the sound switch as given.
PlatformSDKs* ReceiveProfile(bool sfx) {
  PlatformSDKs* sdk = ShellFixture::ReceiveProfile();
  sdk->playerInfo()->SetSFX(sfx);
  return sdk;
}

// False for a null sound and for one without a source, so it can be polled while a clip loads.
bool Playing(const std::shared_ptr<SMSound>& s) { return s && s->Source && s->Source->isPlaying(); }

int ChildrenNamed(SoundManager* m, const std::string& name) {
  int n = 0;
  for (int i = 0; i < m->transform()->childCount(); ++i)
    if (m->transform()->GetChild(i)->gameObject()->name() == name) ++n;
  return n;
}

}  // namespace

TEST(SoundsTitles, EveryClipIsMadeByTheRecipeOfItsTitle) {
  // The numbers are pinned: 49 titles run from 0 to 48, so explosion is the last. A title inserted
  // before it would shift the later ones and fail here.
  EXPECT_EQ(kSoundsTitlesCount, 49);
  EXPECT_EQ(static_cast<int>(SoundsTitles::underwater_music1), 31);
  EXPECT_EQ(static_cast<int>(SoundsTitles::explosion), 48);
  const auto& table = SoundList::SoundTitles();
  // The 49 titles less the 3 that have no clip leave 46 entries.
  EXPECT_EQ(table.size(), 46u);
  for (SoundsTitles none : {SoundsTitles::getHit, SoundsTitles::attack, SoundsTitles::shoot3})
    EXPECT_FALSE(table.contains(none)) << ToString(none);

  const std::filesystem::path recipes = std::filesystem::path(LD_SOURCE_DIR) / "assets/SoundManager/recipes";
  for (int i = 0; i < kSoundsTitlesCount; ++i) {
    const auto title = static_cast<SoundsTitles>(i);
    const std::string name(ToString(title));
    SCOPED_TRACE(name);
    EXPECT_EQ(SoundsTitlesFromString(name), title);
    std::ifstream in(recipes / (name + ".json"));
    ASSERT_TRUE(in) << "no recipe for the title";
    const auto recipe = nlohmann::json::parse(in);
    EXPECT_EQ(recipe.at("title"), name);
    const auto it = table.find(title);
    // Titles without a clip still need a recipe, which was checked above; they skip only the
    // comparison of file names.
    if (it == table.end()) continue;
    const auto outputs = recipe.at("outputs").get<std::vector<std::string>>();
    const bool found = std::find(outputs.begin(), outputs.end(), "Sounds/" + it->second) != outputs.end() ||
                       std::find(outputs.begin(), outputs.end(), "Music/" + it->second) != outputs.end();
    EXPECT_TRUE(found) << it->second;
  }
}

TEST(SoundManager, ReusesTheSourceOfANameAndPlaysItAgainOnceItEnded) {
  TestEngine te;
  SoundManager* m = MakeManager();

  auto first = SoundManager::PlaySound("money");
  ASSERT_TRUE(first && first->IsValid);
  EXPECT_TRUE(first->IsLoading);
  ASSERT_TRUE(te.StepUntil([&] { return Playing(first); }, 300));

  // Shared pointers compare by address: the second call must hand back the same sound and add no
  // further child object.
  EXPECT_EQ(SoundManager::PlaySound("money"), first);
  EXPECT_EQ(ChildrenNamed(m, "Sound: money"), 1);

  ASSERT_TRUE(te.StepUntil([&] { return !Playing(first); }, 300));
  EXPECT_EQ(SoundManager::PlaySound("money"), first);
  EXPECT_TRUE(Playing(first));
  EXPECT_EQ(m->sounds().size(), 1u);

  // A clip the settings keep in memory plays at once, without a load.
  ASSERT_TRUE(m->IsPreloaded("DM-CGS-19"));
  auto click = SoundManager::PlaySoundUI("DM-CGS-19");
  EXPECT_FALSE(click->IsLoading);
  EXPECT_TRUE(Playing(click));
  EXPECT_TRUE(click->Source->ignoreListenerPause());
}

TEST(SoundManager, LoadsOneClipAtATimeAndAStoppedLoadFreesTheSlot) {
  TestEngine te;
  SoundManager* m = MakeManager();
  auto a = SoundManager::PlaySound("money");
  auto b = SoundManager::PlaySound("DM-CGS-05");
  EXPECT_TRUE(a->IsPossessedLoading);
  EXPECT_TRUE(b->IsLoading);
  EXPECT_FALSE(b->IsPossessedLoading);

  // Stopped in the middle of its load, the first sound frees the slot at once, yet the waiting one
  // needs further steps to load its own clip.
  a->Stop();
  EXPECT_FALSE(a->IsLoading);
  EXPECT_FALSE(m->loadingInProgress());
  ASSERT_TRUE(te.StepUntil([&] { return Playing(b); }, 300));
  EXPECT_FALSE(Playing(a));

  // The stopped sound is not left without its clip: asked again, it loads and plays.
  EXPECT_EQ(SoundManager::PlaySound("money"), a);
  EXPECT_TRUE(te.StepUntil([&] { return Playing(a); }, 300));
  EXPECT_EQ(m->sounds().size(), 2u);
}

TEST(SoundManager, VolumesAndMutesPersistInTheirFourKeys) {
  TestEngine te;
  struct Case {
    const char* key;
    int stored;
    bool muted;
  };
  // A mute is on only for exactly 1.
  for (const Case c : {Case{"SM_MusicMute", 1, true}, Case{"SM_MusicMute", 2, false}, Case{"SM_SoundMute", 1, true},
                       Case{"SM_SoundMute", 0, false}}) {
    // Each case starts from empty preferences, so a key of the case before cannot leak in and the
    // volumes fall back to 1.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt(c.key, c.stored);
    SoundManagerSettings s;
    s.LoadSettings();
    EXPECT_EQ(std::string(c.key) == "SM_MusicMute" ? s.GetMusicMuted() : s.GetSoundMuted(), c.muted)
        << c.key << "=" << c.stored;
    EXPECT_FLOAT_EQ(s.GetMusicVolume(), 1);
    EXPECT_FLOAT_EQ(s.GetSoundVolume(), 1);
  }
  PlayerPrefs::DeleteAll();

  SoundManager* m = MakeManager();
  // Started before the settings change, so the checks below show that the setters reach sounds and
  // music already playing.
  auto early = SoundManager::PlaySoundUI("DM-CGS-19");
  SoundManager::PlayMusic("Island/Happy");
  SoundManager::SetSoundVolume(0.5f);
  SoundManager::SetMusicMuted(true);
  SoundManager::SetMusicVolume(0.25f);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("SM_SoundVolume"), 0.5f);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("SM_MusicVolume"), 0.25f);
  EXPECT_EQ(PlayerPrefs::GetInt("SM_MusicMute", -1), 1);
  // Sound mute was never set here, yet its key reads 0 and not the fallback -1: saving one setting
  // writes this one too.
  EXPECT_EQ(PlayerPrefs::GetInt("SM_SoundMute", -1), 0);
  EXPECT_FLOAT_EQ(early->Source->volume(), 0.5f);
  EXPECT_TRUE(m->music()->Source->mute());
  EXPECT_FLOAT_EQ(m->music()->Source->volume(), 0.25f);
  // A sound's own volume multiplies the global one: 0.5 * 0.5 = 0.25.
  early->SetVolume(0.5f);
  EXPECT_FLOAT_EQ(early->Source->volume(), 0.25f);

  // The next start of the game reads them back.
  Destroy(m->gameObject());
  // The destruction is complete only after the step. A manager made before that would count as a
  // second one and give way to the first.
  te.Step();
  PlayerPrefs::Save();
  PlayerPrefs::Reload();
  MakeManager();
  EXPECT_FLOAT_EQ(SoundManager::GetSoundVolume(), 0.5f);
  EXPECT_FLOAT_EQ(SoundManager::GetMusicVolume(), 0.25f);
  EXPECT_TRUE(SoundManager::GetMusicMuted());
  EXPECT_FALSE(SoundManager::GetSoundMuted());
  EXPECT_FLOAT_EQ(SoundManager::PlaySoundUI("DM-CGS-28")->Source->volume(), 0.5f);
}

TEST(SoundManager, MusicFadesOverRealTimeAndKeepsTheSameTrack) {
  TestEngine te;
  SoundManager* m = MakeManager();
  Time::SetTimeScale(0);  // the fades must also run while the game stands still

  SoundManager::PlayMusic("Underwater/New_Composition_2");
  Ref<AudioSource> first = m->music()->Source;
  EXPECT_TRUE(first->loop());
  EXPECT_TRUE(first->ignoreListenerPause());
  EXPECT_FLOAT_EQ(first->volume(), 0);
  // A fade lasts about 60 steps, so 30 bring it to half. The tolerance of 0.02 allows for one step
  // more or less, 1 / 60 or about 0.017.
  te.Step(30);
  EXPECT_NEAR(first->volume(), 0.5f, 0.02f);

  // Asking for the current track again must not restart it: the fade goes on, and 30 + 31 = 61
  // steps complete it.
  SoundManager::PlayMusic("Underwater/New_Composition_2");
  EXPECT_EQ(m->music()->Source.get(), first.get());
  EXPECT_TRUE(m->musicFadingsOut().empty());
  te.Step(31);
  EXPECT_FLOAT_EQ(first->volume(), 1);
  EXPECT_FALSE(m->music()->FadingIn);

  SoundManager::PlayMusic("Island/Happy");
  Ref<AudioSource> second = m->music()->Source;
  // The old track moves to the fading list and falls while the new one rises, so both pass 0.5
  // after 30 steps.
  ASSERT_EQ(m->musicFadingsOut().size(), 1u);
  te.Step(30);
  EXPECT_NEAR(first->volume(), 0.5f, 0.02f);
  EXPECT_NEAR(second->volume(), 0.5f, 0.02f);

  // A new volume during the fade-in ends it at that volume.
  SoundManager::SetMusicVolume(0.4f);
  EXPECT_FLOAT_EQ(second->volume(), 0.4f);
  EXPECT_FALSE(m->music()->FadingIn);

  te.Step(31);
  // A Ref turns false once its object is destroyed; by now 30 + 31 = 61 steps have faded the old
  // track out entirely.
  EXPECT_FALSE(first) << "a faded-out track is removed";
  EXPECT_TRUE(m->musicFadingsOut().empty());

  SoundManager::StopMusic();
  EXPECT_TRUE(m->currentMusicName().empty());
  EXPECT_FALSE(m->music());
  EXPECT_EQ(m->musicFadingsOut().size(), 1u);
  Time::SetTimeScale(1);
}

TEST(SoundManager, TrackChoiceDrawsFromItsOwnList) {
  TestEngine te;
  ReceiveProfile(true);
  SoundManager* m = MakeManager();
  const auto& table = SoundList::SoundTitles();
  struct Case {
    void (SoundManager::*play)();
    std::set<SoundsTitles> titles;
  };
  const Case cases[] = {
      {&SoundManager::PlayUnderwaterMusic,
       {SoundsTitles::underwater_music1, SoundsTitles::underwater_music2, SoundsTitles::underwater_music3,
        SoundsTitles::underwater_music4, SoundsTitles::underwater_music5, SoundsTitles::underwater_music6,
        SoundsTitles::underwater_music7, SoundsTitles::underwater_music8}},
      {&SoundManager::PlayIslandMusic, {SoundsTitles::island_music_1, SoundsTitles::island_music_2}},
  };
  Random::InitState(7);
  for (const Case& c : cases) {
    std::set<std::string> expected, drawn;
    for (SoundsTitles t : c.titles) expected.insert(table.at(t));
    // If 8 tracks are drawn evenly, the chance that a given one is missed in 120 draws is
    // (7/8)^120, about one in ten million.
    for (int i = 0; i < 120; ++i) {
      (m->*c.play)();
      drawn.insert(m->currentMusicName());
      SoundManager::StopMusic();
    }
    // Equal sets mean that no foreign track was drawn and that none of the list was left out.
    EXPECT_EQ(drawn, expected);
  }
}

TEST(SoundManager, TheProfilesSoundSwitchSilencesTitledSoundsAndMusic) {
  enum class Profile { NotYetReceived, SfxOn, SfxOff };
  struct Case {
    Profile profile;
    bool soundPlays, musicStarts;
  };
  // Without a profile the two differ: titled sounds play, but titled music does not start. With a
  // profile both follow its switch.
  for (const Case c : {Case{Profile::NotYetReceived, true, false}, Case{Profile::SfxOn, true, true},
                       Case{Profile::SfxOff, false, false}}) {
    SCOPED_TRACE(static_cast<int>(c.profile));
    TestEngine te;
    PlatformSDKs* sdk = nullptr;
    if (c.profile != Profile::NotYetReceived) sdk = ReceiveProfile(c.profile == Profile::SfxOn);
    SoundManager* m = MakeManager();

    auto sound = SoundManager::PlaySound(SoundsTitles::money);
    // A silenced title gives a null handle, unlike a title without a clip, which gives a handle
    // that is not valid.
    EXPECT_EQ(sound != nullptr, c.soundPlays);
    EXPECT_EQ(m->sounds().size(), c.soundPlays ? 1u : 0u);
    SoundManager::PlayMusic(SoundsTitles::menuMusic);
    EXPECT_EQ(m->currentMusicName(), c.musicStarts ? "Happy" : "");
    // Plain names are not the switch's business.
    EXPECT_TRUE(SoundManager::PlaySound("DM-CGS-05")->IsValid);

    if (c.musicStarts) {
      sdk->playerInfo()->SetSFX(false);
      te.Step(90);
      EXPECT_EQ(m->currentMusicName(), "Happy") << "switching off does not stop the music by itself";
    }
  }
}

TEST(SoundManager, AMissingClipLogsAndTheGameGoesOn) {
  TestEngine te;
  SoundManager* m = MakeManager();

  auto untitled = SoundManager::PlaySound(SoundsTitles::getHit);
  ASSERT_TRUE(untitled);
  EXPECT_FALSE(untitled->IsValid);
  // Calls chained on an invalid sound must be harmless, so that callers can set one up without
  // checking it first.
  untitled->SetVolume(0.5f).SetLooped(true).Stop();
  EXPECT_TRUE(te.log().Contains("No clip for the sound title getHit", Debug::LogType::Warning));

  EXPECT_FALSE(SoundManager::PlaySound("")->IsValid);
  EXPECT_TRUE(te.log().Contains("Sound null or empty"));
  EXPECT_TRUE(m->sounds().empty());

  auto missing = SoundManager::PlaySound("no_such_clip");
  // A failed load has to end as well; otherwise it would keep the only loading slot and the last
  // sound below could not play.
  ASSERT_TRUE(te.StepUntil([&] { return !missing->IsLoading; }, 300));
  EXPECT_TRUE(te.log().Contains("Sound clip not found: SoundManager/Sounds/no_such_clip", Debug::LogType::Warning));
  EXPECT_FALSE(Playing(missing));

  SoundManager::PlayMusic("Nowhere/none");
  EXPECT_TRUE(te.log().Contains("Music clip not found: SoundManager/Music/Nowhere/none", Debug::LogType::Warning));
  EXPECT_EQ(m->currentMusicName(), "Nowhere/none");

  auto next = SoundManager::PlaySound(SoundsTitles::wrong);
  EXPECT_TRUE(te.StepUntil([&] { return Playing(next); }, 300));
}

TEST(SoundManager, AStoppedClockPausesOnlyPausableSounds) {
  TestEngine te;
  SoundManager* m = MakeManager();
  // Kept in memory, they start at once.
  SoundManager::LoadSound("money");
  SoundManager::LoadSound("DM-CGS-05");
  ASSERT_TRUE(m->IsPreloaded("money"));
  auto effect = SoundManager::PlaySound("money");
  auto ui = SoundManager::PlaySoundUI("DM-CGS-05");
  SoundManager::PlayMusic("Island/Happy");
  Ref<AudioSource> music = m->music()->Source;
  ASSERT_TRUE(Playing(effect) && Playing(ui) && music->isPlaying());

  // A scale as low as 0.05 already counts as a stopped clock; it does not have to be 0.
  Time::SetTimeScale(0.05f);
  te.Step();
  EXPECT_TRUE(AudioListener::pause());
  const float held = effect->Source->time();
  // Music ignores the listener pause, so its time moves on while the effect stays at the held
  // position.
  const float musicAt = music->time();
  te.Step();
  EXPECT_FLOAT_EQ(effect->Source->time(), held);
  EXPECT_GT(ui->Source->time(), 0);
  EXPECT_GT(music->time(), musicAt);

  Time::SetTimeScale(1);
  // The first step lifts the pause; the second gives the effect a frame in which to move on.
  te.Step();
  EXPECT_FALSE(AudioListener::pause());
  te.Step();
  EXPECT_GT(effect->Source->time(), held);
}

TEST(SoundManager, DelayedSoundsCountGameOrRealTime) {
  struct Case {
    bool pausable;
    float timeScale;
    bool playsWithinASecond;
  };
  // A pausable delay counts game time and so never ends at scale 0; the other kind counts real
  // time and does.
  for (const Case c : {Case{true, 1, true}, Case{true, 0, false}, Case{false, 0, true}}) {
    SCOPED_TRACE(testing::Message() << "pausable " << c.pausable << ", time scale " << c.timeScale);
    TestEngine te;
    SoundManager* m = MakeManager();
    SoundManager::LoadSound("money");
    Time::SetTimeScale(c.timeScale);
    SoundManager::PlaySoundWithDelay("money", 0.5f, c.pausable);
    // 10 steps fall short of the 0.5 second delay; 20 more, 30 in all, reach it if its clock runs.
    te.Step(10);
    EXPECT_FALSE(m->isSoundPlaying("money"));
    te.Step(20);
    EXPECT_EQ(m->isSoundPlaying("money"), c.playsWithinASecond);
    Time::SetTimeScale(1);
  }
  TestEngine te;
  SoundManager* m = MakeManager();
  SoundManager::LoadSound("money");
  SoundManager::PlaySoundWithDelay("money", 0, true);
  EXPECT_TRUE(m->isSoundPlaying("money")) << "no delay plays at once";
}

TEST(SoundManager, AnAttachedSoundFollowsItsObject) {
  TestEngine te;
  MakeManager();
  GameObject* fish = GameObject::Create("fish");
  fish->transform()->SetPosition({1, 2, 3});
  auto sound = SoundManager::PlaySound("money");
  // Attaching moves the source at once; later moves of the object are followed on the next step.
  sound->Set3D(true).AttachToObject(fish->transform());
  EXPECT_EQ(sound->Source->transform()->position(), Vector3(1, 2, 3));
  EXPECT_FLOAT_EQ(sound->Source->spatialBlend(), 1);
  fish->transform()->SetPosition({4, 5, 6});
  te.Step();
  EXPECT_EQ(sound->Source->transform()->position(), Vector3(4, 5, 6));
  Destroy(fish);
  te.Step();  // a vanished object leaves the sound where it was
  EXPECT_EQ(sound->Source->transform()->position(), Vector3(4, 5, 6));
}

TEST(SoundManager, GivenClipsStopAtSixteenSources) {
  TestEngine te;
  SoundManager* m = MakeManager();
  // 2205 samples at 22050 per second make 0.1 second of sound. The loop below takes no step, so no
  // frame passes in which an earlier sound could end.
  auto clip = AudioClip::Create("beep", 1, 22050, std::vector<float>(2205, 0.1f));
  for (int i = 0; i < 17; ++i) EXPECT_TRUE(SoundManager::PlaySoundPlaySound(clip)->IsValid) << i;
  // Sounds 0 to 16 were accepted, 17 in all. The next one gets an invalid handle, even as an
  // interface sound, and is not added to the list.
  EXPECT_FALSE(SoundManager::PlaySoundUI(clip)->IsValid);
  EXPECT_TRUE(te.log().Contains("Too much sounds"));
  EXPECT_EQ(m->sounds().size(), 17u);
}

TEST(SoundManager, ASecondManagerLeavesTheFirstInCharge) {
  TestEngine te;
  SoundManager* first = MakeManager();
  // Held through a Ref because the extra manager's object is destroyed by the next step, after
  // which a plain pointer would dangle.
  Ref<GameObject> second = MakeManager()->gameObject();
  te.Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(SoundManager::Instance(), first);
  EXPECT_TRUE(SoundManager::IsValid());
  Destroy(first->gameObject());
  te.Step();
  EXPECT_FALSE(SoundManager::IsValid());
}
