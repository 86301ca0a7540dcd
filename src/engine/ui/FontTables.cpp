/*
 * Walks the raw bytes of a font file in the order the tables depend on each other and turns the
 * first problem met into a message. The directory step locates the tables, the metrics step reads
 * the glyph count and the width of glyph offsets, and the glyph step uses both; the character map
 * and kerning steps need only the directory. All reads go through small views that carry their own
 * length, so a check against a view is a check against the table it covers. No step changes or
 * copies the font data, which must outlive the check.
 */
#include "engine/ui/FontTables.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

namespace pelorin::engine {

namespace {

// Composite glyphs name other glyphs; the rasteriser follows them by recursion.
constexpr int kMaxCompositeDepth = 16;

// A bounds-checked view of part of the file. Reads past the end are the caller's to check with Has().
class Bytes {
 public:
  // The constructor doesn't check that the range lies in the data; Sub() and the whole-file view
  // in Checker are what keep it there.
  Bytes(std::span<const std::uint8_t> data, std::uint64_t offset, std::uint64_t length)
      : _data(data), _offset(offset), _length(length) {}
  std::uint64_t Length() const { return _length; }
  // Written as a subtraction because at + count could wrap around; the first test keeps _length -
  // at from going below zero.
  bool Has(std::uint64_t at, std::uint64_t count) const { return at <= _length && count <= _length - at; }
  std::uint16_t U16(std::uint64_t at) const {
    // Font files are big-endian: bytes 0x12 0x34 give 0x1234 on any machine.
    return static_cast<std::uint16_t>((_data[_offset + at] << 8) | _data[_offset + at + 1]);
  }
  std::uint32_t U32(std::uint64_t at) const { return (static_cast<std::uint32_t>(U16(at)) << 16) | U16(at + 2); }
  std::uint8_t U8(std::uint64_t at) const { return _data[_offset + at]; }
  /// A part of this view; empty when it doesn't fit.
  Bytes Sub(std::uint64_t at, std::uint64_t count) const {
    // An empty view fails the next Has() for one byte or more, so callers can take a part first
    // and check it afterwards.
    return Has(at, count) ? Bytes(_data, _offset + at, count) : Bytes(_data, _offset, 0);
  }
  /// From `at` to the end of this view.
  Bytes From(std::uint64_t at) const { return at <= _length ? Sub(at, _length - at) : Bytes(_data, _offset, 0); }

 private:
  std::span<const std::uint8_t> _data;
  std::uint64_t _offset;
  std::uint64_t _length;
};

using Problem = std::optional<std::string>;

// State for one pass over one file. The steps fill the fields as they go, so a later step may rely
// on what an earlier one has proved.
class Checker {
 public:
  explicit Checker(std::span<const std::uint8_t> data) : _data(data), _file(data, 0, data.size()) {}

  std::string Run() {
    // The order matters: Find() needs _start and _numTables from Directory(), and Glyphs() needs
    // _numGlyphs and _longLoca from Metrics().
    if (Problem p = Directory()) return *p;
    if (Problem p = Metrics()) return *p;
    if (Problem p = Glyphs()) return *p;
    if (Problem p = CharacterMap()) return *p;
    if (Problem p = Kerning()) return *p;
    return "";
  }

 private:
  std::optional<Bytes> Find(std::string_view tag) const {
    // The first table of a tag is the one the rasteriser uses.
    for (std::uint32_t i = 0; i < _numTables; ++i) {
      // A directory has a 12-byte header and then 16 bytes per table: tag, checksum, offset,
      // length. With _start 0, record 2 begins at byte 44.
      const std::uint64_t record = _start + 12 + 16ull * i;
      if (std::equal(tag.begin(), tag.end(), _data.begin() + static_cast<std::ptrdiff_t>(record)))
        return _file.Sub(_file.U32(record + 8), _file.U32(record + 12));
    }
    // Nullopt means the tag isn't listed; a table that is listed with length 0 still comes back,
    // as an empty view.
    return std::nullopt;
  }

