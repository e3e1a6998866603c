#pragma once
// Texts the stand-in is given: names are stored only as valid UTF-8, never with
// replacement characters in place of what could not be read.

#include <QChar>
#include <QString>
#include <initializer_list>
#include <string>

// A UTF-8 text as given: a leading byte-order mark stays a character, where
// QString::fromUtf8 would drop it and make "\uFEFFadmin" read as "admin".
inline QString SimTextAsGiven(const std::string& s)
{
    if (s.size() >= 3 && s.compare(0, 3, "\xEF\xBB\xBF") == 0)
        return QChar(0xFEFF) + QString::fromUtf8(s.data() + 3, int(s.size() - 3));
    return QString::fromStdString(s);
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
inline bool SimValidUtf8(const char* text, int n)
{
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    int i = 0;
    while (i < n) {
        const unsigned char c = s[i];
        int follow = 0;
        unsigned int cp = 0;
        unsigned int min = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            follow = 1, cp = c & 0x1F, min = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            follow = 2, cp = c & 0x0F, min = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            follow = 3, cp = c & 0x07, min = 0x10000;
        } else {
            return false;
        }
        for (int k = 1; k <= follow; ++k) {
            if (i + k >= n || (s[i + k] & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (s[i + k] & 0x3F);
        }
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += follow + 1;
    }
    return true;
}

inline bool SimValidUtf8(const std::string& text)
{
    return SimValidUtf8(text.data(), int(text.size()));
}

// Whether every text given is valid UTF-8.
inline bool SimValidUtf8(std::initializer_list<const std::string*> texts)
{
    for (const std::string* text : texts)
        if (!SimValidUtf8(*text))
            return false;
    return true;
}
