// Command-line options of the form "--name=value" or "--name value", as the
// spectrum programs take them.
#pragma once

#include <string_view>

// The option's name: the argument up to its '=' (the whole argument without one).
std::string_view option_name(std::string_view argument);
// The option's value: after the '=' of argv[i], or else the next argument,
// which i then moves to. False when there is none.
bool option_value(int argc, const char* const* argv, int& i, std::string_view& value);
// A whole finite number >= 0.
bool parse_non_negative(std::string_view text, double& value);
