#pragma once
// The pickoff faces: by the bases occupied and the pitcher's pickoff class. A face only ever
// names an occupied base.

#include "common/roster.h"
#include "common/texts.h"
#include "faces/band.h"

namespace dorimba::tables {

enum class PickoffClass { best, middle, worst };

// clang-format off
inline constexpr Row<PickoffClass> pickoffClasses[] = {
  {keys(name::masao, name::sinpei), PickoffClass::best},
  {keys(name::yuuki, name::ryou, name::kappe, name::takesi, name::gariben, name::yuuko), PickoffClass::middle},
  // だいすけ, キムタケ, ひでぷー, ジョージ, じろう, ひろみち, やました, ミカ, なおみ, たーちゃん
  {everyOther, PickoffClass::worst},
};
// clang-format on

// Occupied bases as three flags: first, second, third.
struct BaseFlags {
  bool first;
  bool second;
  bool third;
  constexpr bool operator==(const BaseFlags&) const = default;
};

struct PickoffRow {
  BaseFlags bases;
  Table best;
  Table middle;
  Table worst;
};

using text::firstBaseOut, text::firstBaseSafe, text::secondBaseOut, text::secondBaseSafe, text::thirdBaseOut,
    text::thirdBaseSafe;

// clang-format off
// One runner: the out face, then the safe face.
inline constexpr Band pickoff100Best[]   = {{0, 34, firstBaseOut},  {35, 99, firstBaseSafe}};
inline constexpr Band pickoff100Middle[] = {{0,  9, firstBaseOut},  {10, 99, firstBaseSafe}};
inline constexpr Band pickoff100Worst[]  = {{0,  2, firstBaseOut},  { 3, 99, firstBaseSafe}};
inline constexpr Band pickoff010Best[]   = {{0,  9, secondBaseOut}, {10, 99, secondBaseSafe}};
inline constexpr Band pickoff010Middle[] = {{0,  4, secondBaseOut}, { 5, 99, secondBaseSafe}};
inline constexpr Band pickoff010Worst[]  = {{0,  2, secondBaseOut}, { 3, 99, secondBaseSafe}};
inline constexpr Band pickoff001Best[]   = {{0, 34, thirdBaseOut},  {35, 99, thirdBaseSafe}};
inline constexpr Band pickoff001Middle[] = {{0, 14, thirdBaseOut},  {15, 99, thirdBaseSafe}};
inline constexpr Band pickoff001Worst[]  = {{0,  4, thirdBaseOut},  { 5, 99, thirdBaseSafe}};

// Two runners: out at the first-named base, out at the second-named, safe at the first-named,
// safe at the second-named.
inline constexpr Band pickoff101Best[]   = {{0, 11, firstBaseOut}, {12, 34, thirdBaseOut},  {35, 64, firstBaseSafe}, {65, 99, thirdBaseSafe}};
inline constexpr Band pickoff101Middle[] = {{0,  7, firstBaseOut}, { 8, 14, thirdBaseOut},  {15, 59, firstBaseSafe}, {60, 99, thirdBaseSafe}};
inline constexpr Band pickoff101Worst[]  = {{0,  1, firstBaseOut}, { 2,  4, thirdBaseOut},  { 5, 49, firstBaseSafe}, {50, 99, thirdBaseSafe}};
inline constexpr Band pickoff110Best[]   = {{0, 16, firstBaseOut}, {17, 34, secondBaseOut}, {35, 64, firstBaseSafe}, {65, 99, secondBaseSafe}};
inline constexpr Band pickoff110Middle[] = {{0,  7, firstBaseOut}, { 8, 14, secondBaseOut}, {15, 59, firstBaseSafe}, {60, 99, secondBaseSafe}};
inline constexpr Band pickoff110Worst[]  = {{0,  1, firstBaseOut}, { 2,  4, secondBaseOut}, { 5, 49, firstBaseSafe}, {50, 99, secondBaseSafe}};
inline constexpr Band pickoff011Best[]   = {{0, 16, thirdBaseOut}, {17, 34, secondBaseOut}, {35, 64, thirdBaseSafe}, {65, 99, secondBaseSafe}};
inline constexpr Band pickoff011Middle[] = {{0,  7, thirdBaseOut}, { 8, 14, secondBaseOut}, {15, 59, thirdBaseSafe}, {60, 99, secondBaseSafe}};
inline constexpr Band pickoff011Worst[]  = {{0,  1, thirdBaseOut}, { 2,  4, secondBaseOut}, { 5, 49, thirdBaseSafe}, {50, 99, secondBaseSafe}};

// All three: out at third, second, first, then safe at third, second, first.
inline constexpr Band pickoff111Best[]   = {{0, 10, thirdBaseOut}, {11, 21, secondBaseOut}, {22, 34, firstBaseOut}, {35, 56, thirdBaseSafe}, {57, 78, secondBaseSafe}, {79, 99, firstBaseSafe}};
inline constexpr Band pickoff111Middle[] = {{0,  4, thirdBaseOut}, { 5,  9, secondBaseOut}, {10, 14, firstBaseOut}, {15, 52, thirdBaseSafe}, {53, 80, secondBaseSafe}, {81, 99, firstBaseSafe}};
inline constexpr Band pickoff111Worst[]  = {{0,  1, thirdBaseOut}, { 2,  2, secondBaseOut}, { 3,  4, firstBaseOut}, { 5, 36, thirdBaseSafe}, {37, 68, secondBaseSafe}, {69, 99, firstBaseSafe}};

inline constexpr PickoffRow pickoffRows[] = {
  {{true,  false, false}, pickoff100Best, pickoff100Middle, pickoff100Worst},
  {{false, true,  false}, pickoff010Best, pickoff010Middle, pickoff010Worst},
  {{false, false, true},  pickoff001Best, pickoff001Middle, pickoff001Worst},
  {{true,  false, true},  pickoff101Best, pickoff101Middle, pickoff101Worst},
  {{true,  true,  false}, pickoff110Best, pickoff110Middle, pickoff110Worst},
  {{false, true,  true},  pickoff011Best, pickoff011Middle, pickoff011Worst},
  {{true,  true,  true},  pickoff111Best, pickoff111Middle, pickoff111Worst},
};
// clang-format on

// The table for these bases and class; empty for empty bases, where no pickoff is thrown.
constexpr Table pickoffTable(BaseFlags bases, PickoffClass c) {
  for (const PickoffRow& row : pickoffRows) {
    if (!(row.bases == bases)) continue;
    switch (c) {
      case PickoffClass::best:
        return row.best;
      case PickoffClass::middle:
        return row.middle;
      case PickoffClass::worst:
        return row.worst;
    }
  }
  return {};
}

}  // namespace dorimba::tables
