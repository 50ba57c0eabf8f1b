#include "window/computer_turn.h"

#include <utility>

namespace orvane::view {

ComputerTurn::~ComputerTurn() {
  Wait();
}

void ComputerTurn::Start(std::function<void()> request) {
  if (Running()) return;
  m_thread = std::thread([this, request = std::move(request)] {
    request();
    // A turn deleted meanwhile has waited for this thread, and the queued call is dropped.
    QMetaObject::invokeMethod(
        this,
        [this] {
          Wait();
          emit Finished();
        },
        Qt::QueuedConnection);
  });
}

void ComputerTurn::Wait() {
  if (m_thread.joinable()) m_thread.join();
}

}  // namespace orvane::view