  // Once this returns no problem, every listed table lies inside the file and the seven required
  // ones exist, which is why later steps dereference Find() for them without a test.
  Problem Directory() {
    if (_data.empty()) return std::string("is not a TrueType font: the file is empty");
    if (!_file.Has(0, 12))
      return "is not a TrueType font: " + std::to_string(_data.size()) + " bytes are too few for one";
    // Compares without a bounds check of its own; the 12-byte test above covers the four bytes at
    // offset 0.
    const auto tagIs = [this](std::uint64_t at, std::string_view tag) {
      return std::equal(tag.begin(), tag.end(), _data.begin() + static_cast<std::ptrdiff_t>(at));
    };
    const std::uint32_t version = _file.U32(0);
    if (tagIs(0, "ttcf")) {
      // Has() comes first so that the reads after it stay inside the file. A collection needs at
      // least one font, as the offset of the first is read next.
      if (!_file.Has(0, 16) || (_file.U32(4) != 0x00010000 && _file.U32(4) != 0x00020000) || _file.U32(8) < 1)
        return std::string("has a broken font collection header");
      // Only the first font of a collection is checked. Its directory may start anywhere, but
      // table offsets still count from the start of the file.
      _start = _file.U32(12);
    } else if (version != 0x00010000 && !tagIs(0, "true") && !tagIs(0, "OTTO") && !tagIs(0, "typ1") &&
               !tagIs(0, std::string_view("1\0\0\0", 4))) {
      return std::string("is not a TrueType font");
    }
    if (!_file.Has(_start, 12)) return std::string("has its table directory past the end of the file");
    _numTables = _file.U16(_start + 4);
    // Must pass before any record is read, here or in Find().
    if (!_file.Has(_start + 12, 16ull * _numTables))
      return "lists " + std::to_string(_numTables) + " tables, past the end of the file";
    // Covers all listed tables, including ones no later step looks at.
    for (std::uint32_t i = 0; i < _numTables; ++i) {
      const std::uint64_t record = _start + 12 + 16ull * i;
      const std::uint32_t offset = _file.U32(record + 8), length = _file.U32(record + 12);
      if (!_file.Has(offset, length))
        return "has a table '" +
               std::string(_data.begin() + static_cast<std::ptrdiff_t>(record),
                           _data.begin() + static_cast<std::ptrdiff_t>(record) + 4) +
               "' at offset " + std::to_string(offset) + ", " + std::to_string(length) +
               " bytes long, past the end of the file (" + std::to_string(_data.size()) + " bytes)";
    }
    for (const char* tag : {"cmap", "head", "hhea", "hmtx", "maxp"})
      if (!Find(tag)) return "has no '" + std::string(tag) + "' table";
    if (!Find("glyf") || !Find("loca")) return std::string("has no TrueType outlines (glyf and loca tables)");
    return std::nullopt;
  }

  Problem Metrics() {
    const Bytes head = *Find("head"), hhea = *Find("hhea"), hmtx = *Find("hmtx"), maxp = *Find("maxp");
    if (!head.Has(0, 54)) return std::string("has a 'head' table too short");
    if (head.U16(18) == 0) return std::string("has 0 units per em");
    // Format 1 stores glyph offsets in 4 bytes, format 0 in 2; Glyphs() sizes its reads by this.
    _longLoca = head.U16(50) == 1;
    if (head.U16(50) > 1) return "has an unknown glyph location format " + std::to_string(head.U16(50));
    if (!maxp.Has(0, 6)) return std::string("has a 'maxp' table too short");
    _numGlyphs = maxp.U16(4);
    if (!hhea.Has(0, 36)) return std::string("has an 'hhea' table too short");
    const std::uint32_t longMetrics = hhea.U16(34);
    if (longMetrics == 0) return std::string("has no horizontal metrics");
    // The first longMetrics glyphs take 4 bytes each (advance and bearing), the rest only a 2-byte
    // bearing. With 5 glyphs and 3 long metrics that is 12 + 4 = 16 bytes.
    const std::uint64_t needed = 4ull * longMetrics + 2ull * (_numGlyphs > longMetrics ? _numGlyphs - longMetrics : 0);
    if (!hmtx.Has(0, needed)) return std::string("has an 'hmtx' table shorter than its glyphs need");
    return std::nullopt;
  }

