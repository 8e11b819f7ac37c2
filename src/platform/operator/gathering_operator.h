#pragma once
// An operator that, while gathering (start-up), keeps plain OK boxes and
// tells them in one box at the end, a list when there are several; the
// same text is told once. Questions still go through at once, and a
// question asked again word for word gets the first answer without a box.
#include <string>
#include <vector>

#include "platform/operator/operator.h"

namespace dorva {

class GatheringOperator : public Operator {
 public:
  explicit GatheringOperator(Operator& to) : to_(to) {}

  void Begin();
  // Tells what was kept (nothing when nothing was) and stops gathering.
  void End();
  bool gathering() const { return gathering_; }

  Answer Message(const MessageRequest& request) override;
  std::optional<std::string> Input(const InputRequest& request) override { return to_.Input(request); }
  std::optional<std::string> ChooseFile(const FileRequest& request) override { return to_.ChooseFile(request); }
  std::optional<FileChoice> ChooseFileWithFilter(const FileRequest& request) override {
    return to_.ChooseFileWithFilter(request);
  }
  std::optional<FontChoice> ChooseFont(const FontRequest& request) override { return to_.ChooseFont(request); }

 private:
  struct Asked {
    MessageRequest request;
    Answer answer;
  };
  Operator& to_;
  bool gathering_ = false;
  std::vector<MessageRequest> kept_;
  std::vector<Asked> asked_;
};

// The caption of the one box that lists several start-up messages.
inline constexpr char kStartupListTitle[] = "Dorva";
inline constexpr char kStartupListHead[] = "The workstation found these problems while it started:";

}  // namespace dorva
