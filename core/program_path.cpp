/*
 * Resolves a program name to a runnable file, either directly for a name with a slash or by trying
 * the entries of PATH in order.
 */
#include "program_path.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

std::string program_path(const std::string& name) {
  if (name.find('/') != std::string::npos) return access(name.c_str(), X_OK) == 0 ? name : "";
  const char* path = std::getenv("PATH");
  const std::string folders = path ? path : "/usr/bin:/bin";
  std::size_t begin = 0;
  for (;;) {
    const std::size_t colon = folders.find(':', begin);
    // An empty entry, between two colons or at the start, stands for the current folder.
    const fs::path folder = colon == begin ? fs::path(".") : fs::path(folders.substr(begin, colon - begin));
    const std::string candidate = (folder / name).string();
    std::error_code error;
    if (access(candidate.c_str(), X_OK) == 0 && fs::is_regular_file(candidate, error)) return candidate;
    if (colon == std::string::npos) return "";
    begin = colon + 1;
  }
}
