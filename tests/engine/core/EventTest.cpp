#include <gtest/gtest.h>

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
  EXPECT_EQ(e.listenerCount(), 0);
}

TEST(Event, ListenersChangingTheListDuringARaise) {
  Event<> e;
  std::vector<std::string> calls;
  Subscription second;
  Subscription added;
  Subscription first = e.Subscribe([&] {
    calls.push_back("first");
    second.Reset();  // removed during a raise: not called afterwards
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
      if (v > 0 && ++depth < 3) e.Invoke(v - 1);
    });
    e.Invoke(5);
    EXPECT_EQ(calls, 3);
    outlives = e.Subscribe([](int) {});
  }
  outlives.Reset();  // the event is gone: nothing to do, nothing to crash
  SUCCEED();
}
