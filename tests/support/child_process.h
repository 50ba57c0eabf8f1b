// A child program with its standard input and output on pipes, for tests that talk to Orvane
// line by line.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

class ChildProcess {
 public:
  // Starts the program with the given extra environment entries ("NAME=value").
  ChildProcess(const std::string& program, const std::vector<std::string>& environment = {});
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  void Send(const std::string& text);
  void CloseInput();
  // The next line of output without its end; false at the end of output or after the timeout.
  bool ReadLine(std::string& line, int timeoutMs = 30000);
  // Waits for the program to end and answers its exit status, or -1 if it did not exit.
  int Wait();

 private:
  pid_t m_pid = -1;
  int m_input = -1;
  int m_output = -1;
  std::string m_pending;
};

// Runs the program on the whole input and answers every line it printed.
std::vector<std::string> RunSession(const std::string& program, const std::string& input,
                                    int* exitStatus = nullptr);
