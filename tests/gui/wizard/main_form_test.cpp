// The wizard window: its size and place, the named controls with their
// captions, ranges and start states, page navigation and closing.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

#include "core_capture.h"
#include "dialog_recorder.h"
#include "func_graph.h"
#include "main_form.h"
#include "messages.h"
#include "run_test_support.h"

namespace {

// Member order matters: scratch and boxes are constructed before form and destroyed after it, so
// the window lives entirely inside the scratch directory with dialogs recorded.
class MainFormTest : public testing::Test {
 protected:
  template <typename Widget>
  Widget* control(const char* name) {
    // Looked up by object name. A miss is reported with EXPECT and returns nullptr, so callers
    // that dereference the result check it with ASSERT_NE first.
    auto* found = form.findChild<Widget*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  void press_next(int times = 1) {
    for (int i = 0; i < times; ++i) form.Button2->click();
  }

  // The last page starts a run, which writes into the current directory.
  core_capture scratch;
  dialog_recorder boxes;
  TMainForm form;
  bool run_ended() {
    // A run is over when the form has cleared RunThread.
    return wait_until([&] { return form.RunThread == nullptr; });
  }
};

TEST_F(MainFormTest, WindowSizePlaceAndCaption) {
  EXPECT_EQ(form.size(), QSize(553, 361));
  // Equal minimum and maximum sizes fix the window at 553×361.
  EXPECT_EQ(form.minimumSize(), form.maximumSize());
  EXPECT_EQ(form.pos(), QPoint(10, 10));
  // The title is the version text, two spaces, then the current page's caption.
  EXPECT_EQ(form.windowTitle(), form.VersionText() + ":  Powitanie");
  EXPECT_FALSE(form.VersionText().isEmpty());
  EXPECT_TRUE(form.VersionLabel->font().bold());
  EXPECT_TRUE(form.MultiThread);
  EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(MainFormTest, SharedButtonsAndPages) {
  EXPECT_EQ(control<QPushButton>("Button1")->text(), "Anuluj");
  EXPECT_EQ(control<QPushButton>("Button2")->text(), "Dalej >");
  EXPECT_EQ(control<QPushButton>("Button3")->text(), "< Wstecz");
  EXPECT_EQ(control<QPushButton>("Button10")->text(), "Przerwij");
  EXPECT_EQ(control<QPushButton>("Button4")->text(), "Zapisz");
  EXPECT_EQ(control<QPushButton>("Button5")->text(), "Quick Start");
  EXPECT_EQ(control<QCheckBox>("CheckBox2")->text(), "Wykres funkcji falowej");
  EXPECT_EQ(control<QCheckBox>("CheckBox3")->text(), "Wykres wielkości zal. od czasu");
  EXPECT_TRUE(form.Button2->isEnabled());
  EXPECT_FALSE(form.Button3->isEnabled());
  EXPECT_TRUE(form.Button10->isHidden());
  EXPECT_TRUE(form.Button4->isHidden());
  EXPECT_TRUE(form.Button5->isHidden());
  // Button10 shares Button2's parent and geometry, so it takes Button2's place while it is shown
  // during a run.
  EXPECT_EQ(form.Button10->geometry(), form.Button2->geometry());
  EXPECT_EQ(form.Button10->parentWidget(), form.Button2->parentWidget());
  EXPECT_TRUE(form.CheckBox2->isChecked());
  EXPECT_TRUE(form.CheckBox3->isChecked());

  ASSERT_EQ(control<QStackedWidget>("Notebook1")->count(), 10);
  // Indexed by page: captions[9] belongs to the last page, which holds the run.
  const char* captions[] = {"Powitanie", "Pobieranie parametrów symulacji", "Wybór potencjału",
                            "Wybór pakietu falowego", "Wybór impulsu lasera", "Wybór modulacji impulsu lasera",
                            "Wybór parametrów sieci", "Parametry potencjału absorbującego", "Podsumowanie",
                            "Obliczenia"};
  for (int page = 0; page < 10; ++page) {
    EXPECT_EQ(form.Notebook1->widget(page)->windowTitle(), QString::fromUtf8(captions[page]));
  }
  EXPECT_EQ(form.Notebook1->currentIndex(), 0);
}

TEST_F(MainFormTest, SlidersHaveTheirRangesTicksAndPositions) {
  struct expected {
    const char* name;
    int minimum, maximum, tick, position;
  };
  // Each entry lists name, minimum, maximum, tick interval and starting position.
  const expected bars[] = {
      {"TrackBar7", 0, 100, 10, 0},     {"TrackBar8", 0, 100, 10, 0},     {"TrackBar1", -1000, 1000, 100, 0},
      {"TrackBar3", 0, 100, 10, 5},     {"TrackBar2", -100, 100, 10, 0},  {"TrackBar4", 0, 1000, 100, 0},
      {"TrackBar5", 0, 1000, 100, 50},  {"TrackBar6", -314, 314, 63, 157}, {"TrackBar9", 0, 1000, 100, 0},
      {"TrackBar10", 0, 1000, 100, 0},  {"TrackBar11", 0, 1000, 100, 0},  {"TrackBar12", 0, 100, 10, 100},
  };
  for (const expected& bar : bars) {
    auto* slider = control<QSlider>(bar.name);
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->minimum(), bar.minimum) << bar.name;
    EXPECT_EQ(slider->maximum(), bar.maximum) << bar.name;
    EXPECT_EQ(slider->tickInterval(), bar.tick) << bar.name;
    EXPECT_EQ(slider->value(), bar.position) << bar.name;
  }
}

TEST_F(MainFormTest, BoxesAndChoicesStartAsDesigned) {
  struct box {
    const char* name;
    const char* text;
  };
  // Edit12 starts empty. The last three boxes start with the default parameter file names.
  const box boxes_at_start[] = {{"Edit1", "1024"}, {"Edit2", "-100"}, {"Edit3", "100"}, {"Edit6", "1000"},
                                {"Edit7", "0"},    {"Edit8", "0.1"},  {"Edit4", "5"},   {"Edit5", "0"},
                                {"Edit13", "5"},   {"Edit12", ""},    {"Edit10", "1d-eq.par"},
                                {"Edit11", "1d-psi.par"}, {"Edit9", "1d-grid.par"}};
  for (const box& b : boxes_at_start) {
    auto* edit = control<QLineEdit>(b.name);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), QString::fromUtf8(b.text)) << b.name;
  }

