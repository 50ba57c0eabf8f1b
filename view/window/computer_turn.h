// Runs one request of the view core on a thread of its own, so that the window keeps painting
// and answering while the computer searches. The core and the program behind it take one request
// at a time: while a request runs, the window reads nothing of the core but a copy made for
// painting, and starts nothing else.
#pragma once

#include <QObject>
#include <functional>
#include <thread>

namespace orvane::view {

class ComputerTurn : public QObject {
  Q_OBJECT

 public:
  ComputerTurn() = default;
  // Waits for a request still running: the core stays whole for whatever comes after.
  ~ComputerTurn() override;
  ComputerTurn(const ComputerTurn&) = delete;
  ComputerTurn& operator=(const ComputerTurn&) = delete;

  bool Running() const { return m_thread.joinable(); }
  // Runs the request on the thread; Finished follows on this object's thread once it returns.
  // Nothing is started while a request runs.
  void Start(std::function<void()> request);
  // Returns once no request runs.
  void Wait();

 signals:
  void Finished();

 private:
  std::thread m_thread;
};

}  // namespace orvane::view
