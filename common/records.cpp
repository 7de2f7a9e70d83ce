/*
 * Turns typed records into field lists and back, and refuses contents the rules do not allow.
 * All-text records share one path: textsOf lists pointers to a record's texts in file order, and
 * both directions walk that list. Records of numbers name their fields directly instead. A read
 * checks the field count, then each field's kind, and for every type but LeagueStateRecord a
 * valueError overload then judges the values. The first problem found becomes the failure message.
 */
#include "common/records.h"

#include <array>
#include <charconv>
#include <vector>

#include "common/roster.h"
#include "common/texts.h"

namespace dorimba {
namespace {

// The index counts from 0 but the notice counts from 1, as decodeRecord does: index 0 is reported
// as field 1.
std::string fieldError(std::string_view fileName, std::size_t index, std::string_view what) {
  return fileMessage(fileName, std::to_string(index + 1) + std::string(text::fileFieldSuffix) + std::string(what));
}

// Empty text when the record has exactly the fields its type needs.
std::string countError(std::size_t read, std::string_view fileName, std::size_t count) {
  if (read == count) return {};
  std::string what(read < count ? text::fileTooFewFields : text::fileTooManyFields);
  // The count due comes first, then the count found.
  what += std::string(text::fileFieldCountOpen) + std::to_string(count) + std::string(text::fileFieldCountMiddle) +
          std::to_string(read) + std::string(text::fileFieldCountClose);
  return fileMessage(fileName, what);
}

// A bare number where a text is due reads as its decimal text, as the game's figures are
// decimal texts either way.
std::string asText(const Field& f) { return f.kind == Field::Kind::text ? f.text : std::to_string(f.number); }

// A number is due: a bare number, or a quoted text that is one whole number.
bool asNumber(const Field& f, long& out) {
  if (f.kind == Field::Kind::number) {
    out = f.number;
    return true;
  }
  std::string_view t = f.text;
  if (t.empty()) return false;
  // from_chars may store a value even when text is left over: "12x" sets out to 12 and still
  // returns false. So out means something only after true.
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
  return ec == std::errc() && end == t.data() + t.size();
}

// Pointers to the texts of an array: const ones for writing a record, plain ones for reading.
template <class Pointer, class Texts>
void appendTexts(std::vector<Pointer>& out, Texts& texts) {
  // The pointers lead into the caller's record, so they hold only while that record stays alive
  // and in place.
  for (auto& t : texts) out.push_back(&t);
}

// The text fields of each all-text record, in file order; one list serves both directions.
template <class Rec, class Out>
void textsOf(Rec& r, Out& out) {
  using Plain = std::remove_const_t<Rec>;
  // The order of the calls in each branch is the file layout, and their sum is the field count a
  // read demands: a lineup has 1 + 9 + 1 + 9 = 20 fields. Reordering a branch would make existing
  // files load into the wrong members.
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
    // Stops the build for a type without a branch, rather than letting it pass as one of these
    // two.
    static_assert(std::is_same_v<Plain, SituationRecord> || std::is_same_v<Plain, BaseStateRecord>);
    appendTexts(out, r.fields);
  }
}

template <class R>
Fields textsToFields(const R& record) {
  std::vector<const std::string*> texts;
  textsOf(record, texts);
  Fields fields;
  for (const std::string* t : texts) fields.push_back(Field::ofText(*t));
  return fields;
}

template <class R>
Loaded<R> textsFromFields(const Fields& fields, std::string_view fileName) {
  R record;
  std::vector<std::string*> texts;
  textsOf(record, texts);
  // Must come before the loop, which indexes fields by the length of texts; a short record would
  // otherwise be read past its end.
  if (std::string e = countError(fields.size(), fileName, texts.size()); !e.empty()) return Loaded<R>::failure(e);
  for (std::size_t i = 0; i < texts.size(); ++i) *texts[i] = asText(fields[i]);
  return record;
}

// Reads the whole numbers of a record in file order.
template <std::size_t N>
std::string numbersFromFields(const Fields& fields, std::string_view fileName, const std::array<long*, N>& out) {
  if (std::string e = countError(fields.size(), fileName, N); !e.empty()) return e;
  // Stops at the first field that is no number. Earlier targets are already set by then, so
  // callers drop the record on an error.
  for (std::size_t i = 0; i < N; ++i)
    if (!asNumber(fields[i], *out[i])) return fieldError(fileName, i, text::fileNotANumber);
  return {};
}

// For n of 0 or more; 0 has one digit, and kMaxCount gives 9.
constexpr std::size_t digitsOf(long n) {
  std::size_t digits = 1;
  for (; n >= 10; n /= 10) ++digits;
  return digits;
}

std::string badValue(std::string_view fileName) { return fileMessage(fileName, text::fileBadValue); }

// Nine names that are all in the roster with none repeated. The test for -1 has to precede the
// lookup in seen, which it would index out of range.
bool nineDifferentRosterNames(const std::array<std::string, 9>& side) {
  std::array<bool, kRosterSize> seen{};
  for (const std::string& name : side) {
    const int i = rosterIndex(name);
    if (i < 0 || seen[i]) return false;
    seen[i] = true;
  }
  return true;
}

template <std::size_t N>
std::string countsError(const std::array<std::string, N>& texts, std::string_view fileName) {
  // Only tests the texts: a cell such as "007" passes and stays in the record as written.
  for (const std::string& t : texts)
    if (!parseCount(t)) return badValue(fileName);
  return {};
}

// What the rules take from a record beyond the kinds of its fields: an empty text when the
// record holds it, else the notice naming the file. The saved match's three records are
// checked by the restore, which reads them together (the line score depends on the half-inning).
template <class R>
std::string valueError(const R&, std::string_view) {
  // An overload for the exact type wins over this template, so only types without one get here.
  return {};
}
std::string valueError(const LineupRecord& r, std::string_view fileName) {
  return nineDifferentRosterNames(r.player) && nineDifferentRosterNames(r.cp) ? std::string() : badValue(fileName);
}
std::string valueError(const UsedPitchersRecord& r, std::string_view fileName) {
  // An empty place is free and passes; rosterIndex would give -1 for it.
  for (const auto* side : {&r.player, &r.cp})
    for (const std::string& name : *side)
      if (!name.empty() && !isRosterName(name)) return badValue(fileName);
  return {};
}
std::string valueError(const PitcherAssignmentRecord& r, std::string_view fileName) {
  // The defaults 9 and 0 pass; a cpSlot of 8 or a playerSlot of 9 belongs to the other side and
  // fails.
  const bool onTheirSides =
      r.cpSlot >= kSlotsPerSide && r.cpSlot < kSlots && r.playerSlot >= 0 && r.playerSlot < kSlotsPerSide;
  return onTheirSides ? std::string() : fileMessage(fileName, text::pitcherSlotOutOfRange);
}
std::string valueError(const SeasonTotalsRecord& r, std::string_view fileName) {
  return countsError(r.slots, fileName);
}
std::string valueError(const PlayerTotalsRecord& r, std::string_view fileName) {
  return countsError(r.slots, fileName);
}
std::string valueError(const WinLossDrawRecord& r, std::string_view fileName) { return countsError(r.cells, fileName); }
std::string valueError(const PastSeasonsRecord& r, std::string_view fileName) {
  return countsError(r.seasonNumbers, fileName);
}

// Has to stay below the valueError overloads. They sit in an unnamed namespace, where
// argument-dependent lookup does not find them, so one declared later would be silently passed
// over for the template that accepts everything.
template <class R>
Loaded<R> checked(Loaded<R> read, std::string_view fileName) {
  // A failed read holds no value to check, so its own message goes on unchanged.
  if (!read) return read;
  if (std::string e = valueError(*read, fileName); !e.empty()) return Loaded<R>::failure(std::move(e));
  return read;
}

}  // namespace

