#include "command_options.h"

#include <charconv>
#include <cmath>

std::string_view option_name(std::string_view argument) { return argument.substr(0, argument.find('=')); }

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
  return result.ec == std::errc() && result.ptr == text.data() + text.size() && std::isfinite(value) && value >= 0;
}
