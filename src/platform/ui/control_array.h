#pragma once
// A control array: controls sharing one name, reached by their legacy
// index, which may have gaps (Label8(1), Label8(5), Label8(10), ...).
//
//   ControlArray<Label> Label8{"Label8"};
//   for (int i : {1, 5, 10, 50, 100}) Label8.Create(*this, i);
//   Label8(5).SetCaption("5");
//
// Reaching a missing index raises error 340, as the legacy arrays did.
#include <QObject>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/runtime/legacy_error.h"

namespace dorva::ui {

class Form;

template <class T>
class ControlArray {
 public:
  explicit ControlArray(std::string name) : name_(std::move(name)) {}
  ControlArray(const ControlArray&) = delete;
  ControlArray& operator=(const ControlArray&) = delete;

  const std::string& Name() const { return name_; }

  // Makes element `index` as T(form, name, index, args...). Qt widgets are
  // owned by their parent; other elements (timers) by the array.
  template <class... Args>
  T& Create(Form& form, int index, Args&&... args) {
    auto owned = std::make_unique<T>(form, name_, index, std::forward<Args>(args)...);
    T* raw = owned.get();
    if constexpr (std::is_base_of_v<QObject, T>) {
      owned.release();
    } else {
      owned_.push_back(std::move(owned));
    }
    items_[index] = raw;
    return *raw;
  }
  // Takes an element made elsewhere (owned by its Qt parent).
  T& Add(int index, T* control) {
    items_[index] = control;
    return *control;
  }

  T& operator()(int index) const {
    auto it = items_.find(index);
    if (it == items_.end())
      throw vb::LegacyError(340, "Control array element '" + std::to_string(index) + "' doesn't exist");
    return *it->second;
  }
  T& operator[](int index) const { return (*this)(index); }
  T* Find(int index) const {
    auto it = items_.find(index);
    return it == items_.end() ? nullptr : it->second;
  }
  bool Exists(int index) const { return items_.count(index) != 0; }

  int Count() const { return static_cast<int>(items_.size()); }
  int LBound() const { return items_.empty() ? 0 : items_.begin()->first; }
  int UBound() const { return items_.empty() ? -1 : items_.rbegin()->first; }
  std::vector<int> Indexes() const {
    std::vector<int> out;
    for (const auto& [i, c] : items_) out.push_back(i);
    return out;
  }

  // In index order: for (auto& [index, control] : Label8) ...
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  std::string name_;
  std::map<int, T*> items_;
  std::vector<std::unique_ptr<T>> owned_;
};

}  // namespace dorva::ui
