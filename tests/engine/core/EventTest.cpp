/*
 * Tests the event type by recording what its listeners do. Listeners join through Subscribe, which
 * returns a token that unsubscribes when reset or destroyed, or through Add and Remove, which work
 * with plain ids. The cases cover changing the list during a raise, raising from inside a raise,
 * and a token that outlives its event. The last one removes listeners in several orders and
 * compares the calls after each removal.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"

TEST(Event, RaiseWithoutListenersAndTokensUnsubscribe) {
  Event<int> e;
  e.Invoke(1);
  int sum = 0;
  {
    Subscription s = e.Subscribe([&](int v) { sum += v; });
    e.Invoke(2);
  }
  e.Invoke(3);
  EXPECT_EQ(sum, 2);
  // The token was destroyed at the end of its block, so the count is back to zero and the raise
  // with 3 added nothing.
  EXPECT_EQ(e.listenerCount(), 0);
}

TEST(Event, ListenersChangingTheListDuringARaise) {
  Event<> e;
  std::vector<std::string> calls;
  // Both tokens are declared before the first listener because its lambda captures them by
  // reference and uses them while the event is being raised.
  Subscription second;
  Subscription added;
  Subscription first = e.Subscribe([&] {
    calls.push_back("first");
    second.Reset();  // removed during a raise: not called afterwards
    // The guard subscribes once only. The new listener is not called in the raise that added it,
    // so it first shows up in the second raise.
    if (!added) added = e.Subscribe([&] { calls.push_back("added"); });
  });
  second = e.Subscribe([&] { calls.push_back("second"); });
  e.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
  calls.clear();
  e.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST(Event, RaiseFromInsideARaiseAndTokenOutlivingTheEvent) {
  Subscription outlives;
  {
    Event<int> e;
    int depth = 0;
    int calls = 0;
    Subscription s = e.Subscribe([&](int v) {
      ++calls;
      // Invoke(5) raises 4, which raises 3. On that third call depth reaches 3 and the nesting
      // stops, giving three calls.
      if (v > 0 && ++depth < 3) e.Invoke(v - 1);
    });
    e.Invoke(5);
    EXPECT_EQ(calls, 3);
    outlives = e.Subscribe([](int) {});
  }
  outlives.Reset();  // the event is gone: nothing to do, nothing to crash
  SUCCEED();
}

TEST(Event, ManyListenersLeavingInAnyOrderLeaveTheRestCalledInOrder) {
  struct Case {
    const char* name;
    std::vector<std::size_t> leaving;  // positions of the listeners that leave, in the order they leave
  };
  static constexpr std::size_t kListeners = 40;
  std::vector<std::size_t> all(kListeners), odd, backwards(kListeners);
  for (std::size_t i = 0; i < kListeners; ++i) {
    all[i] = i;
    backwards[i] = kListeners - 1 - i;
    if (i % 2) odd.push_back(i);
  }
  // Positions 0 to 36 leave first, then 0, 5 and 5 again. Removing an id that has already gone
  // must change neither the order nor the count, so 37, 38 and 39 stay.
  std::vector<std::size_t> mostThenRepeat(all.begin(), all.end() - 3);
  mostThenRepeat.insert(mostThenRepeat.end(), {0, 5, 5});
  const Case cases[] = {
      {"every other one", odd},
      {"all, first to last", all},
      {"all, last to first", backwards},
      {"all but three, then some again", mostThenRepeat},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Event<> e;
    std::vector<std::size_t> calls;
    std::vector<std::uint64_t> ids;
    for (std::size_t i = 0; i < kListeners; ++i) ids.push_back(e.Add([&calls, i] { calls.push_back(i); }));
    std::vector<bool> left(kListeners, false);
    for (std::size_t i : c.leaving) {
      e.Remove(ids[i]);
      left[i] = true;
      calls.clear();
      e.Invoke();
      std::vector<std::size_t> expected;
      for (std::size_t k = 0; k < kListeners; ++k)
        if (!left[k]) expected.push_back(k);
      // Checked after each removal rather than once at the end, so a failure shows at the step
      // that broke the order.
      ASSERT_EQ(calls, expected);
      ASSERT_EQ(e.listenerCount(), static_cast<int>(expected.size()));
      ASSERT_EQ(e.empty(), expected.empty());
    }
    // One joining after the others left is called after those still there.
    Subscription late = e.Subscribe([&calls] { calls.push_back(kListeners); });
    calls.clear();
    e.Invoke();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), kListeners);
  }
}
