// The one way pictures are drawn: gnuplot run as a child process on a
// script, its picture written under a temporary name and renamed when whole.
#pragma once

#include <string>
#include <vector>

// Whether a gnuplot program can be found in PATH.
bool gnuplot_available();

// The name a picture is drawn under until gnuplot has finished.
std::string gnuplot_temporary_name(const std::string& picture);

// Runs gnuplot with the arguments (script files, "-c script arg...") and
// input on its standard input. The script writes the picture to
// gnuplot_temporary_name(picture); when gnuplot ends with status 0 and the
// temporary file holds a picture, it is renamed to picture and the result is
// true. Otherwise nothing is left under either name and errors holds what
// gnuplot wrote on its standard error (empty when it could not be started).
bool run_gnuplot(const std::vector<std::string>& arguments, const std::string& input, const std::string& picture,
                 std::string& errors);

// Draws picture from a script given on gnuplot's standard input. On failure
// gnuplot's error text and the error line "failure (picture)" go to the
// error stream and the result is 1; otherwise 0.
int draw_with_gnuplot(const std::string& script, const std::string& picture, const std::string& failure);

// gnuplot's error text as the error messages quote it: every line indented
// by a tab.
std::string indented_gnuplot_errors(const std::string& errors);