  struct choice {
    const char* name;
    const char* caption;
    bool checked;
  };
  const choice choices[] = {
      {"RadioButton1", "Z plików", false},
      {"RadioButton3", "Z plików domyślnych (powtórzenie ostatnich obliczeń)", false},
      {"RadioButton2", "Definiuj własnoręcznie", true},
      {"RadioButton4", "po pokazaniu na wykresie", true},
      {"RadioButton5", "pytaj po zakończeniu", false},
      {"RadioButton6", "Potencjał absorbujący na brzegach sieci jest włączony", false},
      {"RadioButton7", "Brzeg sieci jest nieskończoną barierą potencjału", true},
  };
  for (const choice& c : choices) {
    auto* radio = control<QRadioButton>(c.name);
    ASSERT_NE(radio, nullptr);
    EXPECT_EQ(radio->text(), QString::fromUtf8(c.caption)) << c.name;
    EXPECT_EQ(radio->isChecked(), c.checked) << c.name;
  }
  EXPECT_EQ(control<QCheckBox>("CheckBox1")->text(), "Zapisz do plików");
  EXPECT_FALSE(form.CheckBox1->isChecked());
  EXPECT_TRUE(form.Panel2->isHidden());
  for (const char* name : {"Button6", "Button7", "Button8", "Button11"})
    EXPECT_EQ(control<QPushButton>(name)->text(), "Przeglądaj ...");

  for (const char* name : {"SpeedButton1", "SpeedButton2", "SpeedButton3", "SpeedButton4", "SpeedButton5"}) {
    auto* button = control<QToolButton>(name);
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->icon().isNull()) << name;
    // Of the five tool buttons, only SpeedButton5 starts checked, and every one has an icon.
    EXPECT_EQ(button->isChecked(), QLatin1String(name) == QLatin1String("SpeedButton5")) << name;
  }
  ASSERT_EQ(control<QListWidget>("ListBox1")->count(), 4);
  EXPECT_EQ(form.ListBox1->item(0)->text(), "Czytaj z pliku...");
  EXPECT_EQ(form.ListBox1->item(3)->text(), "Metoda strzałów dla gładkiego potencjału");
  EXPECT_EQ(form.ListBox1->currentRow(), 1);

  EXPECT_TRUE(control<QPlainTextEdit>("Memo1")->isReadOnly());
  EXPECT_TRUE(control<QPlainTextEdit>("Memo2")->isReadOnly());
  auto* progress = control<QProgressBar>("ProgressBar1");
  EXPECT_EQ(progress->minimum(), 0);
  EXPECT_EQ(progress->maximum(), 100);
  // Only existence is checked for these, not their content.
  for (const char* name : {"Panel3", "Panel4", "Panel5", "Panel6", "Label1", "Label2", "Label3", "Label24", "Label25",
                           "Label30", "Label35", "Label36", "Label37", "Label38", "Label40", "Label41", "Label42",
                           "Label48", "Label51", "Label54", "Label60", "Label61", "Label64"})
    EXPECT_NE(form.findChild<QWidget*>(QLatin1String(name)), nullptr) << name;
}

