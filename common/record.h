#pragma once
// The data file record: one record on one line, fields separated by commas, texts in double
// quotes, whole numbers bare, CR LF at the end, text in code page 932 (iconv's "CP932").

#include <cstdint>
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
  // Two forms rather than one by value, which would move a returned record twice.
  Loaded(const T& value) : value_(value) {}
  Loaded(T&& value) : value_(std::move(value)) {}
  // A default value, to be filled in place.
  explicit Loaded(std::in_place_t) : value_(std::in_place) {}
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

// Where the fields of a record go as they are read, in file order. A typed record takes its
// texts straight into its members this way, with no list of fields built and taken apart
// between: the start-up of a match reads a hundred and more of them.
class FieldSink {
 public:
  // The text that field `index` (from 0) is converted into.
  virtual std::string& textField(std::size_t index) = 0;
  virtual void numberField(std::size_t index, long value) = 0;

 protected:
  ~FieldSink() = default;
};

// The same reading as above, each field handed to the sink as soon as it is read. Empty text
// on success, with the number of fields in `count`; else the message, the same one as above
// (the sink may then hold some of the fields).
std::string decodeRecord(std::string_view bytes, std::string_view fileName, FieldSink& sink, std::size_t& count);

}  // namespace dorimba
