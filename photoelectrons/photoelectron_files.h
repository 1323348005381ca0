// The results of mirelo-photoelectrons: the table photoelectrons.dat and
// the picture photoelectrons.png (gnuplot).
#pragma once

#include <string>

#include "photoelectron_run.h"
#include "photoelectron_energies.h"

inline const std::string photoelectron_table_name = "photoelectrons.dat";
inline const std::string photoelectron_picture_name = "photoelectrons.png";

// Columns E, dP/dE to the right, to the left and in all, through text_file.
// Result 1 after an error line when the file could not be written whole.
int write_photoelectron_table(const std::string& name, const photoelectron_spectrum& spectrum,
                              const photoelectron_run& run);

// dP/dE on a log scale with the ATI peaks n w - Ip - Up (when Ip is known)
// and 2 Up, 10 Up marked. Result 1 after an error line when the spectrum
// is zero or gnuplot fails; nothing is then left under the name.
int draw_photoelectron_spectrum(const std::string& name, const photoelectron_spectrum& spectrum,
                                const photoelectron_run& run);
