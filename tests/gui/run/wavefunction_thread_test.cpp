// The simulation thread: its run in both thread modes, its events and where
// they are handled, the quantities it reports, and the ways a run ends early.
#include <gtest/gtest.h>

#include <QPointer>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core_capture.h"
#include "dialog_recorder.h"
#include "fatal_ending.h"
#include "parameter_files.h"
#include "run_test_support.h"
#include "strings_stream.h"
#include "wavefunction_thread.h"

namespace {

// One record per OnStepForward event, taken inside the handler: the step number and file the event
// carried, whether that file existed at that moment, whether the handler ran on the window's
// thread, and the thread's Last quantities as they stood when the event was handled.
struct step_seen {
  int step;
  std::string file;
  bool file_existed;
  bool on_window_thread;
  double time, norm, correlation, position;
};

// One run with recording handlers, in the scratch directory, with tarn's
// sink as both core streams and tarn's fatal ending armed.
class ThreadRun : public testing::Test {
 protected:
  void SetUp() override {
    // The sink is held by the fixture so it outlives the run. Both core streams go into this one
    // sink, so raw_text sees their output as one sequence.
    sink_ = std::make_unique<TStringsStream>(nullptr);
    set_message_streams(*sink_, *sink_);
    // Armed before each test and again in TearDown, so each test begins with the fatal ending
    // installed whatever the previous one did with it.
    install_fatal_ending();
  }
  void TearDown() override { install_fatal_ending(); }

  void write_files(const WizardParameters& values) { write_working_files(values, false); }

  // Runs to the end; on_step may act on the thread at each step.
  void run(bool multi_thread, std::function<void(TWavefunctionThread&, int)> on_step = {}) {
    // The test never deletes the thread. The wait below needs it destroyed by the run's own
    // ending, which the QPointer reports by turning null.
    auto* thread = new TWavefunctionThread;
    QPointer<TWavefunctionThread> alive(thread);
    // With window_ as the context, each handler runs on window_'s thread. In multi-thread mode
    // that means the call is queued across threads, which is what on_window_thread records.
    QObject::connect(
        thread, &TWavefunctionThread::OnStepForward, &window_,
        [this, on_step](QObject* sender, int step, const QString& file) {
          // The quantities come from the emitting object rather than from the captured pointer, so
          // they are read from the object that raised this event.
          auto& source = *static_cast<TWavefunctionThread*>(sender);
          // Existence is tested here, while the event is handled, so a plot file that appears only
          // later would not count.
          steps.push_back({step, file.toStdString(), std::filesystem::exists(file.toStdString()),
                           QThread::currentThread() == window_.thread(), source.Last.Time, source.Last.Norm,
                           source.Last.Correlation, source.Last.Position});
          if (on_step) on_step(source, step);
        });
    QObject::connect(thread, &TWavefunctionThread::OnPotentialPlotSaved, &window_,
                     [this](QObject*) { potential_events.push_back(static_cast<int>(steps.size())); });
    // The end callback keeps every sender it gets. The tests expect a non-null sender in
    // multi-thread mode and nullptr in single-thread mode.
    launch_run(thread, multi_thread, &window_, [this](QObject* sender) {
      end_senders.push_back(sender);
      ended_on_window_thread = QThread::currentThread() == window_.thread();
    });
    // The run counts as finished only when the end callback has fired and the thread object is
    // gone. A failed wait returns from run() alone, and the test body still goes on.
    ASSERT_TRUE(wait_until([&] { return !end_senders.empty() && alive.isNull(); }));
    // Extra event-loop turns give a duplicate end callback the chance to arrive, so the later
    // checks that end_senders.size() == 1 mean something.
    keep_turning(20);  // a second end-of-run call would come now
  }

  // Lines are joined with '\n', so an empty line in the sink shows up as "\n\n" in the text.
  std::string raw_text() const {
    QString all;
    for (const QString& line : sink_->lines()) all += line + '\n';
    return all.toStdString();
  }

