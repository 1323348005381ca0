/*
 * Splits each command-line argument into a name and a value and hands the pair to the caller's
 * reader, with "-h" and "--help" only setting a flag. The value comes after an '=' or, without
 * one, from the following argument. The first argument without a value, with an unknown name or
 * with a refused value ends the loop with an error line and 1.
 */
#include "command_options.h"

#include <charconv>
#include <cmath>
#include <string>

std::string_view option_name(std::string_view argument) { return argument.substr(0, argument.find('=')); }

// When the value comes from the next argument, i is moved past it so the caller's loop does not
// read it again. Example: "--n=5" gives "5" with i unchanged, and "--n 5" gives "5" with i + 1. A
// last argument without '=' has no value and gives false.
bool option_value(int argc, const char* const* argv, int& i, std::string_view& value) {
  const std::string_view argument = argv[i];
  const std::size_t equals = argument.find('=');
  if (equals != std::string_view::npos) {
    value = argument.substr(equals + 1);
    return true;
  }
  if (i + 1 >= argc) return false;
  value = argv[++i];
  return true;
}

bool parse_non_negative(std::string_view text, double& value) {
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars must use the whole text, so "3x" and an empty text fail. The isfinite test refuses
  // "inf" and "nan", and the sign test refuses negatives.
  return result.ec == std::errc() && result.ptr == text.data() + text.size() && std::isfinite(value) && value >= 0;
}

namespace {

int bad_argument(std::string_view program, std::string_view argument) {
  error_line("Blad: nieprawidlowy argument: " + std::string(argument) + " (" + std::string(program) + " -h)\n\n");
  return 1;
}

}  // namespace

int read_command_options(int argc, const char* const* argv, std::string_view program, bool& help,
                         const std::function<option_use(std::string_view name, std::string_view value)>& take) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "-h" || argument == "--help") {
      help = true;
      continue;
    }
    const std::string_view name = option_name(argument);
    std::string_view value;
    if (!option_value(argc, argv, i, value)) return bad_argument(program, argument);
    switch (take(name, value)) {
      case option_use::taken: break;
      case option_use::unknown: return bad_argument(program, argument);
      // The refused value is shown as "name value" even when it was written with '='.
      case option_use::bad_value: return bad_argument(program, std::string(name) + " " + std::string(value));
    }
  }
  return 0;
}
