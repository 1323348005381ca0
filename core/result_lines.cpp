/*
 * Splits a result file into data lines by reading it in 1 MiB blocks, from which next hands out
 * views; parse_numbers turns a line's fields into doubles.
 */
#include "result_lines.h"

#include <charconv>

namespace {

constexpr std::size_t block_size = 1 << 20;

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

}  // namespace

result_lines::result_lines(const std::string& name) : file_(name, std::ios::binary) {}

bool result_lines::fill() {
  if (at_end_ || !file_.is_open()) return false;
  // Consumed text is dropped before the read, so a line split across blocks keeps its start; views
  // from earlier calls no longer hold after a fill.
  text_.erase(0, start_);
  start_ = 0;
  const std::size_t kept = text_.size();
  text_.resize(kept + block_size);
  file_.read(text_.data() + kept, block_size);
  text_.resize(kept + static_cast<std::size_t>(file_.gcount()));
  at_end_ = !file_;
  return true;
}

bool result_lines::next(std::string_view& line, std::size_t& line_number) {
  for (;;) {
    std::size_t stop = text_.find('\n', start_);
    if (stop == std::string::npos) {
      if (!at_end_) {
        if (!fill()) return false;
        continue;
      }
      if (start_ >= text_.size()) return false;
      // A last line without a line break is returned once; start_ then lies past the end.
      stop = text_.size();  // the last line lacks its line break
    }
    const std::string_view found(text_.data() + start_, stop - start_);
    start_ = stop + 1;
    ++line_number_;
    if (found.empty() || found[0] == '#') continue;
    line = found;
    line_number = line_number_;
    return true;
  }
}

int parse_numbers(std::string_view line, double* numbers, int capacity) {
  const char* p = line.data();
  const char* const end = p + line.size();
  int count = 0;
  while (count < capacity) {
    while (p < end && is_blank(*p)) ++p;
    if (p == end) break;
    const auto result = std::from_chars(p, end, numbers[count]);
    // A field must end at a blank or at the end of the line, so "1.5x" gives -1.
    if (result.ec != std::errc() || (result.ptr < end && !is_blank(*result.ptr))) return -1;
    p = result.ptr;
    ++count;
  }
  return count;
}
