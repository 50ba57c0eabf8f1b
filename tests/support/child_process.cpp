/*
 * Runs a program as a child process with two pipes on its standard input and output. The parent
 * keeps one end of each pipe, and ReadLine gathers output in m_pending until it holds a whole
 * line. RunSession writes the entire input, closes it, reads lines until none come, and only then
 * waits for the exit status.
 */
#include "child_process.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

ChildProcess::ChildProcess(const std::string& program,
                           const std::vector<std::string>& environment) {
  int toChild[2], fromChild[2];
  if (pipe(toChild) != 0 || pipe(fromChild) != 0) std::abort();
  m_pid = fork();
  if (m_pid == 0) {
    dup2(toChild[0], STDIN_FILENO);
    dup2(fromChild[1], STDOUT_FILENO);
    // A pipe ends only when every write end is closed, so a copy left here would keep the child
    // from ever seeing the end of its input.
    close(toChild[1]);
    close(fromChild[0]);
    for (const std::string& entry : environment)
      putenv(const_cast<char*>(entry.c_str()));
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    // Reached only when execl fails; _exit skips the exit handlers and buffered output copied from
    // the parent.
    _exit(127);
  }
  close(toChild[0]);
  close(fromChild[1]);
  m_input = toChild[1];
  m_output = fromChild[0];
  // Writing to a child that has ended then makes write fail, and Send returns instead of the
  // signal ending the tests.
  signal(SIGPIPE, SIG_IGN);
}

ChildProcess::~ChildProcess() {
  CloseInput();
  if (m_pid > 0) {
    kill(m_pid, SIGKILL);
    waitpid(m_pid, nullptr, 0);
  }
  if (m_output >= 0) close(m_output);
}

void ChildProcess::Send(const std::string& text) {
  size_t sent = 0;
  while (sent < text.size()) {
    const ssize_t n = write(m_input, text.data() + sent, text.size() - sent);
    if (n <= 0) return;
    sent += static_cast<size_t>(n);
  }
}

void ChildProcess::CloseInput() {
  if (m_input >= 0) close(m_input);
  // Makes a second call do nothing, as when the destructor follows RunSession.
  m_input = -1;
}

bool ChildProcess::ReadLine(std::string& line, int timeoutMs) {
  for (;;) {
    const size_t end = m_pending.find('\n');
    if (end != std::string::npos) {
      line = m_pending.substr(0, end);
      m_pending.erase(0, end + 1);
      return true;
    }
    pollfd ready{m_output, POLLIN, 0};
    if (poll(&ready, 1, timeoutMs) <= 0) return false;
    char buffer[4096];
    const ssize_t n = read(m_output, buffer, sizeof buffer);
    if (n <= 0) return false;
    m_pending.append(buffer, static_cast<size_t>(n));
  }
}

int ChildProcess::Wait() {
  int status = 0;
  if (waitpid(m_pid, &status, 0) != m_pid) return -1;
  // The child is already reaped, so the destructor must not signal an id the system may have
  // reused.
  m_pid = -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<std::string> RunSession(const std::string& program, const std::string& input,
                                    int* exitStatus) {
  ChildProcess child(program);
  child.Send(input);
  child.CloseInput();
  std::vector<std::string> lines;
  for (std::string line; child.ReadLine(line);)
    lines.push_back(line);
  const int status = child.Wait();
  if (exitStatus != nullptr) *exitStatus = status;
  return lines;
}
