/*
 * Keeps a parameter sweep as two tab-separated text files in an output folder and reads them back.
 * write_sweep_table puts the key names, run folders and their values in runs.tsv, and each key's
 * scale ("lin" or "log") in axes.tsv. read_sweep_table rebuilds the table from runs.tsv and
 * rejects malformed rows. It then marks keys as logarithmic from axes.tsv. Every write goes
 * through write_text_file, which throws when closing reports failure.
 */
#include "sweep_table.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "text_file.h"

namespace fs = std::filesystem;

namespace {

// Splits at every tab and does no trimming, so "a\t\tb" gives three fields with an empty middle
// one, and a line with no tab gives one field. On the last field the length tab - begin wraps
// around from npos, so substr takes the rest of the line.
std::vector<std::string> split_tabs(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t begin = 0;
  for (;;) {
    const std::size_t tab = line.find('\t', begin);
    fields.push_back(line.substr(begin, tab - begin));
    if (tab == std::string::npos) return fields;
    begin = tab + 1;
  }
}

}  // namespace

void write_text_file(const fs::path& path, const std::string& text) {
  text_file file(path.string());
  file << text;
  // Only the result of close() is checked, and a false result becomes a std::runtime_error that
  // names the path.
  if (!file.close()) throw std::runtime_error("nie mozna zapisac pliku " + path.string());
}

void write_sweep_table(const fs::path& out, const sweep_table& table) {
  std::string runs = "run";
  std::string axes;
  for (std::size_t k = 0; k < table.keys.size(); ++k) {
    runs += "\t" + table.keys[k];
    axes += table.keys[k] + (table.logarithmic[k] ? "\tlog\n" : "\tlin\n");
  }
  runs += "\n";
  for (std::size_t r = 0; r < table.folders.size(); ++r) {
    runs += table.folders[r];
    for (const std::string& value : table.values[r]) runs += "\t" + value;
    runs += "\n";
  }
  // Each call throws on failure, and axes.tsv goes first, so a failure there leaves runs.tsv
  // unwritten.
  write_text_file(out / "axes.tsv", axes);
  write_text_file(out / "runs.tsv", runs);
}

bool read_sweep_table(const fs::path& out, sweep_table& table, std::string& error) {
  // The table is reset first, so after a false return it holds only the rows read before the bad
  // one.
  table = sweep_table{};
  std::ifstream runs(out / "runs.tsv");
  std::string line;
  // rfind with position 0 is a prefix test: the header must begin with "run", and the fields after
  // it are the keys.
  if (!runs || !std::getline(runs, line) || line.rfind("run", 0) != 0) {
    error = "brak pliku " + (out / "runs.tsv").string() + " (czy to katalog utworzony przez mirelo-sweep make?)";
    return false;
  }
  const std::vector<std::string> header = split_tabs(line);
  table.keys.assign(header.begin() + 1, header.end());
  table.logarithmic.assign(table.keys.size(), false);
  while (std::getline(runs, line)) {
    if (line.empty()) continue;
    std::vector<std::string> fields = split_tabs(line);
    // A row needs exactly as many fields as the header, for example 3 for "run\tw\tEo", and a
    // non-empty folder name with no '/'.
    if (fields.size() != header.size() || fields[0].empty() || fields[0].find('/') != std::string::npos) {
      error = "uszkodzony wiersz w " + (out / "runs.tsv").string() + ": " + line;
      return false;
    }
    table.folders.push_back(fields[0]);
    table.values.emplace_back(fields.begin() + 1, fields.end());
  }
  // A missing axes.tsv is not an error: the stream just yields no lines and every key stays
  // linear. Only two-field lines that name a key count. A second field other than "log" makes that
  // key linear, and a later line for the same key wins.
  std::ifstream axes(out / "axes.tsv");
  while (std::getline(axes, line)) {
    const std::vector<std::string> fields = split_tabs(line);
    for (std::size_t k = 0; k < table.keys.size(); ++k)
      if (fields.size() == 2 && fields[0] == table.keys[k]) table.logarithmic[k] = fields[1] == "log";
  }
  return true;
}
