#include "dipole_record_reader.h"

#include "result_lines.h"

dipole_record_reading read_dipole_record(const std::string& name, dipole_record& record) {
  record = dipole_record{};
  dipole_record_reading reading;
  result_lines lines(name);
  if (!lines.is_open()) {
    reading.fault = dipole_record_fault::missing;
    return reading;
  }
  std::string_view line;
  std::size_t line_number = 0;
  while (lines.next(line, line_number)) {
    double numbers[dipole_record::column_count];
    if (parse_numbers(line, numbers, dipole_record::column_count) != dipole_record::column_count) {
      reading.fault = dipole_record_fault::short_line;
      reading.line = line_number;
      return reading;
    }
    for (int c = 0; c < dipole_record::column_count; ++c) record.columns[c].push_back(numbers[c]);
  }
  return reading;
}