  Problem Glyphs() {
    const Bytes loca = *Find("loca");
    _glyf = *Find("glyf");
    // There is one offset more than there are glyphs, since a glyph ends where the next begins.
    if (!loca.Has(0, (_numGlyphs + 1ull) * (_longLoca ? 4 : 2)))
      return std::string("has a 'loca' table shorter than its glyphs need");
    // All outlines are collected before any is checked, because a composite may name a glyph with
    // a higher number.
    _outlines.resize(_numGlyphs, Bytes(_data, 0, 0));
    for (std::uint32_t g = 0; g < _numGlyphs; ++g) {
      // Short offsets are stored halved: a stored 50 means byte 100.
      const std::uint64_t from = _longLoca ? loca.U32(4ull * g) : 2ull * loca.U16(2ull * g);
      const std::uint64_t to = _longLoca ? loca.U32(4ull * g + 4) : 2ull * loca.U16(2ull * g + 2);
      // Testing from > to first keeps the subtraction from wrapping; from == to is a glyph without
      // an outline, such as a space.
      if (from > to || !_glyf.Has(from, to - from))
        return "has glyph " + std::to_string(g) + " outside its 'glyf' table";
      _outlines[g] = _glyf.Sub(from, to - from);
    }
    _state.assign(_numGlyphs, 0);
    for (std::uint32_t g = 0; g < _numGlyphs; ++g)
      if (Problem p = Glyph(g, 0)) return "has a broken glyph " + std::to_string(g) + ": " + *p;
    return std::nullopt;
  }

  // 0: not seen, 1: being checked (a composite on the way down), 2: good.
  Problem Glyph(std::uint32_t g, int depth) {
    // A glyph shared by many composites is walked once; later visits end here.
    if (_state[g] == 2) return std::nullopt;
    if (_state[g] == 1) return std::string("a composite glyph that contains itself");
    if (depth > kMaxCompositeDepth) return std::string("composite glyphs nested too deep");
    const Bytes outline = _outlines[g];
    if (outline.Length() == 0) {
      _state[g] = 2;
      return std::nullopt;
    }
    if (!outline.Has(0, 10)) return std::string("too short");
    // The count is signed: 0xFFFF reads as -1, and a negative count marks a composite.
    const auto contours = static_cast<std::int16_t>(outline.U16(0));
    Problem problem;
    if (contours > 0) {
      problem = Simple(outline, static_cast<std::uint32_t>(contours));
    } else if (contours < 0) {
      // Set before descending, so that meeting this glyph again further down shows up as a cycle.
      // A failure leaves the mark in place, which does no harm because Run() stops at the first
      // problem.
      _state[g] = 1;
      problem = Composite(outline, depth);
    }
    if (problem) return problem;
    _state[g] = 2;
    return std::nullopt;
  }

  // Nothing in the outline states how long the coordinates are, so the flags are walked to add up
  // their size.
  static Problem Simple(const Bytes& outline, std::uint32_t contours) {
    // The extra 2 bytes are the instruction length that follows the contour ends.
    if (!outline.Has(10, 2ull * contours + 2)) return std::string("contour ends past its data");
    std::uint32_t last = 0;
    for (std::uint32_t i = 0; i < contours; ++i) {
      const std::uint32_t end = outline.U16(10 + 2ull * i);
      // The ends must rise strictly, so the last one is also the highest point index and gives the
      // point count below.
      if (i > 0 && end <= last) return std::string("contour ends out of order");
      last = end;
    }
    const std::uint64_t points = last + 1ull;
    std::uint64_t at = 10 + 2ull * contours;
    // May jump beyond the outline; the first Has() in the loop catches that, as there is at least
    // one point.
    at += 2ull + outline.U16(at);  // instructions
    // Flags, as the rasteriser reads them: a flag with bit 3 is followed by its repeat count.
    std::uint64_t xBytes = 0, yBytes = 0;
    for (std::uint64_t i = 0; i < points;) {
      if (!outline.Has(at, 1)) return std::string("flags past its data");
      const std::uint8_t flags = outline.U8(at++);
      std::uint64_t times = 1;
      if (flags & 8) {
        if (!outline.Has(at, 1)) return std::string("flags past its data");
        times += outline.U8(at++);
      }
      // A repeat count may run past the last point; the surplus is dropped so that it adds no
      // coordinate bytes.
      times = std::min(times, points - i);
      // A coordinate takes 1 byte when its short bit is set, none when it repeats the previous
      // value, otherwise 2. Flag 0x08 with repeat count 3 stands for 4 points, adding 8 bytes to
      // each axis.
      xBytes += times * ((flags & 2) ? 1 : (flags & 16) ? 0 : 2);
      yBytes += times * ((flags & 4) ? 1 : (flags & 32) ? 0 : 2);
      i += times;
    }
    if (!outline.Has(at, xBytes + yBytes)) return std::string("coordinates past its data");
    return std::nullopt;
  }