TEST_F(MainFormTest, PulsePreviewSettingsAndPlace) {
  auto* graph = control<TFuncGraph>("PulseGraph");
  ASSERT_NE(graph, nullptr);
  EXPECT_EQ(graph->RangeMinX, 0.0);
  EXPECT_DOUBLE_EQ(graph->RangeMaxX, 62.8);
  EXPECT_EQ(graph->RangeMinY, -1.0);
  EXPECT_EQ(graph->RangeMaxY, 1.0);
  EXPECT_EQ(graph->AddPlotPen.style(), Qt::DashLine);
  EXPECT_FALSE(graph->XZeroAxis || graph->YZeroAxis);
  EXPECT_EQ(graph->toolTip(), "Wykres pola elektrycznego w funkcji czasu");

  // The graph fills the frame with one pixel of overlap on each side: a 100×50 frame would give
  // QRect(-1, -1, 102, 52).
  auto expect_in = [&](QWidget* frame) {
    EXPECT_EQ(graph->parentWidget(), frame);
    EXPECT_EQ(graph->geometry(), QRect(-1, -1, frame->width() + 2, frame->height() + 2));
  };
  expect_in(form.PulseFrame4);
  // The single graph moves between frames: page 5 puts it in PulseFrame5, and page 6 puts it back
  // in PulseFrame4.
  form.Notebook1->setCurrentIndex(5);
  expect_in(form.PulseFrame5);
  form.Notebook1->setCurrentIndex(6);
  expect_in(form.PulseFrame4);
}

TEST_F(MainFormTest, NextWalksThroughEveryPageWhenDefiningByHand) {
  // Zero time steps let the run started on the last page end quickly.
  form.Edit6->setText("0");  // the run that the last page starts has no steps
  for (int page = 1; page <= TMainForm::LastPage; ++page) {
    press_next();
    ASSERT_EQ(form.Notebook1->currentIndex(), page);
    EXPECT_EQ(form.windowTitle(), form.VersionText() + ":  " + TMainForm::PageCaptions[page]);
    // During the run "< Wstecz" is locked.
    if (page != TMainForm::LastPage) {
      EXPECT_TRUE(form.Button3->isEnabled());
    }
    // "Dalej >" is disabled only on the last page, and only there does Button1 read "Zakończ".
    EXPECT_EQ(form.Button2->isEnabled(), page != TMainForm::LastPage);
    EXPECT_EQ(form.Button1->text(), page == TMainForm::LastPage ? "Zakończ" : "Anuluj");
  }
  // "< Wstecz" stays locked until the run ends, so the walk back must wait for it.
  ASSERT_TRUE(run_ended());
  EXPECT_TRUE(form.Button3->isEnabled());
  form.Button3->click();
  EXPECT_EQ(form.Notebook1->currentIndex(), 8);
  form.Button3->click();
  EXPECT_EQ(form.Notebook1->currentIndex(), 7);
  // From page 7, seven more presses reach page 0, where "< Wstecz" is disabled again and Button1
  // reads "Anuluj" once more.
  for (int i = 0; i < 7; ++i) form.Button3->click();
  EXPECT_EQ(form.Notebook1->currentIndex(), 0);
  EXPECT_FALSE(form.Button3->isEnabled());
  EXPECT_EQ(form.Button1->text(), "Anuluj");
}

