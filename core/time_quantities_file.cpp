#include "time_quantities_file.h"

#include "result_lines.h"

time_quantities_reading read_time_quantities(const std::string& name, time_quantities& quantities) {
  quantities = time_quantities{};
  time_quantities_reading reading;
  result_lines lines(name);
  if (!lines.is_open()) {
    reading.fault = time_quantities_fault::missing;
    return reading;
  }
  std::string_view line;
  std::size_t line_number = 0;
  int columns = 0;  // of the first data line
  while (lines.next(line, line_number)) {
    ++reading.data_line;
    double numbers[6];
    const int count = parse_numbers(line, numbers, 6);
    if (count < 0) {
      reading.fault = time_quantities_fault::bad_number;
      return reading;
    }
    if (columns == 0 && (count == 4 || count == 5)) columns = count;
    if (count != columns) {
      reading.fault = time_quantities_fault::bad_columns;
      reading.last_line = !lines.next(line, line_number);
      return reading;
    }
    quantities.has_projection = columns == 5;
    quantities.t.push_back(numbers[0]);
    quantities.norm.push_back(numbers[1]);
    if (columns == 5) quantities.projection.push_back(numbers[2]);
    quantities.overlap.push_back(numbers[columns - 2]);
    quantities.mean_x.push_back(numbers[columns - 1]);
  }
  reading.data_line = 0;
  return reading;
}
