#pragma once
// The eighteen characters' profiles as the formation window's card and the draft's character
// frame show them. Shown character for character: some batter texts end in an ASCII blank and
// two write their middle full stop half-width; nothing computes with these texts.

#include <array>
#include <string_view>

#include "common/roster.h"

namespace dorimba {

struct CharacterProfile {
  std::string_view name;
  std::string_view sex;  // "男" or "女"
  std::string_view comment;
  std::string_view batter;
  std::string_view pitcher;
};

// Row k is the character at roster index k.
extern const std::array<CharacterProfile, kRosterSize> characterProfiles;

// The row the formation window's card shows for a name label's caption: the first seventeen
// rows by exact text; any other caption takes the last row.
int profileRowForCaption(std::string_view caption);

}  // namespace dorimba
