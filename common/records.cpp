#include "common/records.h"

#include <array>
#include <charconv>
#include <vector>

#include "common/roster.h"
#include "common/texts.h"

namespace dorimba {
namespace {

std::string fieldError(std::string_view fileName, std::size_t index, std::string_view what) {
  return fileMessage(fileName, std::to_string(index + 1) + std::string(text::fileFieldSuffix) + std::string(what));
}

// Empty text when the record has exactly the fields its type needs.
std::string countError(std::size_t read, std::string_view fileName, std::size_t count) {
  if (read == count) return {};
  std::string what(read < count ? text::fileTooFewFields : text::fileTooManyFields);
  what += std::string(text::fileFieldCountOpen) + std::to_string(count) + std::string(text::fileFieldCountMiddle) +
          std::to_string(read) + std::string(text::fileFieldCountClose);
  return fileMessage(fileName, what);
}

// A bare number where a text is due reads as its decimal text, as the game's figures are
// decimal texts either way.
std::string numberText(long number) { return std::to_string(number); }

void takeText(Field&& f, std::string& out) {
  if (f.kind == Field::Kind::text)
    out = std::move(f.text);
  else
    out = numberText(f.number);
}

// A number is due: a bare number, or a quoted text that is one whole number.
bool asNumber(const Field& f, long& out) {
  if (f.kind == Field::Kind::number) {
    out = f.number;
    return true;
  }
  std::string_view t = f.text;
  if (t.empty()) return false;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
  return ec == std::errc() && end == t.data() + t.size();
}

// Pointers to the texts of an array: const ones for writing a record, plain ones for reading.
template <class Out, class Texts>
void appendTexts(Out& out, Texts& texts) {
  for (auto& t : texts) out.push_back(&t);
}

// The text fields of each all-text record, in file order; one list serves both directions.
template <class Rec, class Out>
void textsOf(Rec& r, Out& out) {
  using Plain = std::remove_const_t<Rec>;
  if constexpr (std::is_same_v<Plain, LineupRecord>) {
    out.push_back(&r.playerTeam);
    appendTexts(out, r.player);
    out.push_back(&r.cpTeam);
    appendTexts(out, r.cp);
  } else if constexpr (std::is_same_v<Plain, UsedPitchersRecord>) {
    appendTexts(out, r.player);
    appendTexts(out, r.cp);
  } else if constexpr (std::is_same_v<Plain, PastSeasonsRecord>) {
    appendTexts(out, r.seasonNumbers);
    appendTexts(out, r.winnerSides);
    appendTexts(out, r.winnerTeams);
    appendTexts(out, r.battingChampions);
    appendTexts(out, r.rbiLeaders);
    appendTexts(out, r.homeRunLeaders);
  } else if constexpr (std::is_same_v<Plain, SeasonTotalsRecord> || std::is_same_v<Plain, PlayerTotalsRecord>) {
    appendTexts(out, r.slots);
  } else if constexpr (std::is_same_v<Plain, WinLossDrawRecord>) {
    appendTexts(out, r.cells);
  } else if constexpr (std::is_same_v<Plain, LineScoreRecord>) {
    appendTexts(out, r.cells);
  } else {
    static_assert(std::is_same_v<Plain, SituationRecord> || std::is_same_v<Plain, BaseStateRecord>);
    appendTexts(out, r.fields);
  }
}

// The texts of one all-text record, in file order. Every member of such a record is a text, so
// its size bounds their count and the list needs no allocation of its own.
template <class R, class Pointer>
class TextList {
 public:
  void push_back(Pointer p) { items_[size_++] = p; }
  std::size_t size() const { return size_; }
  Pointer operator[](std::size_t i) const { return items_[i]; }

 private:
  std::array<Pointer, sizeof(R) / sizeof(std::string)> items_{};
  std::size_t size_ = 0;
};

template <class R>
Fields textsToFields(const R& record) {
  TextList<R, const std::string*> texts;
  textsOf(record, texts);
  Fields fields;
  fields.reserve(texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) fields.push_back(Field::ofText(*texts[i]));
  return fields;
}

template <class R>
Loaded<R> textsFromFields(Fields& fields, std::string_view fileName) {
  R record;
  TextList<R, std::string*> texts;
  textsOf(record, texts);
  if (std::string e = countError(fields.size(), fileName, texts.size()); !e.empty()) return Loaded<R>::failure(e);
  for (std::size_t i = 0; i < texts.size(); ++i) takeText(std::move(fields[i]), *texts[i]);
  return record;
}

// Takes the fields of an all-text record as they are read, each into its member.
template <class R>
class TextSink final : public FieldSink {
 public:
  explicit TextSink(R& record) { textsOf(record, texts_); }
  std::size_t size() const { return texts_.size(); }
  std::string& textField(std::size_t index) override { return index < texts_.size() ? *texts_[index] : spare_; }
  void numberField(std::size_t index, long value) override {
    if (index < texts_.size()) *texts_[index] = numberText(value);
  }

 private:
  TextList<R, std::string*> texts_;
  std::string spare_;  // a field past the record's last is read and checked all the same
};

template <class R>
std::string textsFromBytes(std::string_view bytes, std::string_view fileName, R& record) {
  TextSink<R> sink(record);
  std::size_t count = 0;
  if (std::string e = decodeRecord(bytes, fileName, sink, count); !e.empty()) return e;
  return countError(count, fileName, sink.size());
}

// Reads the whole numbers of a record in file order; `read` is how many fields the file held.
template <std::size_t N>
std::string numbersFromFields(const Field* fields, std::size_t read, std::string_view fileName,
                              const std::array<long*, N>& out) {
  if (std::string e = countError(read, fileName, N); !e.empty()) return e;
  for (std::size_t i = 0; i < N; ++i)
    if (!asNumber(fields[i], *out[i])) return fieldError(fileName, i, text::fileNotANumber);
  return {};
}

// Keeps the first N fields of an all-number record as read: a quoted number is one too.
template <std::size_t N>
class NumberSink final : public FieldSink {
 public:
  std::string& textField(std::size_t index) override {
    Field& f = index < N ? fields_[index] : spare_;
    f.kind = Field::Kind::text;
    return f.text;
  }
  void numberField(std::size_t index, long value) override {
    if (index < N) fields_[index] = Field::ofNumber(value);
  }
  const Field* fields() const { return fields_.data(); }

