#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "core_capture.h"
#include "dipole_record_reader.h"
#include "result_lines.h"
#include "snapshot_files.h"
#include "time_quantities_file.h"
#include "wave_fixture.h"

namespace {

// Lines cut by the reader's blocks join again, and a last line without its
// line break still counts.
TEST(ResultLines, LinesAcrossBlocksAndAtTheEnd) {
  core_capture capture;  // a scratch folder
  {
    std::ofstream out("long.dat");
    out << "# header\n\n";
    for (int j = 0; j < 150000; ++j) out << j << "  " << 0.5 * j << "\n";
    out << "150000  75000";
  }
  result_lines lines("long.dat");
  ASSERT_TRUE(lines.is_open());
  std::string_view line;
  std::size_t number = 0;
  int expected = 0;
  while (lines.next(line, number)) {
    double values[3];
    ASSERT_EQ(parse_numbers(line, values, 3), 2) << line;
    ASSERT_EQ(values[0], expected);
    ASSERT_EQ(values[1], 0.5 * expected);
    ASSERT_EQ(number, static_cast<std::size_t>(expected + 3));
    ++expected;
  }
  EXPECT_EQ(expected, 150001);
}

TEST(ResultLines, NumbersStopAtCapacityAndRefuseJunk) {
  double values[2];
  EXPECT_EQ(parse_numbers("1  2  3", values, 2), 2);
  EXPECT_EQ(parse_numbers(" 1e-3\t-4 \r", values, 2), 2);
  EXPECT_EQ(values[1], -4);
  EXPECT_EQ(parse_numbers("1.5x 2", values, 2), -1);
  EXPECT_EQ(parse_numbers("   ", values, 2), 0);
}

struct ResultReaders : wave_run {
  void run(int steps) {
    grid_values.tdim = steps;
    wavefunction& wave = start();
    for (int j = 0; j < steps; ++j) ASSERT_EQ(wave.step_forward(), 0);
    wave.close_records();
    wave_run::wave.reset();
  }
};

// The quantities a run writes read back as the run's own: one line per time
// node, the norm of a unitary step staying 1, the projection column only
// when it was switched on.
TEST_F(ResultReaders, TimeQuantitiesOfARun) {
  psi_values.x0 = 1.5;
  run(6);
  time_quantities quantities;
  ASSERT_EQ(read_time_quantities("1d-timed.dat", quantities).fault, time_quantities_fault::none);
  ASSERT_EQ(quantities.size(), 7u);
  EXPECT_FALSE(quantities.has_projection);
  EXPECT_TRUE(quantities.projection.empty());
  for (std::size_t j = 0; j < quantities.size(); ++j) {
    EXPECT_NEAR(quantities.t[j], 0.01 * static_cast<double>(j), 1e-12);
    EXPECT_NEAR(quantities.norm[j], 1, 1e-5);
    EXPECT_NEAR(quantities.mean_x[j], 1.5, 1e-2);
  }
  EXPECT_NEAR(quantities.overlap[0], 1, 1e-5);

  // The initial state projected on itself, read from a wavefunction file.
  start().save_wavefunction("self.dat");
  wave_run::wave.reset();
  psi_values.rzutuj_na_plik = 1;
  psi_values.rzutuj_nazwa_pliku = "self.dat";
  run(2);
  ASSERT_EQ(read_time_quantities("1d-timed.dat", quantities).fault, time_quantities_fault::none);
  EXPECT_TRUE(quantities.has_projection);
  ASSERT_EQ(quantities.projection.size(), 3u);
  EXPECT_NEAR(quantities.projection[0], quantities.overlap[0], 1e-6);
}

// The first plot snapshot of a run reads back as the grid's nodes and
// |psi|^2 dx, whose sum is dx for the plainly normalised state.
TEST_F(ResultReaders, PlotSnapshotOfARun) {
  run(1);
  plot_snapshot plot;
  ASSERT_TRUE(read_plot_snapshot("plt00000.dat", plot));
  ASSERT_EQ(plot.x.size(), static_cast<std::size_t>(grid_values.xdim));
  ASSERT_EQ(plot.value.size(), plot.x.size());
  const double dx = (grid_values.xmax - grid_values.xmin) / (grid_values.xdim - 1);
  double sum = 0;
  for (std::size_t i = 0; i < plot.x.size(); ++i) {
    EXPECT_NEAR(plot.x[i], grid_values.xmin + static_cast<double>(i) * dx, 1e-4) << i;  // x has six digits
    sum += plot.value[i];
  }
  EXPECT_NEAR(sum, dx, 1e-6 * dx);
  EXPECT_FALSE(read_plot_snapshot("plt99999.dat", plot));
}

TEST_F(ResultReaders, TimeQuantitiesFaults) {
  time_quantities quantities;
  EXPECT_EQ(read_time_quantities("none.dat", quantities).fault, time_quantities_fault::missing);

  core_capture::write_file("t.dat", "#t\n0  1  1  0\n0.1  1  x  0\n0.2  1  1  0\n");
  time_quantities_reading reading = read_time_quantities("t.dat", quantities);
  EXPECT_EQ(reading.fault, time_quantities_fault::bad_number);
  EXPECT_EQ(reading.data_line, 2u);
  EXPECT_EQ(quantities.size(), 1u);

  core_capture::write_file("t.dat", "0  1  1  0\n0.1  1  1  0\n0.2  1\n");  // a run cut short
  reading = read_time_quantities("t.dat", quantities);
  EXPECT_EQ(reading.fault, time_quantities_fault::bad_columns);
  EXPECT_EQ(reading.data_line, 3u);
  EXPECT_TRUE(reading.last_line);

  // A line of blanks alone is not a line of numbers.
  core_capture::write_file("t.dat", " \t\r\n");
  reading = read_time_quantities("t.dat", quantities);
  EXPECT_EQ(reading.fault, time_quantities_fault::bad_columns);
  EXPECT_EQ(quantities.size(), 0u);

  core_capture::write_file("t.dat", "0  1  1  0\n0.1  1  0.5  1  0\n0.2  1  1  0\n");
  reading = read_time_quantities("t.dat", quantities);
  EXPECT_EQ(reading.fault, time_quantities_fault::bad_columns);
  EXPECT_EQ(reading.data_line, 2u);
  EXPECT_FALSE(reading.last_line);
}

// The dipole record of a field-free packet at rest: <x> stays where the
// packet started, the field column is 0.
TEST_F(ResultReaders, DipoleRecordOfARun) {
  equation_values.d_save = 1;
  psi_values.x0 = -2;
  run(5);
  dipole_record record;
  ASSERT_EQ(read_dipole_record("1d-dipole.dat", record).fault, dipole_record_fault::none);
  ASSERT_EQ(record.size(), 6u);
  for (std::size_t j = 0; j < record.size(); ++j) {
    EXPECT_NEAR(record.columns[0][j], 0.01 * static_cast<double>(j), 1e-12);
    EXPECT_NEAR(record.columns[1][j], -2, 1e-2);
    EXPECT_EQ(record.columns[3][j], 0);
  }

  core_capture::write_file("d.dat", "# header\n0 1 2 3 4\n\n0.1 1 2 3\n");
  const dipole_record_reading reading = read_dipole_record("d.dat", record);
  EXPECT_EQ(reading.fault, dipole_record_fault::short_line);
  EXPECT_EQ(reading.line, 4u);
  EXPECT_EQ(read_dipole_record("none.dat", record).fault, dipole_record_fault::missing);
}

}  // namespace
