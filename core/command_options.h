// Command-line options of the form "--name=value" or "--name value", as the
// spectrum programs take them.
#pragma once

#include <functional>
#include <new>
#include <ostream>
#include <string_view>

#include "messages.h"

// The option's name: the argument up to its '=' (the whole argument without one).
std::string_view option_name(std::string_view argument);
// The option's value: after the '=' of argv[i], or else the next argument,
// which i then moves to. False when there is none.
bool option_value(int argc, const char* const* argv, int& i, std::string_view& value);
// A whole finite number >= 0.
bool parse_non_negative(std::string_view text, double& value);

// What an option's reader made of it.
enum class option_use { taken, unknown, bad_value };

// Reads a program's arguments after its name: "-h" and "--help" set help,
// every other one is an option handed to take(name, value). An unknown
// name, a missing value or one that take refuses ends the reading with the
// error line "Blad: nieprawidlowy argument: ARGUMENT (PROGRAM -h)" (for a
// refused value ARGUMENT is "name value") and 1; otherwise 0.
int read_command_options(int argc, const char* const* argv, std::string_view program, bool& help,
                         const std::function<option_use(std::string_view name, std::string_view value)>& take);

// The end of a spectrum program's main: its help page when asked for,
// otherwise its work, a lack of memory ending it with an error line and 1.
template <class Work>
int run_spectrum_program(bool help, void (*print_help)(std::ostream&), Work work) {
  if (help) {
    print_help(message_stream());
    return 0;
  }
  try {
    return work();
  } catch (const std::bad_alloc&) {
    error_line("Blad: brak pamieci na widmo\n\n");
    return 1;
  }
}