TEST_F(MainFormTest, FileModesSkipTheDefiningPages) {
  press_next();
  // A file mode shows Panel2, and the next press skips every defining page.
  form.RadioButton1->setChecked(true);
  EXPECT_FALSE(form.Panel2->isHidden());
  press_next();  // the named files are taken and the run's page follows
  EXPECT_EQ(form.Notebook1->currentIndex(), TMainForm::LastPage);
  ASSERT_TRUE(run_ended());  // there are no files: it ends at once
  // Going back from the run's page in a file mode returns to page 1, not page 8.
  form.Button3->click();
  EXPECT_EQ(form.Notebook1->currentIndex(), 1);

  // The default-files mode also skips to the run, but hides Panel2.
  form.RadioButton3->setChecked(true);
  EXPECT_TRUE(form.Panel2->isHidden());
  press_next();
  EXPECT_EQ(form.Notebook1->currentIndex(), TMainForm::LastPage);
  ASSERT_TRUE(run_ended());
  form.Button3->click();
  EXPECT_EQ(form.Notebook1->currentIndex(), 1);
  form.Button3->click();
  EXPECT_EQ(form.Notebook1->currentIndex(), 0);

  form.RadioButton2->setChecked(true);
  EXPECT_TRUE(form.Panel2->isHidden());
  // In the by-hand mode, Panel2 appears only while saving to files is checked.
  form.CheckBox1->setChecked(true);  // own values kept in named files too
  EXPECT_FALSE(form.Panel2->isHidden());
}

TEST_F(MainFormTest, Memo1ShowsTheMessageStream) {
  // Text written to the message stream shows up in Memo1 unchanged, with numbers formatted as they
  // are streamed.
  message_stream() << "abc" << 12 << "\nOK\n";
  EXPECT_EQ(form.Memo1->toPlainText(), "abc12\nOK\n");
}

// Answers the next file dialog as soon as it shows: chooses the file (or
// cancels when the choice is empty) and notes how the dialog was set up.
// Any other modal window that comes up meanwhile is closed, so that nothing
// can block the test.
struct file_dialog_answer {
  // An empty choice means the dialog is cancelled.
  QString choice;
  QString title, directory, suffix;
  QStringList filters;
  // True when the dialog accepts only existing files.
  bool existing_only = false;

  // The answer owns its timer, so that no tick can reach the answer once it
  // is gone, and nothing is left behind when no dialog came.
  std::unique_ptr<QTimer> timer_;

  void arm() {
    // Non-native dialogs are QFileDialog widgets, so activeModalWidget can return them and their
    // name box can be typed into.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    timer_ = std::make_unique<QTimer>();
    QTimer* timer = timer_.get();
    // The timer is the connection's context, so destroying timer_ cuts the connection. The
    // lambda's mutable captures keep the handled dialog and whether it has been answered across
    // ticks.
    QObject::connect(timer, &QTimer::timeout, timer,
                     [this, timer, handled = QPointer<QFileDialog>(), answered = false]() mutable {
                       QWidget* modal = QApplication::activeModalWidget();
                       if (answered) {
                         // Polling stops once the answered dialog is gone or hidden. Until then,
                         // other modal windows over it are closed, and a dialog still showing by
                         // itself is rejected.
                         if (!handled || !handled->isVisible()) {
                           timer->stop();
                         } else if (modal && modal != handled) {
                           modal->close();  // something refused the answer
                         } else {
                           handled->reject();
                         }
                         return;
                       }
                       auto* dialog = qobject_cast<QFileDialog*>(modal);
                       // Before the answer, any modal window that is not a file dialog is closed
                       // so it cannot block the test.
                       if (!dialog) {
                         if (modal) modal->close();
                         return;
                       }
                       answered = true;
                       handled = dialog;
                       answer(*dialog);
                     });
    timer->start(10);
  }

  void answer(QFileDialog& dialog) {
    // The dialog's setup is noted before it is answered, so it can be checked even when the answer
    // is a cancel.
    title = dialog.windowTitle();
    directory = dialog.directory().absolutePath();
    suffix = dialog.defaultSuffix();
    filters = dialog.nameFilters();
    existing_only = dialog.fileMode() == QFileDialog::ExistingFile;
    // Queued, so that this tick ends: a box that the dialog opens in
    // answer is closed by a later tick.
    if (choice.isEmpty()) {
      // Queued, so the reject happens only after this tick has returned.
      QMetaObject::invokeMethod(&dialog, &QDialog::reject, Qt::QueuedConnection);
    } else {
      // Typed into the name box, as a user does.
      if (auto* name_box = dialog.findChild<QLineEdit*>("fileNameEdit"))
        name_box->setText(choice);
      else
        dialog.selectFile(choice);
      QMetaObject::invokeMethod(&dialog, &QDialog::accept, Qt::QueuedConnection);
    }
  }
};

