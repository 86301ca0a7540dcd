#pragma once
// Checking a TrueType file before the rasteriser reads it. The rasteriser trusts every offset and count in
// the file; a font a modder replaced may hold any bytes.
#include <cstdint>
#include <span>
#include <string>

namespace pelorin::engine {

/// What is wrong with a font file's tables, or "" when every table, record and glyph the rasteriser reads
/// lies inside the file: the table directory, head, hhea, maxp, hmtx, loca, every glyph's outline
/// (composite glyphs included, with no cycles), the Unicode character map and the kerning tables.
std::string FontTablesProblem(std::span<const std::uint8_t> data);

}  // namespace pelorin::engine
