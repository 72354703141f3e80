/*
 * Holds the handle operations that edit a tween's start or a sequence's timeline. Each sequence
 * method asks one gate for the core and quietly does nothing when refused, then places items by
 * time. The sequence keeps its length and the time of its last insertion, which is how Append
 * finds the end and Join finds its partner.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenCore.h"

using tween_detail::SequenceCore;
using tween_detail::TweenCore;

Tween Tween::From(bool isRelative) const {
  TweenCore* c = top();
  // Nested tweens fail too, since top() returns null for them.
  if (c && !c->started && !c->valuesRead && !c->isSequence()) c->MakeFrom(isRelative);
  return *this;
}

Tween Tween::SetSnapping(bool snapping) const {
  if (TweenCore* c = core()) c->SetSnapping(snapping);
  return *this;
}

// Given a tween, Accepts decides whether it may join; without one, for intervals and callbacks,
// the sequence must not have started.
SequenceCore* Sequence::seq(const Tween* t) const {
  TweenCore* c = core();
  if (!c || !c->isSequence()) return nullptr;
  auto* s = static_cast<SequenceCore*>(c);
  if (t && !s->Accepts(t->core())) return nullptr;
  if (!t && s->started) return nullptr;
  return s;
}

Sequence Sequence::Append(const Tween& t) const {
  if (SequenceCore* s = seq(&t)) {
    // Noted before Place, which can push the end out. After appending A (1 s) and B (2 s), B
    // starts at 1, and so does a joined C.
    s->lastInsertTime = s->duration;
    s->Place(s->duration, t.core(), nullptr);
  }
  return *this;
}

Sequence Sequence::Join(const Tween& t) const {
  if (SequenceCore* s = seq(&t)) s->Place(s->lastInsertTime, t.core(), nullptr);
  return *this;
}

Sequence Sequence::Insert(float atPosition, const Tween& t) const {
  if (SequenceCore* s = seq(&t)) {
    s->lastInsertTime = atPosition;
    s->Place(atPosition, t.core(), nullptr);
  }
  return *this;
}

Sequence Sequence::Prepend(const Tween& t) const {
  if (SequenceCore* s = seq(&t)) {
    TweenCore* c = t.core();
    // An endless tween counts as one loop, as its full length is infinite. A 0.5 s delay and two 1
    // s loops give 2.5, so an item at 1 moves to 3.5. Shifting comes before Place, or the new
    // tween would move as well.
    const float length = c->delay + (c->infinite() ? c->duration : c->FullDuration());
    s->ShiftAll(length);
    s->duration += length;
    s->lastInsertTime = 0;
    s->Place(0, c, nullptr);
  }
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  if (SequenceCore* s = seq(nullptr)) s->duration += seconds > 0 ? seconds : 0;
  return *this;
}

Sequence Sequence::PrependInterval(float seconds) const {
  if (SequenceCore* s = seq(nullptr); s && seconds > 0) {
    s->ShiftAll(seconds);
    s->duration += seconds;
  }
  return *this;
}

Sequence Sequence::AppendCallback(TweenCallback cb) const {
  if (SequenceCore* s = seq(nullptr)) s->Place(s->duration, nullptr, std::move(cb));
  return *this;
}

Sequence Sequence::InsertCallback(float atPosition, TweenCallback cb) const {
  if (SequenceCore* s = seq(nullptr)) s->Place(atPosition, nullptr, std::move(cb));
  return *this;
}

Sequence Sequence::PrependCallback(TweenCallback cb) const {
  if (SequenceCore* s = seq(nullptr)) {
    // Ahead of anything already at the start.
    tween_detail::SequenceItem item;
    item.callback = std::move(cb);
    // Prepending A and then B leaves B first.
    s->items.insert(s->items.begin(), std::move(item));
  }
  return *this;
}
