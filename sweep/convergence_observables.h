// What a convergence check compares between the runs of its ladder: the
// final norm, 1 - norm, the final |<0|t>|^2, the final <x> and the largest
// |<x>|; when the run writes them, the final populations and the heights of
// the odd harmonics up to the cutoff.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct observable_set {
  std::vector<std::string> names;
  std::vector<double> values;
  void add(std::string name, double value) {
    names.push_back(std::move(name));
    values.push_back(value);
  }
};

// The highest harmonic order whose peak height is compared, from the laser
// and the initial state of the set in folder: 0 when the set writes no
// dipole record. False with a reason when its files cannot be read.
bool harmonic_cutoff(const std::filesystem::path& folder, double& cutoff, std::string& error);

// Reads the observables of the finished run in folder; false with a reason
// naming the file when a result file is missing, cut short or malformed.
bool read_observables(const std::filesystem::path& folder, double cutoff, observable_set& observables,
                      std::string& error);

// The heights of the odd harmonics 1, 3, ... up to cutoff in a power
// spectrum: the largest power within half an order of each.
std::vector<double> harmonic_heights(const std::vector<double>& order, const std::vector<double>& power,
                                     double cutoff);
