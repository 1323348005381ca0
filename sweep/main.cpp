#include "sweep.h"

// Passes the command line to sweep_main and returns its code.
int main(int argc, char** argv) { return sweep_main(argc, argv); }
