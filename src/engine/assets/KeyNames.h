#pragma once
#include "engine/assets/EnumNames.h"
#include "engine/input/Key.h"

// The key names of content files ("keyCode": "F"), the same as KeyName gives; Key lives below the asset
// layer, so its table is given here, where fields are read.
PELORIN_ENUM_NAMES(pelorin::engine::Key, "Pelorin.Key",
                   {{"None", 0},       {"Space", 1},     {"Return", 2},     {"Escape", 3},      {"Backspace", 4},
                    {"Tab", 5},        {"LeftShift", 6}, {"RightShift", 7}, {"LeftControl", 8}, {"RightControl", 9},
                    {"LeftAlt", 10},   {"RightAlt", 11}, {"LeftArrow", 12}, {"RightArrow", 13}, {"UpArrow", 14},
                    {"DownArrow", 15}, {"A", 16},        {"B", 17},         {"C", 18},          {"D", 19},
                    {"E", 20},         {"F", 21},        {"G", 22},         {"H", 23},          {"I", 24},
                    {"J", 25},         {"K", 26},        {"L", 27},         {"M", 28},          {"N", 29},
                    {"O", 30},         {"P", 31},        {"Q", 32},         {"R", 33},          {"S", 34},
                    {"T", 35},         {"U", 36},        {"V", 37},         {"W", 38},          {"X", 39},
                    {"Y", 40},         {"Z", 41},        {"Alpha0", 42},    {"Alpha1", 43},     {"Alpha2", 44},
                    {"Alpha3", 45},    {"Alpha4", 46},   {"Alpha5", 47},    {"Alpha6", 48},     {"Alpha7", 49},
                    {"Alpha8", 50},    {"Alpha9", 51},   {"F1", 52},        {"F2", 53},         {"F3", 54},
                    {"F4", 55},        {"F5", 56},       {"F6", 57},        {"F7", 58},         {"F8", 59},
                    {"F9", 60},        {"F10", 61},      {"F11", 62},       {"F12", 63},        {"BackQuote", 64},
                    {"Minus", 65},     {"Equals", 66},   {"Comma", 67},     {"Period", 68},     {"Slash", 69}});