  Problem Composite(const Bytes& outline, int depth) {
    std::uint64_t at = 10;
    for (bool more = true; more;) {
      if (!outline.Has(at, 4)) return std::string("component past its data");
      const std::uint16_t flags = outline.U16(at);
      const std::uint16_t part = outline.U16(at + 2);
      // The rasteriser places components by offsets only; one placed by matching points stops it.
      if (!(flags & 2)) return std::string("a component placed by matching points, which is not supported");
      // Flags and glyph number take 4 bytes, then come two offsets of 2 bytes or 1 byte each.
      // Flags 0x23 (wide offsets, placed by offset, more to come) make a component of 8 bytes, so
      // a second one starts at byte 18.
      at += 4 + ((flags & 1) ? 4 : 2);
      // An optional scale follows: one value, one per axis, or a 2x2 matrix, at 2 bytes a value.
      if (flags & 8) at += 2;
      else if (flags & 0x40) at += 4;
      else if (flags & 0x80) at += 8;
      // This also ends the loop: each component moves at forward by 6 bytes or more, so a file
      // that keeps asking for another runs out of data.
      if (!outline.Has(0, at)) return std::string("component past its data");
      // Must come before the recursion, which indexes _state and _outlines by this number.
      if (part >= _numGlyphs)
        return "a component names glyph " + std::to_string(part) + " of " + std::to_string(_numGlyphs);
      // The text is passed up unchanged, so the final message names the glyph Glyphs() started
      // from, not the component.
      if (Problem p = Glyph(part, depth + 1)) return p;
      more = (flags & 0x20) != 0;
    }
    return std::nullopt;
  }

  Problem CharacterMap() {
    const Bytes cmap = *Find("cmap");
    if (!cmap.Has(0, 4)) return std::string("has a 'cmap' table too short");
    const std::uint32_t count = cmap.U16(2);
    if (!cmap.Has(4, 8ull * count)) return std::string("has a 'cmap' table shorter than its encodings");
    // The rasteriser takes the last Unicode map it understands.
    std::optional<std::uint32_t> chosen;
    for (std::uint32_t i = 0; i < count; ++i) {
      const std::uint64_t record = 4 + 8ull * i;
      const std::uint16_t platform = cmap.U16(record), encoding = cmap.U16(record + 2);
      // Platform 0 counts with any encoding, platform 3 only with 1 or 10. Later matches overwrite
      // earlier ones, and only the final choice is checked.
      if ((platform == 3 && (encoding == 1 || encoding == 10)) || platform == 0) chosen = cmap.U32(record + 4);
    }
    if (!chosen) return std::string("has no Unicode character map");
    const Bytes map = cmap.From(*chosen);
    if (!map.Has(0, 4)) return std::string("has its character map past its 'cmap' table");
    const std::uint16_t format = map.U16(0);
    const auto fits = [&](std::uint64_t size) -> Problem {
      if (map.Has(0, size)) return std::nullopt;
      return "has a character map (format " + std::to_string(format) + ") past its 'cmap' table";
    };
    switch (format) {
      case 0:
        return fits(map.U16(2));
      case 4:
        return Segments(map);
      case 6:
        // When even the header doesn't fit, fits(10) fails as well and supplies the message;
        // format 12 and 13 do the same with 16.
        return map.Has(0, 10) ? fits(10 + 2ull * map.U16(8)) : fits(10);
      case 12:
      case 13:
        return map.Has(0, 16) ? fits(16 + 12ull * map.U32(12)) : fits(16);
      default:
        return "has a character map of format " + std::to_string(format) + ", which is not supported";
    }
  }

