#include "common/record.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>

#include "common/texts.h"

namespace dorimba {
namespace {

// What iconv gave for each text, kept for the names and team names that every match reads
// again: a table of fixed size in which a text is found from a hash of its bytes, the next
// places taken in turn when its own is (open addressing). At half full it is emptied and
// fills anew, so no run of odd texts makes it grow and a lookup stays a hash, a comparison or
// two and the copy; a general hash map spent more than that on hashing and its buckets.
class ConversionMemo {
 public:
  const std::string* find(std::string_view in) const {
    for (std::size_t i = placeOf(in);; i = (i + 1) % kPlaces) {
      const Entry& e = table_[i];
      if (!e.taken) return nullptr;
      if (e.in == in) return &e.out;
    }
  }

  void remember(std::string_view in, const std::string& out) {
    if (entries_ >= kPlaces / 2) {
      for (Entry& e : table_) e.taken = false;
      entries_ = 0;
    }
    std::size_t i = placeOf(in);
    while (table_[i].taken) i = (i + 1) % kPlaces;
    table_[i].in.assign(in);
    table_[i].out = out;
    table_[i].taken = true;
    ++entries_;
  }

 private:
  static constexpr std::size_t kPlaces = 256;

  // Mixes the first and the last eight bytes (every byte of a name of up to eight characters)
  // with the length: a few instructions, where a hash over every byte cost more than the rest
  // of the lookup. Longer texts that differ only in between share a place and its neighbours.
  static std::size_t placeOf(std::string_view in) {
    const std::size_t n = in.size();
    const char* p = in.data();
    std::uint64_t head = 0;
    std::uint64_t tail = 0;
    if (n >= 8) {
      std::memcpy(&head, p, 8);
      std::memcpy(&tail, p + n - 8, 8);
    } else if (n >= 4) {
      std::uint32_t first;
      std::uint32_t last;
      std::memcpy(&first, p, 4);
      std::memcpy(&last, p + n - 4, 4);
      head = first;
      tail = last;
    } else {
      for (std::size_t i = 0; i < n; ++i) head = head << 8 | static_cast<unsigned char>(p[i]);
    }
    const std::uint64_t mixed = (head ^ (tail * 0x9e3779b97f4a7c15u) ^ n) * 0xff51afd7ed558ccdu;
    return static_cast<std::size_t>(mixed >> 32) % kPlaces;
  }

  struct Entry {
    std::string in, out;
    bool taken = false;
  };
  std::array<Entry, kPlaces> table_;
  std::size_t entries_ = 0;
};

// One conversion descriptor per direction and thread, opened on first use and kept: opening
// one costs far more than converting a field, and every record of every file converts its texts.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    std::string ascii(kAsciiEnd, '\0');
    for (int c = 0; c < kAsciiEnd; ++c) ascii[c] = static_cast<char>(c);
    std::string back;
    asciiUnchanged_ = convertWithIconv(ascii, back) && back == ascii;
  }
  ~Converter() {
    if (opened()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool opened() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // Converts the whole input into out, or gives false; never stops half way with a partial
  // result (out is then of no use). Writing into the caller's text spares a move per field.
  bool convert(std::string_view in, std::string& out) {
    // Most fields are figures and plain words: where iconv leaves every ASCII byte as it is
    // (checked once, when the descriptor is opened), such a text needs no call at all.
    if (asciiUnchanged_ && isAscii(in)) {
      out.assign(in);
      return true;
    }
    // The other texts are the names of the teams and children, the same few dozen read in
    // every match: each is converted by iconv once and then taken from the memo.
    if (const std::string* known = memo_.find(in)) {
      out = *known;
      return true;
    }
    if (!convertWithIconv(in, out)) return false;
    // Bounded in length too, so that no odd text makes the memo large.
    if (in.size() <= kMemoTextBytes) memo_.remember(in, out);
    return true;
  }

  std::optional<std::string> convert(std::string_view in) {
    std::string out;
    if (!convert(in, out)) return std::nullopt;
    return out;
  }

 private:
  static constexpr int kAsciiEnd = 0x80;
  static constexpr std::size_t kMemoTextBytes = 64;  // a name is a few characters

  static bool isAscii(std::string_view in) {
    for (char c : in)
      if (static_cast<unsigned char>(c) >= kAsciiEnd) return false;
    return true;
  }

  bool convertWithIconv(std::string_view in, std::string& out) {
    if (!opened()) return false;
    // A conversion that failed part way may have left the descriptor in a shift state.
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    out.resize(in.size() * 4 + 16);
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
        return false;  // EILSEQ: not a character of the code page; EINVAL: cut off in a character
      }
    }
    if (iconv(cd_, nullptr, nullptr, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) return false;
    out.resize(out.size() - outLeft);
    return true;
  }

  iconv_t cd_;
  bool asciiUnchanged_ = false;
  ConversionMemo memo_;
};

Converter& toCp932Converter() {
  thread_local Converter converter("CP932", "UTF-8");
  return converter;
}

Converter& fromCp932Converter() {
  thread_local Converter converter("UTF-8", "CP932");
  return converter;
}

std::optional<std::string> utf8ToCp932(std::string_view in) { return toCp932Converter().convert(in); }
std::optional<std::string> cp932ToUtf8(std::string_view in) { return fromCp932Converter().convert(in); }

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }
bool isBlank(char c) { return c == ' ' || c == '\t'; }

