#pragma once
// The texts of the match window's hover tips: a character's batting or pitching profile and a
// runner's leg speed. Fixed texts keyed by the exact name; they take no part in any draw.

#include <string>
#include <string_view>

namespace dorimba {

// Lines joined by a lone carriage return, no trailing one. Any text that is none of the first
// seventeen roster names (たーちゃん included) gets たーちゃん's profile.
std::string battingProfile(std::string_view name);
std::string pitchingProfile(std::string_view name);

// "足：遅い" / "足：速い" / "足：普通", or "ランナーなし" for a text that names no runner.
std::string_view runnerSpeedTip(std::string_view runnerName);

// The portrait tip of a side's panel: the batting profile while that side bats, the pitching
// profile while it fields. The name is the panel's caption.
std::string portraitTip(bool sideBats, std::string_view panelCaption);

}  // namespace dorimba
