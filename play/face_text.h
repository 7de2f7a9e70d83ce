#pragma once
// The text of one die face, held in place. Both sides' six faces are refilled every pitch;
// as std::strings each refill went through the library's general assignment and its memcpy,
// a tenth of a whole match. Every face text of the game is a few words (the longest is 18
// bytes), so a face holds its bytes inline and a refill copies them with a few moves.

#include <array>
#include <cstdint>
#include <cstring>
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
    const std::size_t n = text.size();
    if (n > kCapacity) throw std::length_error("a face text longer than a face holds");
    // Two copies of fixed width that overlap in the middle cover every length of their range
    // and read no byte outside the text; the compiler turns each into a load and a store.
    char* to = bytes_.data();
    const char* from = text.data();
    if (n >= 16) {
      std::memcpy(to, from, 16);
      std::memcpy(to + n - 16, from + n - 16, 16);
    } else if (n >= 8) {
      std::memcpy(to, from, 8);
      std::memcpy(to + n - 8, from + n - 8, 8);
    } else if (n >= 4) {
      std::memcpy(to, from, 4);
      std::memcpy(to + n - 4, from + n - 4, 4);
    } else {
      for (std::size_t i = 0; i < n; ++i) to[i] = from[i];
    }
    size_ = static_cast<std::uint8_t>(n);
  }

  std::array<char, kCapacity> bytes_{};
  std::uint8_t size_ = 0;
};

}  // namespace dorimba
