#pragma once
// Message boxes as the rules see them: a notice with OK, and a Yes/No question with the
// question icon and a title. The windows pass the Qt version; tests pass ScriptedMessages.

#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace dorimba {

class Messages {
 public:
  virtual ~Messages() = default;
  virtual void notice(std::string_view text) = 0;
  // true for "はい".
  virtual bool ask(std::string_view text, std::string_view title) = 0;
};

// Records every text; answers questions from a script and fails on one nobody scripted.
class ScriptedMessages final : public Messages {
 public:
  struct Shown {
    bool question;
    std::string text;
    std::string title;
  };
  void answer(bool yes) { answers_.push_back(yes); }
  void notice(std::string_view text) override { shown_.push_back({false, std::string(text), {}}); }
  bool ask(std::string_view text, std::string_view title) override {
    shown_.push_back({true, std::string(text), std::string(title)});
    if (answers_.empty()) throw std::logic_error("unscripted question: " + std::string(text));
    const bool yes = answers_.front();
    answers_.pop_front();
    return yes;
  }
  const std::vector<Shown>& shown() const { return shown_; }
  std::vector<std::string> notices() const {
    std::vector<std::string> out;
    for (const auto& s : shown_)
      if (!s.question) out.push_back(s.text);
    return out;
  }
  void clear() { shown_.clear(); }

 private:
  std::deque<bool> answers_;
  std::vector<Shown> shown_;
};

}  // namespace dorimba
