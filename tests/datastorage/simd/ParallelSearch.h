#pragma once
// Exhaustive checks spread over the cores: work items 0..count-1 go to up to
// eight threads as they come free, each thread with a scratch buffer of five
// 65,536-byte rows; check(i, buf) returns a mismatch text or an empty string.
// The first mismatch found fails the test and stops the search.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

template<class Check>
void expectNoMismatch(int count, Check check)
{
  std::atomic<int> next{0};
  std::atomic<bool> failed{false};
  std::string first;
  std::mutex firstLock;
  const unsigned threads = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t)
    pool.emplace_back([&] {
      std::vector<std::uint8_t> buf(5 * 65536);
      for (int i = next++; i < count && !failed; i = next++) {
        const std::string m = check(i, buf.data());
        if (!m.empty() && !failed.exchange(true)) {
          std::lock_guard<std::mutex> lock(firstLock);
          first = m;
        }
      }
    });
  for (std::thread& t : pool)
    t.join();
  EXPECT_FALSE(failed) << first;
}