  // Format 4: the rasteriser's binary search is steered by the header's own search fields.
  static Problem Segments(const Bytes& map) {
    if (!map.Has(0, 14)) return std::string("has a character map (format 4) too short");
    // The header stores this count and the search fields doubled, as byte sizes.
    const std::uint64_t segments = map.U16(6) >> 1;
    const std::uint64_t searchRange = map.U16(8) >> 1, rangeShift = map.U16(12) >> 1;
    if (segments == 0 || !map.Has(0, 16 + 8 * segments))
      return std::string("has a character map (format 4) past its 'cmap' table");
    // Three segments have a halved search range of 2 and a range shift of 1: 1 is below 3, and 2 +
    // 1 stays within 3.
    if (rangeShift >= segments || searchRange + rangeShift > segments)
      return std::string("has a character map (format 4) whose search fields don't match its segments");
    // Four arrays of 2 bytes per segment follow the header, with 2 bytes of padding after the
    // first. For 2 segments the starts are at 20 and the range offsets at 28.
    const std::uint64_t ends = 14, starts = 16 + 2 * segments, rangeOffsets = 16 + 6 * segments;
    for (std::uint64_t i = 0; i < segments; ++i) {
      const std::uint16_t rangeOffset = map.U16(rangeOffsets + 2 * i);
      const std::uint16_t first = map.U16(starts + 2 * i), last = map.U16(ends + 2 * i);
      if (rangeOffset == 0 || first > last) continue;
      // A range offset counts from its own position in the file, not from the start of the map.
      // The list holds one 2-byte glyph for each character from first to last.
      if (!map.Has(rangeOffsets + 2 * i + rangeOffset, 2ull * (last - first) + 2))
        return std::string("has a character map (format 4) whose glyph list lies past its 'cmap' table");
    }
    return std::nullopt;
  }

  Problem Kerning() {
    // When there is a 'GPOS' table, 'kern' isn't looked at, whether or not the former holds pairs.
    if (const auto gpos = Find("GPOS")) return Positioning(*gpos);
    const auto kern = Find("kern");
    if (!kern) return std::nullopt;
    if (!kern->Has(0, 12)) return std::string("has a 'kern' table too short");
    if (kern->U16(2) < 1 || kern->U16(8) != 1) return std::nullopt;  // not read
    // 18 bytes of headers come before the pairs, each two glyph numbers and a value.
    if (!kern->Has(0, 18 + 6ull * kern->U16(10))) return std::string("has a 'kern' table shorter than its pairs");
    return std::nullopt;
  }

  // Pair kerning is read from the lookups of type 2, through their coverage and class tables.
  static Problem Positioning(const Bytes& gpos) {
    const std::string broken = "has a broken 'GPOS' table";
    if (!gpos.Has(0, 4)) return broken;
    if (gpos.U16(0) != 1 || gpos.U16(2) != 0) return std::nullopt;  // not read
    if (!gpos.Has(0, 10)) return broken;
    const Bytes lookups = gpos.From(gpos.U16(8));
    // The second Has() reads the count, so it relies on the first.
    if (!lookups.Has(0, 2) || !lookups.Has(2, 2ull * lookups.U16(0))) return broken;
    for (std::uint32_t i = 0; i < lookups.U16(0); ++i) {
      const Bytes lookup = lookups.From(lookups.U16(2 + 2ull * i));
      if (!lookup.Has(0, 6)) return broken;
      if (lookup.U16(0) != 2) continue;
      const std::uint32_t subtables = lookup.U16(4);
      if (!lookup.Has(6, 2ull * subtables)) return broken;
      // An offset beyond the lookup gives an empty view, which PairSubtable() rejects.
      for (std::uint32_t s = 0; s < subtables; ++s)
        if (!PairSubtable(lookup.From(lookup.U16(6 + 2ull * s)))) return broken;
    }
    return std::nullopt;
  }

