/*
 * Entry point; passes the arguments to photoelectrons_main and returns its status.
 */
#include "photoelectrons_main.h"

int main(int argc, char** argv) { return photoelectrons_main(argc, argv); }
