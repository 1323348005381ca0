/*
 * Fills record column by column from the file's data lines. Reading stops at the first line with
 * fewer than five numbers and notes that line's number. The rows read before it stay in record.
 * When read_data_lines returns false, the fault is missing.
 */
#include "dipole_record_reader.h"

#include "result_lines.h"

dipole_record_reading read_dipole_record(const std::string& name, dipole_record& record) {
  record = dipole_record{};
  dipole_record_reading reading;
  const bool opened = read_data_lines(name, [&](std::string_view line, std::size_t line_number) {
    double numbers[dipole_record::column_count];
    if (parse_numbers(line, numbers, dipole_record::column_count) != dipole_record::column_count) {
      reading.fault = dipole_record_fault::short_line;
      reading.line = line_number;
      return false;
    }
    for (int c = 0; c < dipole_record::column_count; ++c) record.columns[c].push_back(numbers[c]);
    return true;
  });
  if (!opened) reading.fault = dipole_record_fault::missing;
  return reading;
}
