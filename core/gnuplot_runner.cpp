/*
 * Runs gnuplot as a child process on a script. The script goes into one temporary file that
 * becomes the child's standard input, and its standard error goes into another, which is read back
 * as the error text. run_gnuplot accepts the picture only when gnuplot exits with 0 and has left a
 * non-empty file at gnuplot_temporary_name(picture), so the script must write there. That file is
 * then renamed onto the picture, and is removed otherwise, so a failed run leaves any earlier
 * picture untouched.
 */
#include "gnuplot_runner.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "messages.h"
#include "program_path.h"

extern char** environ;

namespace {

// A file in the system's temporary folder, removed with its object.
class scratch_file {
 public:
  scratch_file() {
    const char* folder = std::getenv("TMPDIR");
    name_ = std::string(folder && *folder ? folder : "/tmp") + "/gnuplot-XXXXXX";
    // mkstemp fills in the XXXXXX of name_ in place and returns an open descriptor, or -1, which
    // good() tests.
    descriptor_ = mkstemp(name_.data());
  }
  ~scratch_file() {
    // A file that was never created has nothing to close or unlink.
    if (descriptor_ < 0) return;
    close(descriptor_);
    unlink(name_.c_str());
  }
  scratch_file(const scratch_file&) = delete;
  scratch_file& operator=(const scratch_file&) = delete;

  bool good() const { return descriptor_ >= 0; }
  const std::string& name() const { return name_; }

  bool write(const std::string& text) const {
    for (std::size_t done = 0; done < text.size();) {
      const ssize_t count = ::write(descriptor_, text.data() + done, text.size() - done);
      // Loops over partial writes and retries after a signal; a zero count or an error ends with
      // false.
      if (count < 0 && errno == EINTR) continue;
      if (count <= 0) return false;
      done += static_cast<std::size_t>(count);
    }
    return true;
  }

  std::string text() const {
    std::string result;
    char block[4096];
    for (off_t at = 0;;) {
      // pread reads from offset 0 whatever gnuplot appended through its own descriptor, whatever
      // this descriptor's offset is.
      const ssize_t count = pread(descriptor_, block, sizeof block, at);
      if (count < 0 && errno == EINTR) continue;
      if (count <= 0) return result;
      result.append(block, static_cast<std::size_t>(count));
      at += count;
    }
  }

 private:
  std::string name_;
  int descriptor_ = -1;
};

// Runs gnuplot with standard input from input_file and standard error into
// error_file; its exit status, or -1 when it could not be run or was killed.
int spawn_gnuplot(const std::vector<std::string>& arguments, const scratch_file& input_file,
                  const scratch_file& error_file) {
  std::vector<std::string> command{"gnuplot"};
  command.insert(command.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // argv points into the strings of command, which must outlive posix_spawnp.
  for (std::string& argument : command) argv.push_back(argument.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child opens the input by name, so it reads from the start even though write moved this
  // process's offset to the end.
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, input_file.name().c_str(), O_RDONLY, 0);
  // Without O_CREAT this relies on the error file already existing.
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, error_file.name().c_str(), O_WRONLY | O_APPEND, 0);
  pid_t child = 0;
  const int started = posix_spawnp(&child, "gnuplot", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (started != 0) return -1;
  int status = 0;
  while (waitpid(child, &status, 0) < 0)
    if (errno != EINTR) return -1;
  // A child ended by a signal gives -1, like one that could not be started.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool holds_data(const std::string& name) {
  struct stat info {};
  return stat(name.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0;
}

}  // namespace

bool gnuplot_available() { return !program_path("gnuplot").empty(); }

std::string gnuplot_temporary_name(const std::string& picture) { return picture + ".tmp"; }

bool run_gnuplot(const std::vector<std::string>& arguments, const std::string& input, const std::string& picture,
                 std::string& errors) {
  errors.clear();
  const std::string temporary = gnuplot_temporary_name(picture);
  const scratch_file input_file, error_file;
  if (!input_file.good() || !error_file.good() || !input_file.write(input)) {
    errors = "nie mozna utworzyc pliku tymczasowego\n";
    return false;
  }
  const int status = spawn_gnuplot(arguments, input_file, error_file);
  errors = error_file.text();
  // The rename replaces the picture only after a good run; the error text is kept even then.
  if (status == 0 && holds_data(temporary) && std::rename(temporary.c_str(), picture.c_str()) == 0) return true;
  std::remove(temporary.c_str());
  return false;
}

// Puts a tab before every line and ends the text with a newline; empty input gives an empty
// string.
std::string indented_gnuplot_errors(const std::string& errors) {
  std::string result;
  bool line_start = true;
  for (char c : errors) {
    if (line_start) result += '\t';
    result += c;
    line_start = c == '\n';
  }
  if (!line_start) result += '\n';
  return result;
}

int draw_with_gnuplot(const std::string& script, const std::string& picture, const std::string& failure) {
  std::string errors;
  // Returns 0 on success; otherwise prints gnuplot's error output, then the failure line with the
  // picture name, and returns 1.
  if (run_gnuplot({}, script, picture, errors)) return 0;
  error_stream() << errors;
  error_line_with_file(failure, picture);
  return 1;
}