  core_capture capture_;
  dialog_recorder boxes_;
  std::unique_ptr<TStringsStream> sink_;
  QObject window_;
  std::vector<step_seen> steps;
  std::vector<int> potential_events;
  std::vector<QObject*> end_senders;
  bool ended_on_window_thread = false;
};

// Timed row 0 is the state before any step, so step j is compared with timed[j]: 30 steps need 31
// rows.
void expect_complete_run(const std::vector<step_seen>& steps, int tdim) {
  ASSERT_EQ(static_cast<int>(steps.size()), tdim);
  const std::vector<timed_line> timed = read_timed_file();
  ASSERT_EQ(static_cast<int>(timed.size()), tdim + 1);
  for (int j = 1; j <= tdim; ++j) {
    const step_seen& seen = steps[j - 1];
    EXPECT_EQ(seen.step, j);
    EXPECT_TRUE(seen.on_window_thread);
    // The plot file of every fifth step, still there when its event comes.
    const std::string plot = "plt" + std::string(j < 10 ? "0000" : "000") + std::to_string(j) + ".dat";
    EXPECT_EQ(seen.file, j % 5 == 0 ? plot : "");
    if (!seen.file.empty()) {
      EXPECT_TRUE(seen.file_existed);
    }
    // Each quantity gets a relative tolerance of 1e-5. The overlap and position checks add a small
    // absolute floor so that a value at or near zero can still match.
    EXPECT_NEAR(seen.norm, timed[j].norm, 1e-5 * std::abs(timed[j].norm));
    EXPECT_NEAR(seen.correlation, timed[j].overlap, 1e-5 * std::abs(timed[j].overlap) + 1e-12);
    EXPECT_NEAR(seen.position, timed[j].position, 1e-5 * std::abs(timed[j].position) + 1e-9);
    // With steps of 0.05, step 1 expects 0.1 and step 30 expects 31 × 0.05 = 1.55.
    EXPECT_NEAR(seen.time, (j + 1) * 0.05, 1e-12);  // one step after the state's node
  }
}

TEST_F(ThreadRun, MultiThreadRunReportsEveryStepOnTheWindowThread) {
  write_files(small_run_parameters(30));
  run(true);
  expect_complete_run(steps, 30);
  EXPECT_EQ(potential_events, std::vector<int>{0});  // once, before the first step
  ASSERT_EQ(end_senders.size(), 1u);
  // A non-null sender here, and nullptr in single-thread mode below, is how the two modes differ
  // at the end of a run.
  EXPECT_NE(end_senders[0], nullptr);
  EXPECT_TRUE(ended_on_window_thread);
  EXPECT_TRUE(std::filesystem::exists("psi_stop.dat"));
  const std::string all = raw_text();
  EXPECT_TRUE(all.starts_with("Rozwiazywanie jednowymiarowego rownania Schrodingera\nTWavefunctionThread"));
  EXPECT_NE(all.find("Usuwanie funkcji falowej..."), std::string::npos);
  EXPECT_NE(all.find("\nCzas trwania obliczen: "), std::string::npos);
  // On failure this prints the last 60 characters so the ending can be seen.
  EXPECT_TRUE(all.ends_with(" sek.\n\nOK\n\n")) << all.substr(all.size() - 60);
  // The steps themselves run quietly: no step line after construction's.
  EXPECT_EQ(all.find("1. t="), std::string::npos);
}

TEST_F(ThreadRun, SingleThreadRunIsPlainCallsOnTheWindowThread) {
  write_files(small_run_parameters(30));
  run(false);
  expect_complete_run(steps, 30);
  EXPECT_EQ(potential_events, std::vector<int>{0});
  EXPECT_EQ(end_senders, std::vector<QObject*>{nullptr});
  EXPECT_TRUE(std::filesystem::exists("psi_stop.dat"));
  EXPECT_TRUE(raw_text().ends_with("\nOK\n\n"));
}

// With zero time steps no step event comes, but the final state file and the closing "OK" still
// appear.
TEST_F(ThreadRun, NoTimeStepsStillWritesTheFinalFile) {
  write_files(small_run_parameters(0));
  run(true);
  EXPECT_TRUE(steps.empty());
  EXPECT_TRUE(std::filesystem::exists("psi_stop.dat"));
  EXPECT_TRUE(raw_text().ends_with("\nOK\n\n"));
}

TEST_F(ThreadRun, NoPotentialFileNoPotentialEvent) {
  WizardParameters values = small_run_parameters(5);
  // With v_save at 0 no potential event is raised, and the step events are not affected.
  values.v_save = 0;
  write_files(values);
  run(true);
  EXPECT_TRUE(potential_events.empty());
  EXPECT_EQ(steps.size(), 5u);
}

TEST_F(ThreadRun, TerminationTakesEffectAfterTheStepsEvent) {
  write_files(small_run_parameters(100));
  // Both modes share one fixture. Steps, senders and the final file are reset between passes, but
  // the sink is not, so the second pass's "OK" check covers the text of both passes.
  for (bool multi_thread : {true, false}) {
    steps.clear();
    end_senders.clear();
    std::filesystem::remove("psi_stop.dat");
    run(multi_thread, [](TWavefunctionThread& thread, int step) {
      // Asked for inside step 5's handler: no step 6 event follows, and no final file, "OK" or
      // duration line appears.
      if (step == 5) thread.RequestTermination();
    });
    ASSERT_EQ(steps.size(), 5u);
    EXPECT_EQ(steps.back().step, 5);
    EXPECT_EQ(end_senders.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists("psi_stop.dat"));
    const std::string all = raw_text();
    EXPECT_EQ(all.find("OK"), std::string::npos);
    EXPECT_EQ(all.find("Czas trwania"), std::string::npos);
  }
}

TEST_F(ThreadRun, MissingGridEndsTheRun) {
  // No files are written, so the grid cannot be set up and the run ends before any step.
  run(true);
  EXPECT_TRUE(steps.empty());
  EXPECT_EQ(end_senders.size(), 1u);
  const std::string all = raw_text();
  EXPECT_NE(all.find("siec nie mogla"), std::string::npos) << all;
  EXPECT_EQ(all.find("OK"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists("psi_stop.dat"));
}

TEST_F(ThreadRun, BadWavefunctionFileEndsTheRun) {
  write_files(small_run_parameters(10));
  // Overwrites the wave-function parameters with a single number. The error names the file in
  // parentheses, and the run ends before the "Usuwanie" line.
  core_capture::write_file("1d-psi.par", "2.0\n");
  run(false);
  EXPECT_TRUE(steps.empty());
  EXPECT_EQ(end_senders.size(), 1u);
  const std::string all = raw_text();
  EXPECT_NE(all.find("(1d-psi.par)"), std::string::npos) << all;
  EXPECT_EQ(all.find("Usuwanie"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists("psi_stop.dat"));
}

TEST_F(ThreadRun, FatalEndingInAHandlerStopsTheRun) {
  write_files(small_run_parameters(30));
  for (bool multi_thread : {true, false}) {
    // Re-armed for each pass, since the first pass has already taken the fatal ending.
    install_fatal_ending();
    steps.clear();
    end_senders.clear();
    boxes_.messages.clear();
    run(multi_thread, [](TWavefunctionThread&, int step) {
      if (step != 10) return;
      try {
        // The abort is caught inside the handler, yet the run still stops after step 10, shows
        // exactly one box and writes the log file.
        end_after_fatal_error();
      } catch (const run_aborted&) {
      }
    });
    EXPECT_EQ(steps.size(), 10u) << multi_thread;
    EXPECT_EQ(end_senders.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists("psi_stop.dat"));
    ASSERT_EQ(boxes_.messages.size(), 1);
    EXPECT_TRUE(boxes_.messages[0].startsWith("Tarn: Awaryjne zamknięcie programu - błąd obliczeń."));
    EXPECT_TRUE(std::filesystem::exists("tarn.log"));
    EXPECT_EQ(raw_text().find("OK"), std::string::npos);
  }
}

TEST_F(ThreadRun, FatalCoreErrorDuringConstructionStopsTheRun) {
  WizardParameters values = small_run_parameters(10);
  // Starting type 0 makes the run read its initial state from nazwa_pliku, which does not exist,
  // so the run fails while it is being built.
  values.typ_funkcji_pocz = 0;
  values.nazwa_pliku = "nie-ma.dat";
  write_files(values);
  run(true);
  EXPECT_TRUE(steps.empty());
  EXPECT_EQ(end_senders.size(), 1u);
  EXPECT_EQ(boxes_.messages.size(), 1);
  EXPECT_NE(raw_text().find("Brak pliku poczatkowej funkcji falowej! (nie-ma.dat)"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists("psi_stop.dat"));
}

// A result that cannot be written takes the fatal ending: box, log, no "OK".
TEST_F(ThreadRun, UnwritableResultTakesTheFatalEnding) {
  write_files(small_run_parameters(10));
  // On Linux, writing to /dev/full fails for lack of space, so writing the final state fails
  // through the symlink.
  std::filesystem::create_symlink("/dev/full", "psi_stop.dat");
  run(true);
  EXPECT_EQ(end_senders.size(), 1u);
  EXPECT_EQ(boxes_.messages.size(), 1);
  EXPECT_NE(raw_text().find("Blad zapisu pliku (psi_stop.dat)"), std::string::npos);
  EXPECT_EQ(raw_text().find("OK"), std::string::npos);
}

}  // namespace
