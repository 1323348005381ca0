/*
 * Holds the text of one parameter file together with the spans of its blank-separated tokens, so a
 * single token can be read or replaced while every other character stays as it was. The spans are
 * offsets into the text and are rebuilt by split after each edit. format_token turns a value into
 * the text of a token of a given kind.
 */
#include "parameter_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

// The characters the stream extraction skips between tokens.
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

parameter_text::parameter_text(std::string text) : text_(std::move(text)) { split(); }

void parameter_text::split() {
  spans_.clear();
  std::size_t at = 0;
  while (at < text_.size()) {
    while (at < text_.size() && is_blank(text_[at])) ++at;
    if (at == text_.size()) break;
    const std::size_t begin = at;
    while (at < text_.size() && !is_blank(text_[at])) ++at;
    spans_.push_back({begin, at - begin});
  }
}

std::string_view parameter_text::token(int index) const {
  const span& s = spans_.at(static_cast<std::size_t>(index));
  return std::string_view(text_).substr(s.begin, s.length);
}

void parameter_text::replace_token(int index, std::string_view replacement) {
  // One past the last token appends a new token after a single space.
  if (index == token_count() && !spans_.empty()) {
    const span& last = spans_.back();
    text_.insert(last.begin + last.length, " " + std::string(replacement));
    split();
    return;
  }
  // An index out of range makes at throw std::out_of_range.
  const span& s = spans_.at(static_cast<std::size_t>(index));
  text_.replace(s.begin, s.length, replacement);
  // Any replacement shifts the offsets of later tokens, so all spans are rebuilt.
  split();
}

bool format_token(double value, token_kind kind, std::string& text) {
  char buffer[64];
  if (kind == token_kind::real) {
    // to_chars writes the shortest text that reads back as the same double.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    text.assign(buffer, result.ptr);
    return true;
  }
  // NaN fails the equality test and infinities fail the range test, so 3.0 gives "3" while 2.5 or
  // 3e10 return false.
  if (!(value == std::floor(value)) || value < INT32_MIN || value > INT32_MAX) return false;
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<std::int64_t>(value));
  text.assign(buffer, result.ptr);
  return true;
}
