#pragma once
// What the fitting window's controls hold, as plain values: the window's
// commands read and write these, the Qt view shows them. Controls that
// notify do so as the legacy ones did: a numeric box on every setting of
// its value, by code too; check boxes, option groups, lists and the combo
// only when the value really changes.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace dorva::fitting {

// The numeric entry box: a value kept within [Min, Max], shown with
// Decimals decimals (what it holds is not rounded).
class NumericBox {
 public:
  NumericBox(double min, double max, int decimals, double value = 0) : min_(min), max_(max), decimals_(decimals) {
    value_ = Clamp(value);
  }
  double Value() const { return value_; }
  void SetValue(double v) {
    value_ = Clamp(v);
    if (OnChange) OnChange();
  }
  double Min() const { return min_; }
  double Max() const { return max_; }
  int Decimals() const { return decimals_; }
  bool Enabled = true;
  std::function<void()> OnChange;

 private:
  double Clamp(double v) const {
    if (std::isnan(v)) return min_;
    return std::clamp(v, min_, max_);
  }
  double min_, max_;
  int decimals_;
  double value_ = 0;
};

class CheckBoxModel {
 public:
  explicit CheckBoxModel(int value = 0) : value_(value) {}
  int Value() const { return value_; }
  bool Checked() const { return value_ == 1; }
  void SetValue(int v) {
    if (v == value_) return;
    value_ = v;
    if (OnClick) OnClick();
  }
  std::function<void()> OnClick;

 private:
  int value_;
};

// A slider or scroll bar: a whole value within [Min, Max].
struct SliderModel {
  int Min = 0;
  int Max = 100;
  int Value = 0;
  void Set(int v) { Value = std::clamp(v, Min, Max); }
};

struct MenuEntryModel {
  std::string Caption;
  bool Checked = false;
  bool Enabled = true;
  bool Visible = true;
};

// The status bar's panels, reached by key.
class StatusBarModel {
 public:
  struct Panel {
    std::string Key;
    std::string Text;
    bool Visible = true;
  };
  void Add(std::string key, std::string text, bool visible = true) {
    panels_.push_back({std::move(key), std::move(text), visible});
  }
  Panel& operator[](const std::string& key) {
    for (Panel& p : panels_) {
      if (p.Key == key) return p;
    }
    panels_.push_back({key, "", true});
    return panels_.back();
  }
  const std::vector<Panel>& Panels() const { return panels_; }

 private:
  std::vector<Panel> panels_;
};

// A drop-down list: entries with their item data; Click when the chosen
// entry changes.
class ComboModel {
 public:
  struct Item {
    std::string Text;
    int ItemData = 0;
  };
  void AddItem(std::string text, int data) { items_.push_back({std::move(text), data}); }
  const std::vector<Item>& Items() const { return items_; }
  int ListIndex() const { return index_; }
  void SetListIndex(int i) {
    if (i < -1 || i >= static_cast<int>(items_.size()) || i == index_) return;
    index_ = i;
    if (OnClick) OnClick();
  }
  int ItemData(int i) const { return items_.at(static_cast<size_t>(i)).ItemData; }
  std::function<void()> OnClick;

 private:
  std::vector<Item> items_;
  int index_ = -1;
};

}  // namespace dorva::fitting
