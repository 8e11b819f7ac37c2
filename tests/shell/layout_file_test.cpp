// "winpos.txt" read and written: the 51 items, a file that ends early or
// holds a bad item, and the bytes of the writer.
#include <gtest/gtest.h>

#include "shell/startup/layout_file.h"

namespace dorva::shell {
namespace {

// Items one a line, the lab quoted after the seventh window.
std::string Items(const std::vector<std::string>& numbers, const std::string& lab) {
  std::string out;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    // The lab goes in before number 35 because seven windows of five numbers (7 * 5 = 35) come
    // first; the last three windows follow it.
    if (i == 35) out += "\"" + lab + "\"\r\n";
    out += numbers[i] + "\r\n";
  }
  // With exactly 35 numbers the loop ends at i = 34 and never reaches the branch above, so the lab
  // is added here. With fewer than 35 no lab is written at all.
  if (numbers.size() == 35) out += "\"" + lab + "\"\r\n";
  return out;
}

// Five numbers a window: a flag that alternates 0 and 1, then left, width, top and height as 100 *
// w + k. Window 3 gives 1, 301, 302, 303, 304, so an item read into the wrong field or window
// shows up as a wrong value.
std::vector<std::string> Numbers(int windows) {
  std::vector<std::string> n;
  for (int w = 0; w < windows; ++w)
    for (int k = 0; k < 5; ++k) n.push_back(std::to_string(k == 0 ? w % 2 : 100 * w + k));
  return n;
}

TEST(shell_LayoutFile, AWholeFileGivesEveryWindowAndTheLab) {
  const Layout l = ParseLayout(Items(Numbers(10), "Lab A"));
  EXPECT_EQ(l.items_read, kLayoutItems);
  EXPECT_TRUE(l.lab_read);
  EXPECT_EQ(l.CurrentLab, "Lab A");
  for (int w = 0; w < 10; ++w) {
    const StoredWindow& s = l.windows[static_cast<std::size_t>(w)];
    EXPECT_TRUE(s.read) << w;
    EXPECT_EQ(s.flag, w % 2);
    EXPECT_EQ(s.place, (WindowPlace{100 * w + 1, 100 * w + 2, 100 * w + 3, 100 * w + 4}));
  }
}

TEST(shell_LayoutFile, TheReadEndsAtAMissingOrBadItem) {
  // windows_read counts the complete windows expected before the read stops; lab tells whether the
  // read got as far as the quoted lab.
  struct Case {
    const char* name;
    std::string text;
    int windows_read;
    bool lab;
  };
  std::vector<std::string> bad = Numbers(10);
  bad[12] = "abc";  // main13's Width
  const std::vector<std::string> all = Numbers(10);
  // Thirteen items are two whole windows and the first three items of the third, which must not
  // count as read.
  const std::vector<std::string> short_items(all.begin(), all.begin() + 13);
  std::vector<std::string> fraction = Numbers(10);
  fraction[1] = "150.5";  // a number all the same
  // BadItem stops at index 12, inside the third window, so the windows and the lab after it stay
  // unread although their text is good. NoLab cuts the text at the opening quote, leaving just the
  // 35 numbers.
  const Case cases[] = {
      {"Short", Items(short_items, "x"), 2, false},
      {"BadItem", Items(bad, "x"), 2, false},
      {"NoLab", Items(Numbers(7), "x").substr(0, Items(Numbers(7), "x").find('"')), 7, false},
      {"LabThenEnd", Items(Numbers(7), "x"), 7, true},
      {"Fraction", Items(fraction, "x"), 10, true},
  };
  for (const Case& c : cases) {
    const Layout l = ParseLayout(c.text);
    int read = 0;
    for (const StoredWindow& s : l.windows) read += s.read ? 1 : 0;
    EXPECT_EQ(read, c.windows_read) << c.name;
    EXPECT_EQ(l.lab_read, c.lab) << c.name;
    // Together with the count this proves that the windows read are the first ones: with read = 2,
    // windows 2 to 9 must be unread, which leaves 0 and 1.
    for (int w = read; w < 10; ++w) EXPECT_FALSE(l.windows[static_cast<std::size_t>(w)].read) << c.name;
  }
}

TEST(shell_LayoutFile, ANegativeFirstFlagReadsNothingMore) {
  // Four good numbers follow the flag, enough to complete the first window, so its staying unread
  // is due to the sign alone.
  const Layout l = ParseLayout("-1\r\n0\r\n0\r\n0\r\n0\r\n");
  EXPECT_TRUE(l.first_flag_read);
  EXPECT_TRUE(l.first_flag_negative);
  EXPECT_FALSE(l.windows[0].read);
  EXPECT_FALSE(ParseLayout("").first_flag_read);
}

TEST(shell_LayoutFile, TheWriterPutsOneItemALineAndTheLabQuoted) {
  Layout l;
  for (int w = 0; w < 10; ++w) {
    // Only window 2 has its flag set and each left differs (15 * w), so windows written out of
    // order would change the text.
    l.windows[static_cast<std::size_t>(w)].flag = w == 2 ? 1 : 0;
    l.windows[static_cast<std::size_t>(w)].place = {15 * w, 4500, -30, 3000};
  }
  l.CurrentLab = "GIA";
  std::string expected;
  for (int w = 0; w < 10; ++w) {
    if (w == 7) expected += "\"GIA\"\r\n";
    expected += std::string(w == 2 ? "1" : "0") + "\r\n" + std::to_string(15 * w) + "\r\n4500\r\n-30\r\n3000\r\n";
  }
  EXPECT_EQ(LayoutText(l), expected);
  const Layout back = ParseLayout(expected);
  EXPECT_EQ(back.items_read, kLayoutItems);
  EXPECT_EQ(back.windows[2].flag, 1);
  EXPECT_EQ(back.windows[9].place, (WindowPlace{135, 4500, -30, 3000}));
}

TEST(shell_LayoutFile, PlacesPastAnyScreenAreBroughtWithinAndToldOnce) {
  struct Case {
    const char* name;
    int item;  // index among the numbers
    const char* value;
    WindowPlace place;  // of the window that holds the item, brought within
    const char* problem;
  };
  const Case cases[] = {
      {"HugeLeft", 1, "2000000000", {150000, 57600, 3, 4},
       "\"winpos.txt\", line 2: main11 Left 2000000000 is outside -150000..150000 twips; the window is placed within it."},
      {"HugeWidth", 7, "2000000000", {101, 57600, 103, 104},
       "\"winpos.txt\", line 8: main12 Width 2000000000 is outside 0..57600 twips; the window is placed within it."},
      {"NegativeHeight", 49, "-5", {901, 902, 903, 0},
       "\"winpos.txt\", line 51: frmMarkPanel Height -5 is outside 0..57600 twips; the window is placed within it."},
  };
  for (const Case& c : cases) {
    std::vector<std::string> n = Numbers(10);
    n[static_cast<std::size_t>(c.item)] = c.value;
    // Both values of the first window are cut to their limits, 150000 and 57600, while the message
    // names Left only.
    if (c.item == 1) n[2] = c.value;  // a second bad item is not told again
    const Layout l = ParseLayout(Items(n, "x"));
    // A number out of range does not end the read as a bad item does; all the items are still
    // taken.
    EXPECT_EQ(l.items_read, kLayoutItems) << c.name;
    ASSERT_TRUE(l.problem) << c.name;
    EXPECT_EQ(*l.problem, c.problem) << c.name;
    // Five numbers a window, so number 49 belongs to window 49 / 5 = 9.
    EXPECT_EQ(l.windows[static_cast<std::size_t>(c.item / 5)].place, c.place) << c.name;
    for (const StoredWindow& w : l.windows) {
      EXPECT_LE(std::abs(w.place.left), kLayoutPlaceLimit) << c.name;
      EXPECT_LE(w.place.width, kLayoutSizeLimit) << c.name;
    }
  }
  EXPECT_FALSE(ParseLayout(Items(Numbers(10), "x")).problem);
}

}  // namespace
}  // namespace dorva::shell
