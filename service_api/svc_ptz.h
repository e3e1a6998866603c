#pragma once
// PTZ records.

#include <string>

// A numbered, named resource of a channel: a PTZ preset (1 to 255), or an alarm
// input or output number.
class CResourceBean
{
public:
    CResourceBean() = default;
    CResourceBean(long long number, const std::string& name) : lNumber(number), strName(name) {}

    long long lNumber = 0;
    std::string strName;   // UTF-8
};

// Presets a channel can hold.
constexpr int PTZ_PRESET_MIN = 1;
constexpr int PTZ_PRESET_MAX = 255;
