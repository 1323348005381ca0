#include "time_quantities_file.h"

#include "result_lines.h"

time_quantities_reading read_time_quantities(const std::string& name, time_quantities& quantities) {
  quantities = time_quantities{};
  time_quantities_reading reading;
  int columns = 0;  // of the first data line
  const bool opened = read_data_lines(name, [&](std::string_view line, std::size_t) {
    if (reading.fault != time_quantities_fault::none) {  // a line follows the faulty one
      reading.last_line = false;
      return false;
    }
    ++reading.data_line;
    double numbers[6];
    const int count = parse_numbers(line, numbers, 6);
    if (columns == 0 && (count == 4 || count == 5)) columns = count;
    if (count < 0 || columns == 0 || count != columns) {
      reading.fault = count < 0 ? time_quantities_fault::bad_number : time_quantities_fault::bad_columns;
      // After a line with too few or too many numbers one more line tells
      // whether it was the last one.
      reading.last_line = count >= 0;
      return reading.last_line;
    }
    quantities.has_projection = columns == 5;
    quantities.t.push_back(numbers[0]);
    quantities.norm.push_back(numbers[1]);
    if (columns == 5) quantities.projection.push_back(numbers[2]);
    quantities.overlap.push_back(numbers[columns - 2]);
    quantities.mean_x.push_back(numbers[columns - 1]);
    return true;
  });
  if (!opened) reading.fault = time_quantities_fault::missing;
  if (reading.fault == time_quantities_fault::none) reading.data_line = 0;
  return reading;
}
