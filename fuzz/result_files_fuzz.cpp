// The readers of a run's result files: the time quantities, the dipole
// record, the plot and FFT snapshots and a snapshot's time.
#include "dipole_record_reader.h"
#include "fuzz_support.h"
#include "snapshot_files.h"
#include "time_quantities_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  prepare_fuzz_process();
  write_input("result.dat", data, size);
  time_quantities quantities;
  const time_quantities_reading reading = read_time_quantities("result.dat", quantities);
  if (reading.fault == time_quantities_fault::none && quantities.has_projection &&
      quantities.projection.size() != quantities.size())
    __builtin_trap();
  dipole_record record;
  (void)read_dipole_record("result.dat", record);
  plot_snapshot plot;
  (void)read_plot_snapshot("result.dat", plot);
  fft_snapshot fft;
  (void)read_fft_snapshot("result.dat", fft);
  (void)snapshot_time_text("result.dat");
  return 0;
}
