/*
 * Starts external programs and locates the mirelo executable. run_program spawns a command found
 * through PATH, can collect its standard output through a pipe, waits for it, and turns the
 * outcome into one shell-style exit code. The code 127 marks a program that could not be started
 * or waited for. find_mirelo tries the MIRELO variable, then folders beside the running
 * executable, then PATH.
 */
#include "process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "program_path.h"

extern char** environ;

namespace fs = std::filesystem;

// The argv pointers point into command's strings, so command must outlive the spawn. The null
// entry ends the list, as posix_spawnp requires.
int run_program(const std::vector<std::string>& command, std::string* output) {
  std::vector<char*> argv;
  for (const std::string& argument : command) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  int pipe_ends[2] = {-1, -1};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (output) {
    if (pipe(pipe_ends) != 0) return 127;
    posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
    posix_spawn_file_actions_addclose(&actions, pipe_ends[1]);
  }
  pid_t child = 0;
  const int started = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (output) {
    // The parent closes its write end before reading; while a writer stays open, read never
    // reports end of file.
    close(pipe_ends[1]);
    char buffer[4096];
    ssize_t count = 0;
    // Reading continues until read returns 0, so the child's whole output is drained before the
    // wait. A read interrupted by a signal is retried; any other error stops reading.
    while (started == 0 && (count = read(pipe_ends[0], buffer, sizeof buffer)) != 0) {
      if (count > 0) output->append(buffer, static_cast<std::size_t>(count));
      else if (errno != EINTR) break;
    }
    close(pipe_ends[0]);
  }
  if (started != 0) return 127;
  int status = 0;
  while (waitpid(child, &status, 0) < 0)
    if (errno != EINTR) return 127;
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  // A child killed by a signal gives 128 plus the signal number, e.g. 137 for signal 9, as a shell
  // reports it.
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return 127;
}

bool program_available(const std::string& name) { return !program_path(name).empty(); }

std::string find_mirelo() {
  // A non-empty MIRELO decides alone: if it names no program, the result is empty and the other
  // places are not tried.
  if (const char* given = std::getenv("MIRELO"); given && *given) {
    const std::string found = program_path(given);
    return found.empty() ? "" : fs::absolute(found).string();
  }
  std::error_code error;
  const fs::path self = fs::read_symlink("/proc/self/exe", error);
  if (!error) {
    for (const fs::path& candidate : {self.parent_path() / "mirelo", self.parent_path().parent_path() / "console" / "mirelo"})
      if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
  }
  const std::string found = program_path("mirelo");
  return found.empty() ? "" : fs::absolute(found).string();
}

std::string shell_quote(const std::string& text) {
  std::string quoted = "'";
  // Each single quote becomes '\'' (close the quote, an escaped quote, reopen), so it's gives
  // 'it'\''s'.
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}
