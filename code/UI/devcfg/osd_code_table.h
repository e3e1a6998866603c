#pragma once
// Codes of the OSD page's date and time formats, with their texts (shown as they are,
// not translated). Codes without an entry have no item.

struct OsdFormatCode {
    unsigned int code;
    const char* text;
};

inline constexpr OsdFormatCode kOsdDateFormats[] = {
    {0, "yyyy-MM-dd"},
    {1, "MM-dd-yyyy"},
    {100, "dd/MM/yyyy"},
    {101, "MM/dd/yyyy"},
    {102, "dd MMMM, yyyy"},
    {103, "MMMM dd, yyyy"},
    {104, "dddd, dd MMMM, yyyy"},
    {105, "dddd, MMMM dd, yyyy"},
    {106, "yyyy/MM/dd"},
    {107, "yyyy, MMMM dd"},
    {108, "dddd, yy, MM dd"},
};

inline constexpr OsdFormatCode kOsdTimeFormats[] = {
    {0, "HH:mm:ss"},
    {1, "hh:mm:ss t.t."},
    {2, "hh:mm:ss tt"},
    {3, "tt hh:mm:ss"},
    {5, "HH:mm:ss.xxx"},
    {6, "hh:mm:ss.xxx tt"},
};

// The text of a code in a table, or null.
template <int N> const char* OsdFormatText(const OsdFormatCode (&table)[N], unsigned int code)
{
    for (const OsdFormatCode& entry : table) {
        if (entry.code == code)
            return entry.text;
    }
    return nullptr;
}
