#pragma once
// The data file record: one record on one line, fields separated by commas, texts in double
// quotes, whole numbers bare, CR LF at the end, text in code page 932 (iconv's "CP932").

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace dorimba {

struct Field {
  enum class Kind { text, number };
  Kind kind = Kind::text;
  std::string text;  // UTF-8, for a text field
  long number = 0;   // for a number field

  static Field ofText(std::string_view t) { return {Kind::text, std::string(t), 0}; }
  static Field ofNumber(long n) { return {Kind::number, {}, n}; }
  bool operator==(const Field&) const = default;
};

using Fields = std::vector<Field>;

// Either a value or the message of what went wrong; messages name the file.
template <class T>
class Loaded {
 public:
  Loaded(T value) : value_(std::move(value)) {}
  static Loaded failure(std::string message) { return Loaded(std::move(message), 0); }
  bool ok() const { return value_.has_value(); }
  explicit operator bool() const { return ok(); }
  const T& value() const { return *value_; }
  T& value() { return *value_; }
  const T& operator*() const { return *value_; }
  const T* operator->() const { return &*value_; }
  const std::string& error() const { return error_; }

 private:
  Loaded(std::string message, int) : error_(std::move(message)) {}
  std::optional<T> value_;
  std::string error_;
};

// The text of a notice about a data file: the file's name, then what is wrong with it.
std::string fileMessage(std::string_view fileName, std::string_view what);

// UTF-8 <-> code page 932. nullopt when a character cannot be converted.
std::optional<std::string> toCp932(std::string_view utf8);
std::optional<std::string> fromCp932(std::string_view cp932);
// Whether a text can be stored as a text field: code page 932 holds it (and gives it back
// unchanged), and it has no double quote and no line end.
bool isStorableText(std::string_view utf8);

// The bytes of one record, or nullopt when a text cannot be stored.
std::optional<std::string> encodeRecord(const Fields& fields);
// Reads one record: bytes in code page 932 with quotes honoured, CR LF or LF at the end.
// Texts come back as Field::Kind::text, bare fields as numbers (a bare word is an error).
Loaded<Fields> decodeRecord(std::string_view bytes, std::string_view fileName);

}  // namespace dorimba
