#pragma once
#include <cstdint>

#include "engine/assets/EnumNames.h"

namespace pelorin::engine {

/// The ease curves, by the numbers content stores them as. `Unset` takes the library's default
/// (OutQuad); `INTERNAL_Custom` takes the tween's designer curve.
enum class Ease : std::int32_t {
  Unset = 0,
  Linear = 1,
  InSine = 2,
  OutSine = 3,
  InOutSine = 4,
  InQuad = 5,
  OutQuad = 6,
  InOutQuad = 7,
  InCubic = 8,
  OutCubic = 9,
  InOutCubic = 10,
  InQuart = 11,
  OutQuart = 12,
  InOutQuart = 13,
  InQuint = 14,
  OutQuint = 15,
  InOutQuint = 16,
  InExpo = 17,
  OutExpo = 18,
  InOutExpo = 19,
  InCirc = 20,
  OutCirc = 21,
  InOutCirc = 22,
  InElastic = 23,
  OutElastic = 24,
  InOutElastic = 25,
  InBack = 26,
  OutBack = 27,
  InOutBack = 28,
  InBounce = 29,
  OutBounce = 30,
  InOutBounce = 31,
  Flash = 32,
  InFlash = 33,
  OutFlash = 34,
  InOutFlash = 35,
  INTERNAL_Zero = 36,
  INTERNAL_Custom = 37,
};

}  // namespace pelorin::engine

// Content files may write an ease by name ("OutQuad") as well as by number. The names live beside the
// enum so that every reader of an Ease field sees the same table.
PELORIN_ENUM_NAMES(pelorin::engine::Ease, "Pelorin.Ease",
                   {{"Unset", 0},          {"Linear", 1},          {"InSine", 2},      {"OutSine", 3},
                    {"InOutSine", 4},      {"InQuad", 5},          {"OutQuad", 6},     {"InOutQuad", 7},
                    {"InCubic", 8},        {"OutCubic", 9},        {"InOutCubic", 10}, {"InQuart", 11},
                    {"OutQuart", 12},      {"InOutQuart", 13},     {"InQuint", 14},    {"OutQuint", 15},
                    {"InOutQuint", 16},    {"InExpo", 17},         {"OutExpo", 18},    {"InOutExpo", 19},
                    {"InCirc", 20},        {"OutCirc", 21},        {"InOutCirc", 22},  {"InElastic", 23},
                    {"OutElastic", 24},    {"InOutElastic", 25},   {"InBack", 26},     {"OutBack", 27},
                    {"InOutBack", 28},     {"InBounce", 29},       {"OutBounce", 30},  {"InOutBounce", 31},
                    {"Flash", 32},         {"InFlash", 33},        {"OutFlash", 34},   {"InOutFlash", 35},
                    {"INTERNAL_Zero", 36}, {"INTERNAL_Custom", 37}});
