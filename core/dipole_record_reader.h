// Reading the dipole record of a run ("1d-dipole.dat"): one data line per
// time node with t, <x>, <dV/dx>, F(t) and a(t).
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

struct dipole_record {
  static constexpr int column_count = 5;
  std::array<std::vector<double>, column_count> columns;  // t, <x>, <dV/dx>, F, a
  std::size_t size() const { return columns[0].size(); }
};

enum class dipole_record_fault { none, missing, short_line };

struct dipole_record_reading {
  dipole_record_fault fault = dipole_record_fault::none;
  std::size_t line = 0;  // the file's line (from 1) that lacks a number
};

// Reads every data line into record (emptied first); a line may carry more
// fields than the five, which are ignored.
dipole_record_reading read_dipole_record(const std::string& name, dipole_record& record);
