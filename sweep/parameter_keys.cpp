#include "parameter_keys.h"

#include <array>
#include <vector>

namespace {

const std::vector<parameter_row>& tokens_of(parameter_set_file file) { return parameter_rows(file); }

token_kind kind_of(parameter_type type) {
  switch (type) {
    case parameter_type::integer: return token_kind::integer;
    case parameter_type::count: return token_kind::count;
    default: return token_kind::real;
  }
}

constexpr std::array<parameter_set_file, parameter_set_file_count> all_files = {
    parameter_set_file::grid, parameter_set_file::equation, parameter_set_file::wavefunction};

// Positions of name in file, or -1.
int token_of(parameter_set_file file, std::string_view name) {
  return parameter_position(file, std::string(name));
}

}  // namespace

const char* set_file_name(parameter_set_file file) { return parameter_file_name(file); }

const char* set_file_prefix(parameter_set_file file) { return parameter_file_prefix(file); }

bool find_parameter_key(std::string_view name, parameter_key& key, std::string& error) {
  std::string_view bare = name;
  std::vector<parameter_set_file> files(all_files.begin(), all_files.end());
  if (const std::size_t colon = name.find(':'); colon != std::string_view::npos) {
    files.clear();
    for (parameter_set_file file : all_files)
      if (name.substr(0, colon) == set_file_prefix(file)) files.push_back(file);
    bare = name.substr(colon + 1);
    if (files.empty()) {
      error = "nieznany plik w kluczu " + std::string(name) + " (grid, eq albo psi)";
      return false;
    }
  }
  if (bare == "Uo" && (files.size() > 1 || files.front() == parameter_set_file::wavefunction)) {
    files = {parameter_set_file::wavefunction};
    bare = "k";
  }
  std::vector<std::pair<parameter_set_file, int>> found;
  for (parameter_set_file file : files)
    if (const int token = token_of(file, bare); token >= 0) found.emplace_back(file, token);
  if (found.empty()) {
    error = "nieznany klucz " + std::string(name);
    return false;
  }
  if (found.size() > 1) {
    error = "klucz " + std::string(name) + " wystepuje w kilku plikach, napisz";
    for (std::size_t i = 0; i < found.size(); ++i)
      error += (i ? " albo " : " ") + std::string(set_file_prefix(found[i].first)) + ":" + std::string(bare);
    return false;
  }
  const parameter_row& entry = tokens_of(found[0].first)[found[0].second];
  if (entry.type == parameter_type::text) {
    error = "klucz " + std::string(name) + " to nazwa pliku, nie liczba";
    return false;
  }
  key = parameter_key{std::string(name), found[0].first, found[0].second, kind_of(entry.type)};
  return true;
}