  // The highest index a coverage table can give; -1 when it gives none; nullopt when it is broken.
  static std::optional<std::int64_t> CoverageTop(const Bytes& coverage) {
    if (!coverage.Has(0, 4)) return std::nullopt;
    const std::uint32_t count = coverage.U16(2);
    if (coverage.U16(0) == 1) {
      if (!coverage.Has(4, 2ull * count)) return std::nullopt;
      return static_cast<std::int64_t>(count) - 1;
    }
    if (coverage.U16(0) == 2) {
      if (!coverage.Has(4, 6ull * count)) return std::nullopt;
      std::int64_t top = -1;
      for (std::uint32_t r = 0; r < count; ++r) {
        const std::uint64_t at = 4 + 6ull * r;
        // A range maps its first glyph to a start index and counts up: glyphs 10 to 14 from index
        // 3 reach index 7. Reversed ranges cover nothing and are passed over.
        if (coverage.U16(at + 2) >= coverage.U16(at))
          top = std::max<std::int64_t>(top, coverage.U16(at + 4) + coverage.U16(at + 2) - coverage.U16(at));
      }
      return top;
    }
    return -1;
  }

  static bool ClassTable(const Bytes& classes) {
    if (!classes.Has(0, 4)) return false;
    if (classes.U16(0) == 1) return classes.Has(0, 6) && classes.Has(6, 2ull * classes.U16(4));
    if (classes.U16(0) == 2) return classes.Has(4, 6ull * classes.U16(2));
    return true;  // read as no classes
  }

  // Returns true also for subtables that are skipped; false means that a read would leave the
  // table.
  static bool PairSubtable(const Bytes& table) {
    if (!table.Has(0, 4)) return false;
    const auto top = CoverageTop(table.From(table.U16(2)));
    if (!top) return false;
    if (*top < 0) return true;  // nothing is covered: nothing more is read
    const std::uint16_t format = table.U16(0);
    if (format != 1 && format != 2) return true;
    if (!table.Has(0, 8)) return false;
    // Only a lone horizontal advance on the first glyph is read, which fixes each value at 2 bytes
    // in the sizes below.
    if (table.U16(4) != 4 || table.U16(6) != 0) return true;  // value formats that are not read
    if (format == 1) {
      if (!table.Has(0, 10)) return false;
      const std::uint32_t sets = table.U16(8);
      // Every index the coverage gives is read from the list of pair sets.
      if (static_cast<std::int64_t>(sets) <= *top || !table.Has(10, 2ull * sets)) return false;
      for (std::uint32_t i = 0; i < sets; ++i) {
        const Bytes pairs = table.From(table.U16(10 + 2ull * i));
        // Each pair is the second glyph and its value, 4 bytes together.
        if (!pairs.Has(0, 2) || !pairs.Has(2, 4ull * pairs.U16(0))) return false;
      }
      return true;
    }
    if (!table.Has(0, 16)) return false;
    if (!ClassTable(table.From(table.U16(8))) || !ClassTable(table.From(table.U16(10)))) return false;
    // Format 2 is a grid with one value per pair of classes: 3 by 5 classes need 30 bytes after
    // the 16-byte header.
    return table.Has(16, 2ull * table.U16(12) * table.U16(14));
  }

  std::span<const std::uint8_t> _data;
  Bytes _file;
  // Bytes has no default constructor, so this starts as an empty view until Glyphs() sets it. It
  // is built from _data, which must stay declared before it.
  Bytes _glyf{_data, 0, 0};
  std::uint64_t _start = 0;
  std::uint32_t _numTables = 0;
  std::uint32_t _numGlyphs = 0;
  bool _longLoca = false;
  std::vector<Bytes> _outlines;
  std::vector<std::uint8_t> _state;
};

}  // namespace

std::string FontTablesProblem(std::span<const std::uint8_t> data) { return Checker(data).Run(); }

}  // namespace pelorin::engine
