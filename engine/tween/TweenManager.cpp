/*
 * Keeps a list of tweens per update type, steps the matching list in each phase and pools finished
 * cores. Prepare files a new core; StepList advances it, compacts the list in place and hands dead
 * ones to Recycle, which resets them for Create to reuse. Live serials let a handle find out that
 * its manager is gone before touching a core. Callbacks may add, move or kill tweens while a list
 * is walked, so entries are blanked and recycling waits for the outermost step.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/tween/TweenSettings.h"

namespace {
std::vector<std::uint32_t>& LiveSerials() {
  static std::vector<std::uint32_t> serials;
  return serials;
}
std::uint32_t g_nextSerial = 1;
int g_nextKind = 0;
}  // namespace

namespace tween_detail {
bool ManagerAlive(std::uint32_t serial) {
  for (std::uint32_t s : LiveSerials())
    if (s == serial) return true;
  return false;
}

void Reschedule(TweenCore* c, UpdateType from) {
  if (c->manager) c->manager->Reschedule(c, from);
}

void Unlist(TweenCore* c) {
  if (c->manager) c->manager->Unlist(c, c->updateType);
}
}  // namespace tween_detail

using tween_detail::TweenCore;

TweenManager::TweenManager() : serial_(g_nextSerial++) {
  LiveSerials().push_back(serial_);
  for (auto& list : lists_) list.reserve(256);
}

TweenManager::~TweenManager() {
  // Runs before the members are destroyed, so ManagerAlive already fails when the cores are freed.
  auto& s = LiveSerials();
  s.erase(std::remove(s.begin(), s.end(), serial_), s.end());
}

TweenManager* TweenManager::Current() {
  Engine* e = Engine::current();
  return e ? &e->GetSystem<TweenManager>() : nullptr;
}

int TweenManager::NextKind() { return g_nextKind++; }

std::vector<TweenCore*>& TweenManager::FreeList(int kind) {
  // Kinds are numbered when first used, so the table grows to fit.
  if (static_cast<std::size_t>(kind) >= free_.size()) free_.resize(static_cast<std::size_t>(kind) + 1);
  return free_[static_cast<std::size_t>(kind)];
}

void TweenManager::Prepare(TweenCore* c) {
  c->manager = this;
  c->ease = Tweens::defaultEaseType == Ease::Unset ? Ease::OutQuad : Tweens::defaultEaseType;
  c->overshoot = Tweens::defaultEaseOvershootOrAmplitude;
  c->period = Tweens::defaultEasePeriod;
  c->autoKill = Tweens::defaultAutoKill;
  c->loopType = Tweens::defaultLoopType;
  c->updateType = Tweens::defaultUpdateType;
  c->unscaled = Tweens::defaultTimeScaleIndependent;
  lists_[static_cast<int>(c->updateType)].push_back(c);
}

void TweenManager::Recycle(TweenCore* c) {
  if (c->isSequence()) {
    // Nested tweens go first, because the reset below destroys the item list that names them.
    for (auto& item : static_cast<tween_detail::SequenceCore*>(c)->items)
      if (item.tween) Recycle(item.tween);
  }
  // The reset rebuilds the core in place, so these fields are saved across it; the raised
  // generation makes old handles stale.
  const std::uint32_t generation = c->generation + 1;
  auto* reset = c->resetFn;
  const int kind = c->kind;
  reset(c);
  c->generation = generation;
  c->resetFn = reset;
  c->kind = kind;
  FreeList(kind).push_back(c);
}

void TweenManager::Unlist(TweenCore* c, UpdateType type) {
  // The entry is blanked rather than erased: a step may be walking this list by index.
  auto& list = lists_[static_cast<int>(type)];
  // Searched from the back, where new tweens are added.
  const auto it = std::find(list.rbegin(), list.rend(), c);
  if (it != list.rend()) *it = nullptr;
}

void TweenManager::Reschedule(TweenCore* c, UpdateType from) {
  Unlist(c, from);
  if (!c->parent) lists_[static_cast<int>(c->updateType)].push_back(c);
}

void TweenManager::StepList(UpdateType type, float scaledDt, float unscaledDt) {
  auto& list = lists_[static_cast<int>(type)];
  // A callback can start another step; that inner one must not compact or recycle what the outer
  // one is still walking.
  const bool outermost = depth_ == 0;
  ++depth_;
  const float scale = Tweens::timeScale;
  const std::size_t n = list.size();
  std::size_t kept = 0;
  for (std::size_t i = 0; i < n && i < list.size(); ++i) {
    TweenCore* t = list[i];
    if (!t) continue;  // moved to a sequence or another list
    // A step of 0.02 at a scale of 0.5 passes 0.01; Step then applies the tween's own timeScale.
    if (!t->killed && !t->parent) t->Step((t->unscaled ? unscaledDt : scaledDt) * scale);
    if (!outermost) continue;
    if (t->parent) continue;  // the sequence's to step now
    if (t->killed) {
      Recycle(t);
      continue;
    }
    // kept never passes i, so unread entries survive. [A, dead B, C] with D added meanwhile ends
    // as [A, C, D].
    list[kept++] = t;
  }
  if (outermost) {
    // Tweens made during the step join behind those that were there.
    const std::size_t end = list.size();
    for (std::size_t i = n; i < end; ++i) list[kept++] = list[i];
    list.resize(kept);
  }
  --depth_;
}

void TweenManager::OnFixedStep() {
  if (lists_[static_cast<int>(UpdateType::Fixed)].empty()) return;
  const float fixed = Time::fixedDeltaTime();
  StepList(UpdateType::Fixed, fixed * Time::timeScale(), fixed);
}

void TweenManager::OnTweens() { StepList(UpdateType::Normal, Time::deltaTime(), Time::unscaledDeltaTime()); }

void TweenManager::OnLayout() {
  if (lists_[static_cast<int>(UpdateType::Late)].empty()) return;
  StepList(UpdateType::Late, Time::deltaTime(), Time::unscaledDeltaTime());
}

void TweenManager::ManualUpdate(float deltaTime, float unscaledDeltaTime) {
  StepList(UpdateType::Manual, deltaTime, unscaledDeltaTime);
}

void TweenManager::Reserve(int tweens) {
  if (tweens <= 0) return;
  lists_[static_cast<int>(UpdateType::Normal)].reserve(static_cast<std::size_t>(tweens));
  owned_.reserve(static_cast<std::size_t>(tweens));
}

int TweenManager::ActiveCount() {
  int n = 0;
  ForEachLive([&](TweenCore*) {
    ++n;
    // Returning true keeps the walk going.
    return true;
  });
  return n;
}
