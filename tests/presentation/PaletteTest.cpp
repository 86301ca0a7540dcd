// The game keeps to one palette (resources/palette.json, shown in docs/look.md): every colour of the
// world in a shipped scene or template (meshes, lines, particles, skies, material lists, the grey of the
// dead) is one of its colours, alpha aside. tools/palette.py lists the strays and moves them to the
// nearest palette colour.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Resources.h"

namespace pelorin::testing {
namespace {

using nlohmann::json;

using Rgb = std::array<double, 3>;

// A channel may be this far from the palette's value and still count as it.
constexpr double kTolerance = 0.011;

const std::set<std::string> kColourFields = {"_color",         "_startColor",    "_endColor",
                                             "_topColor",      "_horizonColor",  "_groundColor",
                                             "_backdropColor", "_deathMaterial", "_materials"};
const std::set<std::string> kWorldComponents = {"Pelorin.MeshRenderer",
                                                "Pelorin.LineRenderer",
                                                "Pelorin.ParticleSystem",
                                                "Pelorin.Sky",
                                                "Qorra.RandomMaterialApplier",
                                                "Qorra.Qorra.ThrowableEnemy",
                                                "DeathFade"};

json Read(const std::filesystem::path& file) {
  std::ifstream in(file);
  return json::parse(in);
}

std::vector<Rgb> Palette() {
  std::vector<Rgb> colours;
  const json file = Read(engine::ResourcePath("palette.json"));
  for (const json& c : file["colours"])
    colours.push_back({c["rgb"][0].get<double>(), c["rgb"][1].get<double>(), c["rgb"][2].get<double>()});
  return colours;
}

bool OnPalette(const json& colour, const std::vector<Rgb>& palette) {
  if (!colour.is_array() || colour.size() < 3) return true;  // not a colour; the loader's business
  for (const Rgb& p : palette) {
    bool same = true;
    for (int i = 0; i < 3; ++i) same = same && std::abs(colour[i].get<double>() - p[i]) <= kTolerance;
    if (same) return true;
  }
  return false;
}

// Every colour of a world component under `value`, with where it stands, that is off the palette.
void Strays(const json& value, const std::string& path, const std::vector<Rgb>& palette,
            std::vector<std::string>& found) {
  if (value.is_object()) {
    const bool world = value.contains("type") && value["type"].is_string() &&
                       kWorldComponents.count(value["type"].get<std::string>()) && value.contains("fields");
    if (world)
      for (const auto& [key, field] : value["fields"].items()) {
        if (!kColourFields.count(key) || !field.is_array()) continue;
        const bool list = key == "_materials";
        for (const json& colour : list ? field : json::array({field}))
          if (!OnPalette(colour, palette)) {
            std::string stray = path;
            stray.append("/fields/").append(key).append(" ").append(colour.dump());
            stray.append(" (").append(value["type"].get<std::string>()).append(")");
            found.push_back(std::move(stray));
          }
      }
    for (const auto& [key, item] : value.items())
      Strays(item, std::string(path).append("/").append(key), palette, found);
  } else if (value.is_array()) {
    for (std::size_t i = 0; i < value.size(); ++i) Strays(value[i], path + "/" + std::to_string(i), palette, found);
  }
}

std::vector<std::filesystem::path> ShippedContent() {
  std::vector<std::filesystem::path> files;
  for (const char* folder : {"scenes", "templates"})
    for (const auto& entry : std::filesystem::recursive_directory_iterator(engine::ResourcePath(folder)))
      if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  return files;
}

TEST(PaletteTest, EveryColourOfTheWorldIsAPaletteColour) {
  const std::vector<Rgb> palette = Palette();
  ASSERT_GE(palette.size(), 10u);
  const auto files = ShippedContent();
  ASSERT_FALSE(files.empty());
  for (const auto& file : files) {
    std::vector<std::string> strays;
    Strays(Read(file), "", palette, strays);
    for (const std::string& stray : strays)
      ADD_FAILURE() << file.string() << ": " << stray << " is off the palette (tools/palette.py apply moves it)";
  }
}

// The rule itself, on a fixture: interface colours are free, world colours and material lists are held,
// alpha is never looked at.
TEST(PaletteTest, HoldsWorldComponentsOnlyAndIgnoresAlpha) {
  const std::vector<Rgb> palette = {{1.0, 0.6, 0.15}};
  const json scene = json::parse(R"({"entities": [
    {"name": "a", "components": [{"type": "Pelorin.MeshRenderer", "fields": {"_color": [1.0, 0.6, 0.15, 0.3]}}]},
    {"name": "b", "components": [{"type": "Pelorin.Image", "fields": {"_color": [0.1, 0.2, 0.3, 1]}}]},
    {"name": "c", "children": [{"name": "d", "components": [
      {"type": "Pelorin.ParticleSystem", "fields": {"_startColor": [1.0, 0.6, 0.15, 1], "_endColor": [0.5, 0.5, 0.5, 0]}},
      {"type": "Qorra.RandomMaterialApplier", "fields": {"_materials": [[1.0, 0.6, 0.15, 1], [0, 0, 0, 1]]}}]}]}]})");
  std::vector<std::string> strays;
  Strays(scene, "", palette, strays);
  ASSERT_EQ(strays.size(), 2u);
  EXPECT_NE(strays[0].find("/entities/2/children/0/components/0/fields/_endColor"), std::string::npos) << strays[0];
  EXPECT_NE(strays[1].find("_materials [0,0,0,1]"), std::string::npos) << strays[1];
}

}  // namespace
}  // namespace pelorin::testing
