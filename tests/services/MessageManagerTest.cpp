/*
 * Exercises a message bus on which callbacks register under a string id and a posting runs them
 * before it returns, in the order they were added. The fixture's tests reach the bus through
 * MessageManager::main(), which resolves to the bus of the live app, so that app has to exist
 * first. They post, then compare what the callbacks recorded, with captured log lines as a second
 * witness. The last test stands outside the fixture because it needs a moment with no app and then
 * two apps in turn.
 */
#include "services/MessageManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/app/App.h"
#include "platform/core/Log.h"

namespace solitaire {
namespace {

using platform::LogCapture;
using platform::LogLevel;

// Each test runs on an app of its own (the bus is the app's), and uses ids named after it.
class MessageBus : public ::testing::Test {
 protected:
  platform::App app;
};

std::string Id(const std::string& name) {
  // In the test named AnEmptyIdDoesNothingAtAll, Id("Two") would give
  // "Test.AnEmptyIdDoesNothingAtAll.Two". GoogleTest has a current test only while one runs, so
  // this can't initialise a global.
  return "Test." + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "." + name;
}

TEST_F(MessageBus, AnIdNobodyObservesOnlyLogsThePosting) {
  LogCapture log;
  MessageManager::main().PostNotification(Id("Nobody"));
  auto lines = log.Lines();
  // Exactly one line also proves that no "Notification posted!" follows when there is nobody to
  // deliver to.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text, "MessageManager:Posting Notification [" + Id("Nobody") + "]");
}

TEST_F(MessageBus, AnEmptyIdDoesNothingAtAll) {
  LogCapture log;
  bool called = false;
  MessageManager::main().AddObserver("", [&](const Message&) { called = true; });
  MessageManager::main().PostNotification("");
  EXPECT_FALSE(called);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(MessageBus, ObserversAreCalledInTheOrderAddedAndRemovingOneLeavesTheOther) {
  LogCapture log;
  MessageManager& bus = MessageManager::main();
  const std::string id = Id("Two");
  std::vector<std::string> calls;
  auto first = bus.AddObserver(id, [&](const Message& m) { calls.push_back("first:" + m.ID); });
  bus.AddObserver(id, [&](const Message&) { calls.push_back("second"); });
  bus.PostNotification(id);
  EXPECT_EQ(calls, (std::vector<std::string>{"first:" + id, "second"}));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "MessageManager:Notification posted!"));

  calls.clear();
  bus.RemoveObserver(id, first);
  bus.PostNotification(id);
  EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
}

TEST_F(MessageBus, AnIdWhoseLastObserverIsRemovedKeepsAnEmptyEntryAndDropsMessages) {
  LogCapture log;
  MessageManager& bus = MessageManager::main();
  const std::string id = Id("Last");
  int calls = 0;
  auto only = bus.AddObserver(id, [&](const Message&) { ++calls; });
  bus.RemoveObserver(id, only);
  bus.RemoveObserver(Id("NeverKnown"), only);  // an unknown id: nothing happens
  // HasEntry tells an id whose observers are gone from one never registered. Removing from an
  // unknown id must not create an entry as a side effect.
  EXPECT_TRUE(bus.HasEntry(id));
  EXPECT_EQ(bus.ObserverCount(id), 0u);
  EXPECT_FALSE(bus.HasEntry(Id("NeverKnown")));
  bus.PostNotification(id);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(log.Contains(LogLevel::Info, "Notification posted!"));
}

TEST_F(MessageBus, TheMessageCarriesItsDataAndAWeakSender) {
  MessageManager& bus = MessageManager::main();
  const std::string id = Id("Data");
  Message got;
  bus.AddObserver(id, [&](const Message& m) { got = m; });
  auto sender = std::make_shared<int>(7);
  bus.PostNotification(id, sender, MessageData{{"level", 3}});
  ASSERT_TRUE(got.data.has_value());
  EXPECT_EQ(std::any_cast<int>(got.data->at("level")), 3);
  EXPECT_EQ(got.sender.lock(), sender);
  // The local variable holds the only strong reference, so expiry here shows that neither the bus
  // nor the copied message kept another.
  sender.reset();
  EXPECT_TRUE(got.sender.expired()) << "the message does not keep its sender alive";
  // The observer overwrites the whole of got, so level 3 from the first posting would still be
  // there if this message had not arrived without data.
  bus.PostNotification(id);
  EXPECT_FALSE(got.data.has_value());
}

TEST_F(MessageBus, AnObserverThatThrowsIsLoggedAndTheOthersStillRun) {
  LogCapture log;
  MessageManager& bus = MessageManager::main();
  const std::string id = Id("Throws");
  int after = 0;
  // The throwing observer goes first on purpose: in the other order the counter would reach 1
  // before the exception was raised.
  bus.AddObserver(id, [](const Message&) { throw std::runtime_error("broken observer"); });
  bus.AddObserver(id, [&](const Message&) { ++after; });
  bus.PostNotification(id);
  EXPECT_EQ(after, 1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "broken observer"));
}

TEST_F(MessageBus, ObserversAddedOrRemovedDuringDeliveryCountFromTheNextMessage) {
  MessageManager& bus = MessageManager::main();
  const std::string id = Id("Changing");
  std::vector<std::string> calls;
  // Declared before the first observer, which captures it by reference; 0 means there is nothing
  // to remove.
  MessageManager::ObserverId second = 0;
  bus.AddObserver(id, [&](const Message&) {
    calls.push_back("first");
    if (second) bus.RemoveObserver(id, second);
    bus.AddObserver(id, [&](const Message&) { calls.push_back("late"); });
  });
  second = bus.AddObserver(id, [&](const Message&) { calls.push_back("second"); });
  bus.PostNotification(id);
  // "second" was removed and "late" added while "first" ran, yet this message still goes to the
  // observers present when it was posted.
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  calls.clear();
  // Keeps the first observer from removing the same handle twice. This posting adds another
  // "late", but only the one from the previous posting is heard.
  second = 0;
  bus.PostNotification(id);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
}

TEST(MessageManager, EachAppHasABusOfItsOwnAndTheCurrentAppsIsTheMainOne) {
  EXPECT_THROW(MessageManager::main(), std::logic_error) << "no app: no bus to post on";
  int firstCalls = 0;
  {
    platform::App first;
    MessageManager::Of(first).AddObserver("Test.Shared", [&](const Message&) { ++firstCalls; });
    EXPECT_EQ(&MessageManager::main(), &MessageManager::Of(first));
    first.Scenes().Register("Other", [](platform::App&) {});
    first.Scenes().LoadNow("Other");
    MessageManager::main().PostNotification("Test.Shared");
    EXPECT_EQ(firstCalls, 1) << "the bus and its observers outlive a scene load";
  }
  platform::App second;
  // The id is the one used in the first app, so a table shared between apps would report 1 here.
  EXPECT_EQ(MessageManager::Of(second).ObserverCount("Test.Shared"), 0u);
  MessageManager::main().PostNotification("Test.Shared");
  EXPECT_EQ(firstCalls, 1) << "an observer of an app that is gone never hears the next app's messages";
}

}  // namespace
}  // namespace solitaire