// The checks right after each click rely on the dialog having been answered and closed within that
// click.
TEST_F(MainFormTest, BrowsingTakesTheChosenFileAndItsLeaveHandler) {
  core_capture::write_file("start.dat", "#\n");
  core_capture::write_file("siatka.par", "1.0\n");
  file_dialog_answer answer;
  answer.choice = QDir::current().absoluteFilePath("start.dat");
  answer.arm();
  // The old name is replaced by the chosen path, and the same path reaches Parameters.nazwa_pliku.
  form.Edit12->setText("stary.dat");
  form.Button11->click();
  EXPECT_EQ(form.Edit12->text(), answer.choice);
  EXPECT_EQ(form.Parameters.nazwa_pliku, answer.choice);
  EXPECT_EQ(answer.title, "Wybierz plik");
  EXPECT_EQ(answer.directory, QDir::currentPath());
  EXPECT_EQ(answer.suffix, "dat");
  EXPECT_TRUE(answer.existing_only);
  EXPECT_EQ(answer.filters, QStringList({"Funkcje falowe (*.dat)", "Wszystkie pliki (*)"}));

  file_dialog_answer parameters;
  parameters.choice = QDir::current().absoluteFilePath("siatka.par");
  parameters.arm();
  // Button6 fills Edit9 and offers .par filters instead of .dat ones.
  form.Button6->click();
  EXPECT_EQ(form.Edit9->text(), parameters.choice);
  EXPECT_EQ(parameters.filters, QStringList({"Parametry symulacji (*.par)", "Wszystkie pliki (*)"}));
}

TEST_F(MainFormTest, CancelledBrowsingChangesNothing) {
  file_dialog_answer cancel;
  cancel.arm();
  // Cancelling leaves Edit10 at its default name.
  form.Button7->click();
  EXPECT_EQ(form.Edit10->text(), "1d-eq.par");
  EXPECT_EQ(cancel.title, "Wybierz plik");
}

TEST_F(MainFormTest, HiddenButtonsWriteTheFilesAndStartARun) {
  // Three time steps keep the run short.
  form.Edit6->setText("3");
  // Button4 writes the three working parameter files and fills Memo2.
  form.Button4->click();
  EXPECT_TRUE(QFile::exists("1d-grid.par"));
  EXPECT_TRUE(QFile::exists("1d-eq.par"));
  EXPECT_TRUE(QFile::exists("1d-psi.par"));
  EXPECT_FALSE(form.Memo2->toPlainText().isEmpty());
  // Button5 jumps to the run's page, disables itself and shows Button10 until the run ends.
  form.Button5->click();
  EXPECT_EQ(form.Notebook1->currentIndex(), TMainForm::LastPage);
  EXPECT_FALSE(form.Button5->isEnabled());
  EXPECT_FALSE(form.Button10->isHidden());
  ASSERT_TRUE(run_ended());
  EXPECT_TRUE(form.Button5->isEnabled());
  EXPECT_TRUE(form.Memo1->toPlainText().endsWith("\nOK\n\n"));
}

TEST_F(MainFormTest, RunWithoutGridEndsAndGivesTheButtonsBack) {
  // With no grid file the run fails at once. Memo1 ends with the grid error, "< Wstecz" is enabled
  // again and Button10 is hidden.
  form.Button5->click();
  ASSERT_TRUE(run_ended());
  EXPECT_TRUE(form.Memo1->toPlainText().endsWith("\n\t*** Blad: siec nie mogla byc prawidlowo zainicjowana\n\n"));
  EXPECT_TRUE(form.Button3->isEnabled());
  EXPECT_TRUE(form.Button10->isHidden());
}

TEST(MainFormClose, ClosingSavesTheLog) {
  core_capture scratch;
  dialog_recorder boxes;
  TMainForm form;
  form.show();
  message_stream() << "komunikat";
  core_capture::write_file("tarn.log", "stary log\r\n");
  // Button1 closes the window, and the log file is overwritten with the messages, each line ending
  // in CRLF, while its old content is dropped.
  form.Button1->click();
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(core_capture::read_file("tarn.log"), "komunikat\r\n");
}

}  // namespace
