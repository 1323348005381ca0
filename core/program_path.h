// Finding the external programs the tools start (gnuplot, mirelo, GNU
// parallel, the batch system's commands).
#pragma once

#include <string>

// The program's path: name itself when it holds a slash and can be run,
// else the first runnable regular file of that name in the folders of PATH
// (an empty entry is the current folder). Empty when there is none.
std::string program_path(const std::string& name);
