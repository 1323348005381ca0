// The shipped photoelectron example: its ATI peaks lie at n w - Ip - Up.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "core_capture.h"
#include "grid_parameters.h"
#include "photoelectron_fixture.h"
#include "wavefunction.h"

namespace {

TEST(PhotoelectronExample, AtiPeaksOnePhotonApartUpTo2Up) {
  core_capture capture;
  const std::filesystem::path example = std::filesystem::path(DEFAULT_EXAMPLES_DIR) / "photoelectrons";
  for (const char* name : {"1d-grid.par", "1d-eq.par", "1d-psi.par"}) std::filesystem::copy_file(example / name, name);
  {
    grid_parameters grid("1d-grid.par", 2);
    wavefunction wave(grid, "1d-psi.par", 2);
    ASSERT_EQ(wave.status, 0) << capture.errors();
    for (int j = 1; j <= grid.tdim; ++j) ASSERT_EQ(wave.step_forward(), 0);
    wave.close_records();
  }
  std::vector<double> energy;
  for (int m = 1; m <= 400; ++m) energy.push_back(0.0015 * m);
  const side_spectra spectra = surface_spectrum(energy, 150);
  std::vector<double> total(energy.size());
  for (std::size_t m = 0; m < energy.size(); ++m) total[m] = spectra.right[m] + spectra.left[m];

  const double w = 0.057, Eo = 0.0534, Ip = 0.5, Up = Eo * Eo / (4 * w * w);
  int peaks = 0;
  // Peaks: the highest point within a third of a photon on either side.
  const std::size_t reach = 13;
  for (std::size_t m = reach; m + reach < energy.size(); ++m) {
    if (energy[m] < 0.1 || energy[m] > 2 * Up + 0.15) continue;
    bool highest = true;
    for (std::size_t i = m - reach; i <= m + reach; ++i) highest = highest && total[i] <= total[m];
    if (!highest) continue;
    ++peaks;
    // The nearest n w - Ip - Up, within a third of a photon (the pulse's
    // four cycles make each peak about half a photon wide).
    const double n = std::round((energy[m] + Ip + Up) / w);
    EXPECT_LT(std::fabs(energy[m] - (n * w - Ip - Up)), 0.35 * w) << "peak at " << energy[m];
  }
  EXPECT_GE(peaks, 6);
}

}  // namespace
