// mirelo-sweep make BASE OUT KEY=VALUES... [--zip] [--force]
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "sweep_plan.h"

// Plans the runs, checks every set with the core and only then writes OUT.
// Returns the exit code; errors have been reported on the error stream.
int make_command(const std::vector<std::string>& arguments);

// True when inner is outer or lies inside it (removing outer would take it).
bool folder_contains(const std::filesystem::path& outer, const std::filesystem::path& inner);

// The three parameter files of the set in folder; false with a reason.
bool read_parameter_set(const std::filesystem::path& folder, parameter_set& set, std::string& error);

// Every planned set goes through the core's check; all rejections are
// reported on the error stream, naming the run folder under out.
bool check_planned_runs(const std::filesystem::path& base, const std::filesystem::path& out, const sweep_plan& plan);

// Writes the run folders with their companion files and runs.tsv, axes.tsv.
// Throws std::runtime_error naming a file that cannot be written.
void write_planned_runs(const std::filesystem::path& base, const std::filesystem::path& out, const sweep_plan& plan);
