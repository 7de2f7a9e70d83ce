#include "common/record.h"

#include <iconv.h>

#include <cerrno>
#include <charconv>
#include <limits>

#include "common/texts.h"

namespace dorimba {
namespace {

// One conversion descriptor per direction and thread, opened on first use and kept: opening
// one costs far more than converting a field, and every record of every file converts its texts.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (opened()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts the whole input or gives nullopt; never stops half way with a partial result.
  std::optional<std::string> convert(std::string_view in) {
    if (!opened()) return std::nullopt;
    // A conversion that failed part way may have left the descriptor in a shift state.
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    std::string out(in.size() * 4 + 16, '\0');
    char* inPtr = const_cast<char*>(in.data());
    std::size_t inLeft = in.size();
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    while (inLeft > 0) {
      if (iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) {
        if (errno == E2BIG) {
          const std::size_t used = out.size() - outLeft;
          out.resize(out.size() * 2);
          outPtr = out.data() + used;
          outLeft = out.size() - used;
          continue;
        }
        return std::nullopt;  // EILSEQ: not a character of the code page; EINVAL: cut off in a character
      }
    }
    if (iconv(cd_, nullptr, nullptr, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) return std::nullopt;
    out.resize(out.size() - outLeft);
    return out;
  }

 private:
  bool opened() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  iconv_t cd_;
};

std::optional<std::string> utf8ToCp932(std::string_view in) {
  thread_local Converter converter("CP932", "UTF-8");
  return converter.convert(in);
}

std::optional<std::string> cp932ToUtf8(std::string_view in) {
  thread_local Converter converter("UTF-8", "CP932");
  return converter.convert(in);
}

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }
bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string fieldMessage(std::string_view fileName, std::size_t fieldNumber, std::string_view what) {
  return fileMessage(fileName, std::to_string(fieldNumber) + std::string(text::fileFieldSuffix) + std::string(what));
}

}  // namespace

std::string fileMessage(std::string_view fileName, std::string_view what) {
  return std::string(text::fileMessageOpen) + std::string(fileName) + std::string(text::fileMessageClose) +
         std::string(what);
}

std::optional<std::string> toCp932(std::string_view utf8) {
  // iconv maps a few characters one way only (a yen sign becomes a backslash); such a text
  // would not read back as written, so it counts as one the code page cannot hold.
  std::optional<std::string> bytes = utf8ToCp932(utf8);
  if (!bytes) return std::nullopt;
  std::optional<std::string> back = cp932ToUtf8(*bytes);
  if (!back || *back != utf8) return std::nullopt;
  return bytes;
}

std::optional<std::string> fromCp932(std::string_view cp932) { return cp932ToUtf8(cp932); }

namespace {

// The text's bytes in a quoted field, or nullopt for one the files cannot hold: a quote or a
// line end would end the field early, and the code page must read it back as written.
std::optional<std::string> storableBytes(std::string_view utf8) {
  for (char c : utf8)
    if (c == '"' || isLineEnd(c)) return std::nullopt;
  return toCp932(utf8);
}

}  // namespace

bool isStorableText(std::string_view utf8) { return storableBytes(utf8).has_value(); }

std::optional<std::string> encodeRecord(const Fields& fields) {
  std::string out;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) out += ',';
    const Field& f = fields[i];
    if (f.kind == Field::Kind::number) {
      out += std::to_string(f.number);
      continue;
    }
    const std::optional<std::string> bytes = storableBytes(f.text);
    if (!bytes) return std::nullopt;
    out += '"';
    out += *bytes;
    out += '"';
  }
  out += "\r\n";
  return out;
}

// Works on the bytes: in code page 932 the second byte of a double-byte character is never a
// double quote, a comma or a line end, so the separators can be found before converting.
Loaded<Fields> decodeRecord(std::string_view bytes, std::string_view fileName) {
  Fields fields;
  std::size_t pos = 0;
  const std::size_t size = bytes.size();
  auto skipBlanks = [&] {
    while (pos < size && isBlank(bytes[pos])) ++pos;
  };

  skipBlanks();
  if (pos >= size || isLineEnd(bytes[pos])) return Loaded<Fields>::failure(fileMessage(fileName, text::fileEmpty));

  while (true) {
    const std::size_t number = fields.size() + 1;
    skipBlanks();
    if (pos < size && bytes[pos] == '"') {
      const std::size_t start = pos + 1;
      std::size_t end = start;
      while (end < size && bytes[end] != '"' && !isLineEnd(bytes[end])) ++end;
      if (end >= size || bytes[end] != '"')
        return Loaded<Fields>::failure(fieldMessage(fileName, number, text::fileUnterminatedQuote));
      std::optional<std::string> utf8 = fromCp932(bytes.substr(start, end - start));
      if (!utf8) return Loaded<Fields>::failure(fieldMessage(fileName, number, text::fileNotCp932));
      fields.push_back(Field::ofText(*utf8));
      pos = end + 1;
      skipBlanks();
      if (pos < size && bytes[pos] != ',' && !isLineEnd(bytes[pos]))
        return Loaded<Fields>::failure(fieldMessage(fileName, number, text::fileAfterQuote));
    } else {
      const std::size_t start = pos;
      while (pos < size && bytes[pos] != ',' && !isLineEnd(bytes[pos])) ++pos;
      std::string_view word = bytes.substr(start, pos - start);
      while (!word.empty() && isBlank(word.back())) word.remove_suffix(1);
      if (word.empty()) return Loaded<Fields>::failure(fieldMessage(fileName, number, text::fileEmptyField));
      std::string_view digits = word;
      if (digits.front() == '+') digits.remove_prefix(1);
      long value = 0;
      const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
      if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size())
        return Loaded<Fields>::failure(fieldMessage(fileName, number, text::fileNotANumber));
      fields.push_back(Field::ofNumber(value));
    }
    if (pos < size && bytes[pos] == ',') {
      ++pos;
      continue;
    }
    break;
  }
  // One record a file: after its line end only blank lines may follow.
  while (pos < size && (isLineEnd(bytes[pos]) || isBlank(bytes[pos]))) ++pos;
  if (pos < size) return Loaded<Fields>::failure(fileMessage(fileName, text::fileExtraData));
  return fields;
}

}  // namespace dorimba
