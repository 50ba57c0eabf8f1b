// Helper threads that live as long as their pool: started when first needed, woken for each
// piece of work, and joined when the pool ends. A helper the system will not start is done
// without; a helper whose work throws ends that work and waits for the next.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace orvane::engine::strong {

class HelperPool {
 public:
  HelperPool() = default;
  HelperPool(const HelperPool&) = delete;
  HelperPool& operator=(const HelperPool&) = delete;
  ~HelperPool();

  // Starts helpers until there are `count`, as far as the system allows; answers how many there
  // are now.
  int Provide(int count);
  // Runs work(k) on helper k for k below `count` (at most the helpers there are) while the caller
  // runs `own`, and returns when all of them are done, also when `own` throws, which is then
  // thrown on. `beforeWaiting` runs between `own` and the wait, also after a throw.
  void Run(int count, const std::function<void(int)>& work, const std::function<void()>& own,
           const std::function<void()>& beforeWaiting);
  int Helpers() const { return static_cast<int>(m_threads.size()); }

 private:
  void Serve(int index);

  std::mutex m_mutex;
  std::condition_variable m_wake;
  std::condition_variable m_done;
  std::vector<std::thread> m_threads;
  const std::function<void(int)>* m_work = nullptr;
  uint64_t m_round = 0;  // the piece of work handed out last
  int m_taking = 0;      // helpers that take part in this round
  int m_busy = 0;        // of those, the ones not yet done
  bool m_quitting = false;
};

}  // namespace orvane::engine::strong
