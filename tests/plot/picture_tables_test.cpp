#include "picture_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "wave_fixture.h"

namespace {

// Rows of a table as numbers, blocks split at blank lines.
std::vector<std::vector<std::vector<double>>> table_blocks(const std::string& table) {
  std::vector<std::vector<std::vector<double>>> blocks(1);
  std::istringstream lines(table);
  for (std::string line; std::getline(lines, line);) {
    if (line.empty()) {
      blocks.emplace_back();
      continue;
    }
    std::istringstream fields(line);
    std::vector<double> row;
    for (double value; fields >> value;) row.push_back(value);
    blocks.back().push_back(row);
  }
  return blocks;
}

// A Gaussian packet moving with k0 = 2 on 64 points, every snapshot kept.
struct PictureTables : wave_run {
  void SetUp() override {
    psi_values.k = 2;
    psi_values.a = 0.5;
    psi_values.co_ile_krokow_zapis_wykresu = 1;
    psi_values.co_ile_krokow_zapis_fft = 1;
    grid_values.tdim = 2;
    wavefunction& wave = start();
    for (int j = 0; j < 2; ++j) ASSERT_EQ(wave.step_forward(), 0);
    wave.close_records();
  }
};

// |psi(k)|^2 integrates to the norm (Parseval) and peaks at the packet's
// wave number; every point counts, the first one too.
TEST_F(PictureTables, MomentumDensityIntegratesToTheNormAndPeaksAtK0) {
  std::string table;
  ASSERT_TRUE(momentum_table("fft00002.dat", table));
  const auto rows = table_blocks(table)[0];
  ASSERT_EQ(rows.size(), 64u);
  const double dk = rows[1][0] - rows[0][0];
  double integral = 0;
  for (const auto& row : rows) integral += row[1] * dk;
  EXPECT_NEAR(integral, 1, 1e-4);
  const auto peak = std::max_element(rows.begin(), rows.end(), [](auto& a, auto& b) { return a[1] < b[1]; });
  EXPECT_NEAR((*peak)[0], 2, dk);
  EXPECT_GT(rows[0][1], 0);

  core_capture::write_file("short.dat", "#x\n0.5 0.25\n");
  EXPECT_FALSE(momentum_table("short.dat", table));
}

// One block per plot file with its time; |psi(x)|^2 integrates to the norm;
// binned rows keep each bin's largest value, so the peak survives.
TEST_F(PictureTables, CarpetBlocksIntegrateToTheNormAndKeepThePeak) {
  const std::vector<std::filesystem::path> files{"plt00000.dat", "plt00002.dat"};
  const auto full = table_blocks(carpet_table(files, {"0", "0.02"}));
  ASSERT_EQ(full.size(), 2u);
  ASSERT_EQ(full[0].size(), 64u);
  const double dx = full[0][1][0] - full[0][0][0];
  for (const auto& block : full) {
    double integral = 0;
    for (const auto& row : block) integral += row[2] * dx;
    EXPECT_NEAR(integral, 1, 1e-4);
  }
  EXPECT_EQ(full[1][5][1], 0.02);

  const auto binned = table_blocks(carpet_table(files, {"0", "0.02"}, 8));
  ASSERT_EQ(binned[0].size(), 8u);
  auto largest = [](const auto& block) {
    double top = 0;
    for (const auto& row : block) top = std::max(top, row[2]);
    return top;
  };
  EXPECT_DOUBLE_EQ(largest(binned[0]), largest(full[0]));
  EXPECT_EQ(binned[0][1][0], full[0][8][0]);
}

}  // namespace
