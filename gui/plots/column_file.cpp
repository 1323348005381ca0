/*
 * Reads the values plot_points yields into an array indexed by point number while tracking their
 * maximum and minimum, and opens column files whose absence runs the program's fatal ending.
 */
#include "column_file.h"

#include <QFile>
#include <QString>

#include <fstream>

#include "dialogs.h"
#include "fatal_ending.h"
#include "messages.h"
#include "plot_points.h"

namespace {

// Guards the stores into data: a point past point_count only counts as surplus, and an index
// outside the array is dropped.
class point_store {
 public:
  point_store(std::vector<double>& data, int point_count, column_file_reading& result)
      : data_(data), point_count_(point_count), result_(result) {}

  void put(long long index, double value) {
    if (index > point_count_)
      ++result_.surplus;
    else if (index >= 0 && static_cast<unsigned long long>(index) < data_.size())
      data_[index] = value;
  }

 private:
  std::vector<double>& data_;
  const int point_count_;
  column_file_reading& result_;
};

}  // namespace

column_file_reading read_column_file(std::istream& file, int columns, std::vector<double>& data,
                                     int point_count) {
  column_file_reading result;
  point_store store(data, point_count, result);
  plot_points points(file, columns);
  long long i = 0;
  double x = 0, value = 0;
  while (points.next(i, x, value)) {
    // The first point takes no part in the range once a second one is read.
    if (i <= 2) {
      // Points 1 and 2 each restart the range at their own value; with 5 at point 1 and 3 at point
      // 2, the range after point 2 is 3 to 3, at index 2.
      result.has_values = true;
      result.maximum = result.minimum = value;
      result.maximum_index = i;
    }
    store.put(i, value);
    if (value > result.maximum) {
      result.maximum = value;
      result.maximum_index = i;
    }
    if (value < result.minimum) result.minimum = value;
  }
  return result;
}

bool open_column_file(std::ifstream& file, const QString& name, const QString& text) {
  // encodeName turns the Qt name into the file system's byte form, which std::ifstream expects.
  file.open(QFile::encodeName(name).toStdString());
  if (file) return true;
  show_message(text + QStringLiteral(" (") + name + QStringLiteral(")"));
  sound_alarm();
  try {
    end_after_fatal_error();
  } catch (const run_aborted&) {
  }
  return false;
}
