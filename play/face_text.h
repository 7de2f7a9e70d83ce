#pragma once
// The text of one die face. Every face text of the game is a few words (the longest is 18
// bytes), so a face holds its bytes itself, up to a fixed capacity.

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace dorimba {

class FaceText {
 public:
  static constexpr std::size_t kCapacity = 30;

  // Not explicit, either way: a face is written, read and compared as a text everywhere.
  FaceText() = default;
  FaceText(std::string_view text) { assign(text); }
  FaceText(const char* text) : FaceText(std::string_view(text)) {}
  FaceText(const std::string& text) : FaceText(std::string_view(text)) {}

  FaceText& operator=(std::string_view text) {
    assign(text);
    return *this;
  }
  FaceText& operator=(const char* text) { return *this = std::string_view(text); }
  FaceText& operator=(const std::string& text) { return *this = std::string_view(text); }

  std::string_view view() const { return {bytes_.data(), size_}; }
  operator std::string_view() const { return view(); }
  bool empty() const { return size_ == 0; }
  std::size_t size() const { return size_; }

  friend bool operator==(const FaceText& a, const FaceText& b) { return a.view() == b.view(); }
  friend bool operator==(const FaceText& a, std::string_view b) { return a.view() == b; }
  friend bool operator==(const FaceText& a, const char* b) { return a.view() == std::string_view(b); }
  friend bool operator==(const FaceText& a, const std::string& b) { return a.view() == b; }

  // For test failure messages and the like; any stream that takes a string_view.
  template <class Out>
  friend auto operator<<(Out& out, const FaceText& t) -> decltype(out << std::string_view()) {
    return out << t.view();
  }

 private:
  void assign(std::string_view text) {
    if (text.size() > kCapacity) throw std::length_error("a face text longer than a face holds");
    std::copy(text.begin(), text.end(), bytes_.begin());
    size_ = static_cast<std::uint8_t>(text.size());
  }

  std::array<char, kCapacity> bytes_{};
  std::uint8_t size_ = 0;
};

}  // namespace dorimba
