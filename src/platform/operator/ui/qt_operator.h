#pragma once
// The operator asked through Qt's standard dialogs: message boxes, input
// boxes, file dialogs and the font dialog. The only place in the program that uses them.
#include <string>
#include <string_view>
#include <vector>

#include "platform/operator/operator.h"

class QWidget;

namespace dorva {

class QtOperator : public Operator {
 public:
  // Dialogs open over the active window; `title` stands in for an empty
  // message or input title (the legacy boxes showed the program's title).
  explicit QtOperator(std::string title = "") : default_title_(std::move(title)) {}

  Answer Message(const MessageRequest& request) override;
  std::optional<std::string> Input(const InputRequest& request) override;
  std::optional<std::string> ChooseFile(const FileRequest& request) override;
  std::optional<FileChoice> ChooseFileWithFilter(const FileRequest& request) override;
  std::optional<FontChoice> ChooseFont(const FontRequest& request) override;

 private:
  std::string TitleOr(const std::string& title) const;
  std::string default_title_;
};

// "Images (*.jpg;*.bmp)|*.jpg;*.bmp|All (*.*)|*.*" -> one Qt name filter per
// pair, "Images (*.jpg;*.bmp) (*.jpg *.bmp)". A description without its
// pattern half gets "*".
std::vector<std::string> QtNameFilters(std::string_view legacy_filter);

}  // namespace dorva
