#include "strong/helper_pool.h"

#include <algorithm>
#include <system_error>

namespace orvane::engine::strong {

HelperPool::~HelperPool() {
  {
    const std::lock_guard lock(m_mutex);
    m_quitting = true;
  }
  m_wake.notify_all();
  for (std::thread& thread : m_threads)
    thread.join();
}

int HelperPool::Provide(int count) {
  while (Helpers() < count) {
    try {
      const int index = Helpers();
      m_threads.emplace_back([this, index] { Serve(index); });
    } catch (const std::system_error&) {
      break;
    }
  }
  return Helpers();
}

void HelperPool::Run(int count, const std::function<void(int)>& work,
                     const std::function<void()>& own, const std::function<void()>& beforeWaiting) {
  {
    const std::lock_guard lock(m_mutex);
    m_work = &work;
    m_taking = std::min(count, Helpers());
    m_busy = m_taking;
    ++m_round;
  }
  m_wake.notify_all();
  // The helpers use the caller's data until they are done, so the caller waits for them on
  // every path out.
  struct WaitForHelpers {
    HelperPool& pool;
    const std::function<void()>& beforeWaiting;
    ~WaitForHelpers() {
      beforeWaiting();
      std::unique_lock lock(pool.m_mutex);
      pool.m_done.wait(lock, [this] { return pool.m_busy == 0; });
      pool.m_work = nullptr;
    }
  } wait{*this, beforeWaiting};
  own();
}

void HelperPool::Serve(int index) {
  uint64_t served = 0;
  std::unique_lock lock(m_mutex);
  for (;;) {
    m_wake.wait(lock, [&] { return m_quitting || m_round != served; });
    if (m_quitting) return;
    served = m_round;
    if (index >= m_taking) continue;
    const std::function<void(int)>& work = *m_work;
    lock.unlock();
    try {
      work(index);
    } catch (...) {
      // The work's result stays as it was; the caller goes on without it.
    }
    lock.lock();
    if (--m_busy == 0) m_done.notify_all();
  }
}

}  // namespace orvane::engine::strong
