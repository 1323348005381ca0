// mirelo-photoelectrons: the photoelectron spectrum of a run from its
// surface record. Returns the exit status (0 done, 1 after an error line).
#pragma once

int photoelectrons_main(int argc, const char* const* argv);