template <>
Fields toFields<LeagueStateRecord>(const LeagueStateRecord& record) {
  return {Field::ofNumber(record.state)};
}
template <>
Loaded<LeagueStateRecord> fromFields<LeagueStateRecord>(const Fields& fields, std::string_view fileName) {
  LeagueStateRecord r;
  // Any whole number is accepted, with no range check after it.
  if (std::string e = numbersFromFields<1>(fields, fileName, {&r.state}); !e.empty())
    return Loaded<LeagueStateRecord>::failure(e);
  return r;
}

template <>
Fields toFields<PitcherAssignmentRecord>(const PitcherAssignmentRecord& record) {
  // The CP's slot is written first, and the read below lists its targets in the same order.
  return {Field::ofNumber(record.cpSlot), Field::ofNumber(record.playerSlot)};
}
template <>
Loaded<PitcherAssignmentRecord> fromFields<PitcherAssignmentRecord>(const Fields& fields, std::string_view fileName) {
  PitcherAssignmentRecord r;
  if (std::string e = numbersFromFields<2>(fields, fileName, {&r.cpSlot, &r.playerSlot}); !e.empty())
    return Loaded<PitcherAssignmentRecord>::failure(e);
  // The type is spelled out because r is a plain record: R could not be deduced through the
  // conversion to Loaded.
  return checked<PitcherAssignmentRecord>(r, fileName);
}

// Defines both directions for one all-text type. A new one also needs a branch in textsOf and, if
// its values have rules, a valueError overload.
#define DORIMBA_TEXT_RECORD(R)                                               \
  template <>                                                                \
  Fields toFields<R>(const R& record) {                                      \
    return textsToFields(record);                                            \
  }                                                                          \
  template <>                                                                \
  Loaded<R> fromFields<R>(const Fields& fields, std::string_view fileName) { \
    return checked(textsFromFields<R>(fields, fileName), fileName);          \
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

std::optional<long> parseCount(std::string_view t) {
  // The limit is on characters, so leading zeros and a sign use it up: "0000000012" is refused
  // although its value is 12. Nine characters also cannot overflow a long.
  if (t.empty() || t.size() > digitsOf(kMaxCount)) return std::nullopt;
  long n = 0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
  // Refuses "12a", where parsing stops before the end, and "-5", which parses but is negative.
  if (ec != std::errc() || end != t.data() + t.size() || n < 0 || n > kMaxCount) return std::nullopt;
  return n;
}

LeagueStateRecord initialLeagueState() { return {0}; }

PastSeasonsRecord initialPastSeasons() {
  PastSeasonsRecord r;
  // The numbers cannot be left empty like the other cells, since a read demands a count in each.
  r.seasonNumbers = {"1", "2", "3"};
  return r;
}

UsedPitchersRecord emptyUsedPitchers() { return {}; }

SeasonTotalsRecord zeroSeasonTotals() {
  SeasonTotalsRecord r;
  // An empty cell is not a count, so a record left at its defaults would be refused when read
  // back.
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
