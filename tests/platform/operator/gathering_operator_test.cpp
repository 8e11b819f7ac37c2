#include "platform/operator/gathering_operator.h"

#include <gtest/gtest.h>

#include "platform/operator/scripted_operator.h"

namespace dorva {
namespace {

TEST(GatheringOperator, StartupMessagesComeInOneBoxQuestionsOnce) {
  ScriptedOperator real;
  GatheringOperator op(real);

  // Outside start-up every box goes through.
  op.Tell("before", "T", Icon::Information);
  EXPECT_EQ(real.texts(), std::vector<std::string>{"before"});

  // One message alone is shown as it was.
  real.clear();
  op.Begin();
  op.Tell("The file CLRS is empty.", "File Error", Icon::Exclamation);
  op.Tell("The file CLRS is empty.", "File Error", Icon::Exclamation);  // the same text once
  EXPECT_TRUE(real.shown().empty());
  op.End();
  ASSERT_EQ(real.shown().size(), 1u);
  EXPECT_EQ(real.shown()[0].text, "The file CLRS is empty.");
  EXPECT_EQ(real.shown()[0].title, "File Error");
  EXPECT_EQ(real.shown()[0].icon, Icon::Exclamation);

  // Several: one list under the gravest icon; a question goes through at
  // once and its repeat takes the first answer without a box.
  real.clear();
  real.Expect(Answer::Cancel);
  op.Begin();
  op.Tell("a", "A", Icon::Information);
  const MessageRequest question{"Create it?", "Create File?", Buttons::OkCancel, Icon::None, 1};
  EXPECT_EQ(op.Message(question), Answer::Cancel);
  EXPECT_EQ(op.Message(question), Answer::Cancel);
  op.Tell("b", "B", Icon::Exclamation);
  EXPECT_EQ(real.shown().size(), 1u);  // the question only
  op.End();
  ASSERT_EQ(real.shown().size(), 2u);
  EXPECT_EQ(real.shown()[1].text, std::string(kStartupListHead) + "\r\n\r\n- a\r\n\r\n- b");
  EXPECT_EQ(real.shown()[1].icon, Icon::Exclamation);
  EXPECT_TRUE(real.script_done());

  // Nothing kept: nothing shown; after End boxes go through again.
  real.clear();
  op.Begin();
  op.End();
  EXPECT_TRUE(real.shown().empty());
  op.Tell("after");
  EXPECT_EQ(real.texts(), std::vector<std::string>{"after"});
}

}  // namespace
}  // namespace dorva
