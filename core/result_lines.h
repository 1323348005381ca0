// Reading the data lines of the core's result files: lines that begin with
// '#' are the header, every other line holds blank-separated numbers. Files
// of millions of lines are read a block at a time.
#pragma once

#include <cstddef>
#include <fstream>
#include <string>
#include <string_view>

class result_lines {
 public:
  explicit result_lines(const std::string& name);
  bool is_open() const { return file_.is_open(); }

  // The next data line (without its line break; empty lines are skipped)
  // and its number among all lines of the file, counted from 1. False at
  // the end of the file.
  bool next(std::string_view& line, std::size_t& line_number);

 private:
  bool fill();
  std::ifstream file_;
  std::string text_;
  std::size_t start_ = 0;
  std::size_t line_number_ = 0;
  bool at_end_ = false;
};

// Calls visit(line, line_number) for every data line of the file, in order,
// until it returns false. False when the file cannot be opened.
template <class Visit>
bool read_data_lines(const std::string& name, Visit visit) {
  result_lines lines(name);
  if (!lines.is_open()) return false;
  std::string_view line;
  std::size_t line_number = 0;
  while (lines.next(line, line_number))
    if (!visit(line, line_number)) break;
  return true;
}

// Parses the blank-separated numbers at the start of line into numbers,
// at most capacity of them. Returns how many were read, or -1 when a field
// within them is not a whole number.
int parse_numbers(std::string_view line, double* numbers, int capacity);
