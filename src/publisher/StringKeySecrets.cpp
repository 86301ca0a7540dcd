/*
 * Decides by name alone whether a value is secret, and swaps such a value for the mask before it
 * is shown.
 */
#include "publisher/StringKeySecrets.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace pelorin::game {

namespace {

// Adjust event tokens whose names don't say what they are.
constexpr std::array<std::string_view, 3> kEventTokens = {"GAME_FINISH", "ADJUST_EVENT_RV24", "ADJUST_EVENT_RVIV24"};
constexpr std::array<std::string_view, 4> kSecretWords = {"token", "key", "secret", "password"};

}  // namespace

bool StringKeySecrets::IsSecret(std::string_view name) {
  // An exact, case-sensitive match, unlike the word search below.
  if (std::find(kEventTokens.begin(), kEventTokens.end(), name) != kEventTokens.end()) return true;
  std::string lower(name);
  // std::tolower is undefined for most negative values, hence the unsigned char.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // A word counts anywhere in the name: "AppKey" becomes "appkey" and matches "key", while
  // "GameName" matches none.
  return std::any_of(kSecretWords.begin(), kSecretWords.end(),
                     [&](std::string_view word) { return lower.find(word) != std::string::npos; });
}

std::string StringKeySecrets::Shown(std::string_view name, const std::string& value) {
  if (value.empty() || !IsSecret(name)) return value;
  return kMask;
}

}  // namespace pelorin::game
