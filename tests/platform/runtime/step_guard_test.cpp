/*
 * Runs steps through RunStep, which turns a failure into a false result and a record in the
 * reporter so that the caller can go on. Steps may throw or return a Status, and both count as
 * failures in the same way. With kTell the operator also sees a message, once for each key until
 * that key is reset. Logic errors and unscripted prompts pass through to the caller.
 */
#include "platform/runtime/step_guard.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/operator/scripted_operator.h"

namespace dorva {
namespace {

TEST(StepGuard, FailingStepsAreSkippedAndTheHandlerGoesOn) {
  ScriptedOperator op;
  ErrorReporter reporter(op);
  int ran = 0;
  struct Case {
    const char* what;
    std::function<void()> step;
    int code;
  };
  // Only a legacy error carries a code; another runtime error is recorded as 0.
  const Case cases[] = {
      {"legacy error", [] { throw vb::LegacyError(vb::kFileNotFound, "File not found"); }, vb::kFileNotFound},
      {"runtime error", [] { throw std::runtime_error("port gone"); }, 0},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(RunStep(reporter, c.what, c.step)) << c.what;
    EXPECT_EQ(reporter.last_failure().code, c.code) << c.what;
    EXPECT_TRUE(RunStep(reporter, "next", [&] { ++ran; })) << c.what;
  }
  EXPECT_FALSE(RunStep(reporter, "status", [] { return Status(Error{vb::kDiskFull, "The disk is full."}); }));
  EXPECT_TRUE(RunStep(reporter, "status ok", [] { return Success(); }));
  // The counting step ran once after each of the two failures in the table.
  EXPECT_EQ(ran, 2);
  // Two thrown errors and one failed Status make 3; successful steps add nothing.
  EXPECT_EQ(reporter.failures(), 3);
  EXPECT_TRUE(op.shown().empty());  // skipped without a word
}

TEST(StepGuard, FailedWritesAreToldOncePerKeyUntilReset) {
  ScriptedOperator op;
  ErrorReporter reporter(op);
  auto save = [] { return Status(Error{vb::kDiskFull, "The disk is full."}); };
  auto port = [] { throw vb::LegacyError(57, "Device I/O error"); };
  // Five rounds of two failing steps give 10 failures but only 2 messages, one for each key.
  for (int repaint = 0; repaint < 5; ++repaint) {
    RunStep(reporter, "save CLRS", save, OnFailure::kTell);
    RunStep(reporter, "port write", port, OnFailure::kTell);
  }
  ASSERT_EQ(op.shown().size(), 2u);
  EXPECT_EQ(op.shown()[0].text, "The disk is full.");
  EXPECT_EQ(op.shown()[1].text, "Device I/O error");
  EXPECT_EQ(reporter.failures(), 10);

  // Resetting one key leaves the other silent, so the next two failures add one message: 2 + 1 =
  // 3.
  reporter.Reset("save CLRS");
  RunStep(reporter, "save CLRS", save, OnFailure::kTell);
  RunStep(reporter, "port write", port, OnFailure::kTell);
  EXPECT_EQ(op.shown().size(), 3u);
  // Without a key all are forgotten, and the port failure is told again as message 4.
  reporter.Reset();
  RunStep(reporter, "port write", port, OnFailure::kTell);
  EXPECT_EQ(op.shown().size(), 4u);
}

TEST(StepGuard, UnscriptedPromptsAndLogicErrorsAreNeverSwallowed) {
  ScriptedOperator op;
  // Otherwise the message box for the failed save would be answered by itself, and the last check
  // would see no exception.
  op.set_ok_boxes_answer_themselves(false);
  ErrorReporter reporter(op);
  // From the step itself...
  EXPECT_THROW(RunStep(reporter, "ask", [&] { op.Input({"Enter File Name", "", ""}); }), UnscriptedPrompt);
  EXPECT_THROW(RunStep(reporter, "bug", [] { throw std::logic_error("bug"); }), std::logic_error);
  // ...and from the report of a failure the script did not expect.
  EXPECT_THROW(RunStep(reporter, "save", [] { return Status(Error{61, "The disk is full."}); }, OnFailure::kTell),
               UnscriptedPrompt);
}

}  // namespace
}  // namespace dorva