 private:
  std::array<Field, N> fields_;
  Field spare_;
};

template <std::size_t N>
std::string numbersFromBytes(std::string_view bytes, std::string_view fileName, const std::array<long*, N>& out) {
  NumberSink<N> sink;
  std::size_t count = 0;
  if (std::string e = decodeRecord(bytes, fileName, sink, count); !e.empty()) return e;
  return numbersFromFields<N>(sink.fields(), count, fileName, out);
}

}  // namespace

template <>
Fields toFields<LeagueStateRecord>(const LeagueStateRecord& record) {
  return {Field::ofNumber(record.state)};
}
template <>
Loaded<LeagueStateRecord> fromFields<LeagueStateRecord>(Fields fields, std::string_view fileName) {
  LeagueStateRecord r;
  if (std::string e = numbersFromFields<1>(fields.data(), fields.size(), fileName, {&r.state}); !e.empty())
    return Loaded<LeagueStateRecord>::failure(e);
  return r;
}
template <>
std::string decodeInto<LeagueStateRecord>(std::string_view bytes, std::string_view fileName,
                                          LeagueStateRecord& record) {
  return numbersFromBytes<1>(bytes, fileName, {&record.state});
}

template <>
Fields toFields<PitcherAssignmentRecord>(const PitcherAssignmentRecord& record) {
  return {Field::ofNumber(record.cpSlot), Field::ofNumber(record.playerSlot)};
}
template <>
Loaded<PitcherAssignmentRecord> fromFields<PitcherAssignmentRecord>(Fields fields, std::string_view fileName) {
  PitcherAssignmentRecord r;
  if (std::string e = numbersFromFields<2>(fields.data(), fields.size(), fileName, {&r.cpSlot, &r.playerSlot});
      !e.empty())
    return Loaded<PitcherAssignmentRecord>::failure(e);
  return r;
}
template <>
std::string decodeInto<PitcherAssignmentRecord>(std::string_view bytes, std::string_view fileName,
                                                PitcherAssignmentRecord& record) {
  return numbersFromBytes<2>(bytes, fileName, {&record.cpSlot, &record.playerSlot});
}

#define DORIMBA_TEXT_RECORD(R)                                                              \
  template <>                                                                               \
  Fields toFields<R>(const R& record) {                                                     \
    return textsToFields(record);                                                           \
  }                                                                                         \
  template <>                                                                               \
  Loaded<R> fromFields<R>(Fields fields, std::string_view fileName) {                       \
    return textsFromFields<R>(fields, fileName);                                            \
  }                                                                                         \
  template <>                                                                               \
  std::string decodeInto<R>(std::string_view bytes, std::string_view fileName, R& record) { \
    return textsFromBytes(bytes, fileName, record);                                         \
  }
DORIMBA_TEXT_RECORD(LineupRecord)
DORIMBA_TEXT_RECORD(UsedPitchersRecord)
DORIMBA_TEXT_RECORD(SeasonTotalsRecord)
DORIMBA_TEXT_RECORD(PlayerTotalsRecord)
DORIMBA_TEXT_RECORD(WinLossDrawRecord)
DORIMBA_TEXT_RECORD(PastSeasonsRecord)
DORIMBA_TEXT_RECORD(LineScoreRecord)
DORIMBA_TEXT_RECORD(SituationRecord)
DORIMBA_TEXT_RECORD(BaseStateRecord)
#undef DORIMBA_TEXT_RECORD

namespace {

bool nineDifferentRosterNames(const std::array<std::string, 9>& side) {
  std::array<bool, kRosterSize> seen{};
  for (const std::string& name : side) {
    const int i = rosterIndex(name);
    if (i < 0 || seen[i]) return false;
    seen[i] = true;
  }
  return true;
}

}  // namespace

std::string lineupNamesError(const LineupRecord& lineup, std::string_view fileName) {
  if (nineDifferentRosterNames(lineup.player) && nineDifferentRosterNames(lineup.cp)) return {};
  return fileMessage(fileName, text::fileBadValue);
}

std::string usedPitcherNamesError(const UsedPitchersRecord& used, std::string_view fileName) {
  for (const auto* side : {&used.player, &used.cp})
    for (const std::string& name : *side)
      if (!name.empty() && !isRosterName(name)) return fileMessage(fileName, text::fileBadValue);
  return {};
}

LeagueStateRecord initialLeagueState() { return {0}; }

PastSeasonsRecord initialPastSeasons() {
  PastSeasonsRecord r;
  r.seasonNumbers = {"1", "2", "3"};
  return r;
}

UsedPitchersRecord emptyUsedPitchers() { return {}; }

SeasonTotalsRecord zeroSeasonTotals() {
  SeasonTotalsRecord r;
  r.slots.fill("0");
  return r;
}

PlayerTotalsRecord zeroPlayerTotals() {
  PlayerTotalsRecord r;
  r.slots.fill("0");
  return r;
}

WinLossDrawRecord zeroWinLossDraw() {
  WinLossDrawRecord r;
  r.cells.fill("0");
  return r;
}

}  // namespace dorimba