// What ends a quoted text: its closing quote, or a line end, which is an error. A table, as
// the search runs over every byte of every text read.
constexpr auto kEndsQuoted = [] {
  std::array<bool, 256> ends{};
  ends['"'] = ends['\r'] = ends['\n'] = true;
  return ends;
}();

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

bool isStorableText(std::string_view utf8) {
  for (char c : utf8)
    if (c == '"' || isLineEnd(c)) return false;
  return toCp932(utf8).has_value();
}

std::optional<std::string> encodeRecord(const Fields& fields) {
  std::string out;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) out += ',';
    const Field& f = fields[i];
    if (f.kind == Field::Kind::number) {
      out += std::to_string(f.number);
      continue;
    }
    if (!isStorableText(f.text)) return std::nullopt;
    out += '"';
    out += *toCp932(f.text);
    out += '"';
  }
  out += "\r\n";
  return out;
}

namespace {

// The list form of the reading: each field appended as it comes.
class FieldList final : public FieldSink {
 public:
  explicit FieldList(Fields& fields) : fields_(fields) {}
  std::string& textField(std::size_t) override { return fields_.emplace_back().text; }
  void numberField(std::size_t, long value) override { fields_.push_back(Field::ofNumber(value)); }

 private:
  Fields& fields_;
};

}  // namespace

Loaded<Fields> decodeRecord(std::string_view bytes, std::string_view fileName) {
  Fields fields;
  // The longest record of the game has twenty fields: one allocation holds any of them.
  fields.reserve(20);
  FieldList list(fields);
  std::size_t count = 0;
  if (std::string e = decodeRecord(bytes, fileName, list, count); !e.empty())
    return Loaded<Fields>::failure(std::move(e));
  return fields;
}

// Works on the bytes: in code page 932 the second byte of a double-byte character is never a
// double quote, a comma or a line end, so the separators can be found before converting.
std::string decodeRecord(std::string_view bytes, std::string_view fileName, FieldSink& sink, std::size_t& count) {
  Converter& converter = fromCp932Converter();
  const char* p = bytes.data();
  const char* const last = p + bytes.size();
  auto skipBlanks = [&] {
    while (p != last && isBlank(*p)) ++p;
  };
  // Counted in a local: through the reference it would be stored again around every call of
  // the sink, which might alias it.
  std::size_t fields = 0;

  skipBlanks();
  if (p == last || isLineEnd(*p)) return fileMessage(fileName, text::fileEmpty);

  while (true) {
    skipBlanks();
    if (p != last && *p == '"') {
      const char* const start = ++p;
      while (p != last && !kEndsQuoted[static_cast<unsigned char>(*p)]) ++p;
      if (p == last || *p != '"') return fieldMessage(fileName, fields + 1, text::fileUnterminatedQuote);
      if (!converter.convert(std::string_view(start, static_cast<std::size_t>(p - start)), sink.textField(fields)))
        return fieldMessage(fileName, fields + 1, text::fileNotCp932);
      ++p;
      skipBlanks();
      if (p != last && *p != ',' && !isLineEnd(*p)) return fieldMessage(fileName, fields + 1, text::fileAfterQuote);
    } else {
      const char* const start = p;
      while (p != last && *p != ',' && !isLineEnd(*p)) ++p;
      std::string_view word(start, static_cast<std::size_t>(p - start));
      while (!word.empty() && isBlank(word.back())) word.remove_suffix(1);
      if (word.empty()) return fieldMessage(fileName, fields + 1, text::fileEmptyField);
      std::string_view digits = word;
      if (digits.front() == '+') digits.remove_prefix(1);
      long value = 0;
      const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
      if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size())
        return fieldMessage(fileName, fields + 1, text::fileNotANumber);
      sink.numberField(fields, value);
    }
    ++fields;
    if (p != last && *p == ',') {
      ++p;
      continue;
    }
    break;
  }
  // One record a file: after its line end only blank lines may follow.
  while (p != last && (isLineEnd(*p) || isBlank(*p))) ++p;
  if (p != last) return fileMessage(fileName, text::fileExtraData);
  count = fields;
  return {};
}

}  // namespace dorimba
