#include "shell/settings/file_open.h"

#include <gtest/gtest.h>

#include "settings_fixture.h"

namespace dorva::settings::test {
namespace {

class SettingsFileOpen : public SettingsFixture {
 protected:
  std::int16_t Open(const std::string& name, int mode, bool prompt = true) {
    return OpenFileWithPrompts(op_, paths_, files_, name, mode, 200, prompt);
  }
};

TEST_F(SettingsFileOpen, IllegalNamesAreRefusedBeforeAnyQuestion) {
  for (std::string name : {"my file", "a;b", "a<b", "a=b", "a>b", "a?b", "a[b", "a*b", "a]b"}) {
    op_.clear();
    EXPECT_EQ(Open(name, 4), 0) << name;
    ASSERT_EQ(op_.shown().size(), 1u) << name;
    EXPECT_EQ(op_.shown()[0].text, "That filename is illegal.");
    EXPECT_EQ(op_.shown()[0].title, "File Error");
    EXPECT_EQ(op_.shown()[0].icon, Icon::Exclamation);
  }
  EXPECT_TRUE(fs::is_empty(station_));
}

TEST_F(SettingsFileOpen, QuestionsFollowTheModeAndWhetherTheFileExists) {
  WriteBytes(At("CLRS"), Int16Record({{0, 7}}));
  // Random access on an existing file: no question.
  EXPECT_GT(Open("clrs", 4), 0);  // found whatever the letter case
  EXPECT_TRUE(op_.shown().empty());
  (void)files_.CloseAll();

  // Output on an existing file asks to replace it; Cancel opens nothing.
  op_.Expect(Answer::Cancel);
  EXPECT_EQ(Open("CLRS", 1), 0);
  ASSERT_EQ(op_.shown().size(), 1u);
  EXPECT_EQ(op_.shown()[0].text, "Replace contents of CLRS?");
  EXPECT_EQ(op_.shown()[0].title, "Replace File?");
  EXPECT_EQ(op_.shown()[0].buttons, Buttons::OkCancel);
  EXPECT_EQ(op_.shown()[0].icon, Icon::Exclamation);
  EXPECT_EQ(ReadBytes(At("CLRS")), Int16Record({{0, 7}}));

  // A missing file: the create question; Cancel makes nothing, OK makes it.
  op_.clear();
  op_.Expect(Answer::Cancel);
  EXPECT_EQ(Open("PLN", 4), 0);
  EXPECT_EQ(op_.texts(), std::vector<std::string>{"The file PLN does not exist. Do you want to create it?"});
  EXPECT_EQ(op_.shown()[0].title, "Create File?");
  EXPECT_FALSE(Exists("PLN"));
  op_.Expect(Answer::Ok);
  EXPECT_GT(Open("PLN", 4), 0);
  EXPECT_TRUE(Exists("PLN"));

  // A missing file in a folder that is not there: no question, the path error.
  (void)files_.CloseAll();
  op_.clear();
  EXPECT_EQ(Open("\\co\\clas", 4), 0);
  EXPECT_EQ(op_.texts(), std::vector<std::string>{"That path doesn't exist."});

  // Without the prompt nothing is asked; a mode outside 1..5 opens nothing.
  (void)files_.CloseAll();
  op_.clear();
  EXPECT_GT(Open("PLN2", 4, false), 0);
  EXPECT_EQ(Open("PLN2", 6, false), 0);
  EXPECT_TRUE(op_.shown().empty());
}

TEST_F(SettingsFileOpen, FileErrorBoxesAndTheirResults) {
  struct Case {
    int error;
    const char* text;
    Buttons buttons;
  };
  const Case cases[] = {
      {52, "That filename is illegal.", Buttons::Ok},
      {64, "That filename is illegal.", Buttons::Ok},
      {54, "Can't open your file for that type of access.", Buttons::Ok},
      {55, "That file is already open.", Buttons::Ok},
      {57, "The disk is full.", Buttons::Ok},
      {61, "The disk is full.", Buttons::Ok},
      {62,
       "This file has a nonstandard end-of-file marker,or an attempt was made to read beyond the end-of-file "
       "marker.",
       Buttons::Ok},
      {68, "That device appears to be unavailable.", Buttons::RetryCancel},
      {71, "The disk is not ready.", Buttons::Ok},
      {76, "That path doesn't exist.", Buttons::Ok},
  };
  for (const Case& c : cases) {
    op_.clear();
    op_.Expect(c.buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel);
    EXPECT_EQ(ShowFileError(op_, c.error), kFileErrorGiveUp) << c.error;
    ASSERT_EQ(op_.shown().size(), 1u);
    EXPECT_EQ(op_.shown()[0].text, c.text);
    EXPECT_EQ(op_.shown()[0].buttons, c.buttons);
    EXPECT_EQ(op_.shown()[0].title, "File Error");
  }
  op_.clear();
  op_.Expect(Answer::Retry).Expect(Answer::Ignore);
  EXPECT_EQ(ShowFileError(op_, 68), kFileErrorRetry);
  EXPECT_EQ(ShowFileError(op_, 68), kFileErrorIgnore);

  // Unknown errors: the plain box shows nothing; a failure met on a file
  // is told naming it.
  op_.clear();
  EXPECT_EQ(ShowFileError(op_, 70), kFileErrorNoMessage);
  EXPECT_TRUE(op_.shown().empty());
  ReportFileError(op_, Error{70, "Permission denied"}, "CLRS", false);
  ReportFileError(op_, Error{70, "Permission denied"}, "CLRS", true);
  EXPECT_EQ(op_.texts(), (std::vector<std::string>{"Can not open the file CLRS: Permission denied.",
                                                    "Can not write the file CLRS: Permission denied."}));
}

TEST_F(SettingsFileOpen, AFailedOpenIsToldNamingTheFile) {
  fs::create_directory(At("CLRS"));  // a folder where the file should be
  op_.Expect(Answer::Ok);
  EXPECT_EQ(Open("CLRS", 4, false), 0);
  ASSERT_EQ(op_.shown().size(), 1u);
  EXPECT_NE(op_.shown()[0].text.find("CLRS"), std::string::npos);
  // A name that would leave the station is an illegal name.
  op_.clear();
  EXPECT_EQ(Open("..\\outside", 4, false), 0);
  EXPECT_EQ(op_.texts(), std::vector<std::string>{"That filename is illegal."});
}

TEST_F(SettingsFileOpen, AskFileNameUpperCasesAndTrims) {
  op_.ExpectInput("  clas_m ").ExpectInput(std::nullopt);
  EXPECT_EQ(AskFileName(op_, "Which file?"), "CLAS_M");
  EXPECT_EQ(AskFileName(op_, "Which file?"), "");
  EXPECT_EQ(op_.shown()[0].title, "Enter File Name");
  EXPECT_EQ(op_.shown()[0].text, "Which file?");
}

}  // namespace
}  // namespace dorva::settings::test
