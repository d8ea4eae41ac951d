// The library from several threads at once: groups built side by side, and
// one group value read by every thread, give what one thread alone gets.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "tolvex/tolvex.h"

namespace {

// Compares what eight threads compute with results worked out beforehand on one thread. One test
// shares out the settings so that groups are built at the same time; the other lets the threads
// read a single group repeatedly. Workers only store text or counts in slots of their own, and the
// main thread checks these after joining them.
constexpr int ThreadCount = 8;

// What a thread computes for a setting: its listing, its reference and the
// change of basis to it, as one text.
std::string Describe(const tolvex::Setting& setting) {
  const tolvex::Result<tolvex::Group> group = tolvex::find_group(setting.symbol());
  // Errors come back as text, so a worker needs no assertion of its own.
  if (!group) return group.error().message;
  const tolvex::Result<std::string> listing = tolvex::format_listing(*group, {true, true});
  const tolvex::Result<tolvex::Reference> reference = tolvex::find_reference(*group);
  if (!listing || !reference) return "failed";
  return *listing + reference->setting.symbol() + " " + reference->change.triplet();
}

TEST(Threads, GroupsBuiltSideBySide) {
  const std::vector<tolvex::Setting> settings = tolvex::get_settings();
  std::vector<std::string> alone(settings.size());
  for (std::size_t i = 0; i < settings.size(); ++i) alone[i] = Describe(settings[i]);

  // The vector has its full size before the threads start, so nothing is reallocated and each
  // thread can write its own elements without a lock.
  std::vector<std::string> together(settings.size());
  std::vector<std::thread> threads;
  for (int t = 0; t < ThreadCount; ++t)
    threads.emplace_back([&, t] {
      // Thread t takes every eighth setting from t on: thread 3 handles 3, 11, 19 and so on, so no
      // index is shared.
      for (std::size_t i = static_cast<std::size_t>(t); i < settings.size(); i += ThreadCount)
        together[i] = Describe(settings[i]);
    });
  // Joining makes the workers' writes visible here, and a thread destroyed while still joinable
  // would end the program.
  for (std::thread& thread : threads) thread.join();
  for (std::size_t i = 0; i < settings.size(); ++i) EXPECT_EQ(together[i], alone[i]) << i;
}

TEST(Threads, OneGroupReadByEveryThread) {
  const tolvex::Result<tolvex::Group> group = tolvex::find_group("Fd-3m:2");
  ASSERT_TRUE(group.ok());
  const std::string listing = tolvex::format_listing(*group, {true, false}).value();
  const std::string hkl = tolvex::format_hkl_list(*group).value();
  const tolvex::Reference reference = tolvex::find_reference(*group).value();
  std::vector<int> agreed(ThreadCount, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < ThreadCount; ++t)
    threads.emplace_back([&, t] {
      // Each thread works on its own copy but also formats the shared group below, so both uses
      // overlap between threads.
      const tolvex::Group copy = *group;
      for (int round = 0; round < 10; ++round) {
        const tolvex::Result<tolvex::Group> moved = tolvex::apply(reference.change, copy);
        const tolvex::Result<tolvex::Reflection> r = tolvex::describe_reflection(copy, 2, 2, 0);
        // The order matters: moved and its setting are tested before they are dereferenced, and r
        // before its absent flag is read.
        if (tolvex::format_listing(copy, {true, false}).value() == listing &&
            tolvex::format_hkl_list(*group).value() == hkl && moved.ok() &&
            moved->find_setting() && *moved->find_setting() == reference.setting && r.ok() &&
            !r->absent)
          ++agreed[static_cast<std::size_t>(t)];
      }
    });
  for (std::thread& thread : threads) thread.join();
  // A count of 10 means that the thread's ten rounds all agreed.
  for (int count : agreed) EXPECT_EQ(count, 10);
}

}  // namespace
