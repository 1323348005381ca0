#include "plot_main.h"

// Passes the arguments after the program name to plot_main and returns its result as the exit
// status.
int main(int argc, char** argv) { return plot_main(std::vector<std::string>(argv + 1, argv + argc)); }
