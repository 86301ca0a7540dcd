/*
 * Decodes in one forward pass: the lead byte sets the sequence's length, continuation bytes add
 * six bits each, and the result is checked before it is stored.
 */
#include "engine/ui/Utf8.h"

namespace pelorin::engine {

std::u32string DecodeUtf8(std::string_view text) {
  constexpr char32_t kReplacement = 0xFFFD;
  std::u32string out;
  out.reserve(text.size());
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  std::size_t i = 0;
  while (i < n) {
    const unsigned char b = s[i];
    int length;
    char32_t cp;
    if (b < 0x80) {
      out.push_back(b);
      ++i;
      continue;
    } else if ((b & 0xE0) == 0xC0) {
      length = 2;
      cp = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
      length = 3;
      cp = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
      length = 4;
      cp = b & 0x07;
    } else {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    int read = 1;
    while (read < length && i + read < n && (s[i + read] & 0xC0) == 0x80) {
      // For E2 82 AC the value goes from 0x2 to 0x82 to 0x20AC.
      cp = (cp << 6) | (s[i + read] & 0x3F);
      ++read;
    }
    static constexpr char32_t kMinimum[5] = {0, 0, 0x80, 0x800, 0x10000};
    // C0 80 decodes to 0, below the two-byte minimum of 0x80, so it is replaced.
    if (read < length || cp < kMinimum[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    out.push_back(cp);
    // Only consumed bytes are skipped; the byte that broke a sequence is decoded afresh.
    i += read;
  }
  return out;
}

}  // namespace pelorin::engine
