/*
 * Defines one constant array of QColor values that painting code reads by index; the calendar's
 * day grid, for example, takes entries 9 to 14. The index is the only link between a colour and
 * its users, so inserting, removing or moving an entry silently recolours everything behind it. A
 * new colour therefore belongs at the end, together with a larger table size.
 */
#pragma once
// The numbered colours the client paints with; code takes a fixed entry by its index.
// Entries with equal colours stay separate entries. Each source that includes this
// header holds its own copy, built before main() runs and only read afterwards.
//   1 current row, 2 hovered row, 3 other rows, 7 row text, 106 cell separator line.

#include <QColor>

// Valid indexes run from 0 to 108, and the array itself checks none of them. The size has to
// follow the list below: too small a number does not compile, while too large a number compiles
// and fills the tail with default-built, invalid QColor objects.
static const int UI_COLOR_TABLE_SIZE = 109;

// QColor built from a QRgb ignores the alpha bits and is opaque: 0x344257 gives red 52, green 66,
// blue 87 and alpha 255. A see-through entry needs the four-number form, as entry 59 has with
// alpha 0. Entries 0, 54, 61 and 62 hold the same colour, yet changing one recolours only the code
// that uses that index. The numbers behind the entries are plain comments and must be kept in step
// by hand.
static const QColor UI_COLOR_TABLE[UI_COLOR_TABLE_SIZE] = {
    QColor(QRgb(0x344257)), // 0
    QColor(QRgb(0x4f6381)), // 1
    QColor(QRgb(0x5a7091)), // 2
    QColor(QRgb(0x404d61)), // 3
    QColor(QRgb(0x339cff)), // 4
    QColor(QRgb(0x4cafff)), // 5
    QColor(QRgb(0x252f3f)), // 6
    QColor(QRgb(0xffffff)), // 7
    QColor(QRgb(0x939fb1)), // 8
    QColor(QRgb(0xc8c8c8)), // 9
    QColor(QRgb(0xffffff)), // 10
    QColor(QRgb(0xffb94b)), // 11
    QColor(QRgb(0x192433)), // 12
    QColor(QRgb(0xc33333)), // 13
    QColor(QRgb(0x339cff)), // 14
    QColor(QRgb(0x646464)), // 15
    QColor(QRgb(0x1b2738)), // 16
    QColor(QRgb(0x000000)), // 17
    QColor(QRgb(0x000000)), // 18
    QColor(QRgb(0x374457)), // 19
    QColor(QRgb(0x000000)), // 20
    QColor(QRgb(0x6f7b8c)), // 21
    QColor(QRgb(0xffffff)), // 22
    QColor(QRgb(0xffffff)), // 23
    QColor(QRgb(0x233f62)), // 24
    QColor(QRgb(0x000000)), // 25
    QColor(QRgb(0x000000)), // 26
    QColor(QRgb(0x5e6a7a)), // 27
    QColor(QRgb(0x5e6a7a)), // 28
    QColor(QRgb(0x263040)), // 29
    QColor(QRgb(0xffd493)), // 30
    QColor(QRgb(0x000000)), // 31
    QColor(QRgb(0xffd493)), // 32
    QColor(QRgb(0x7a5ae0)), // 33
    QColor(QRgb(0x4d97e4)), // 34
    QColor(QRgb(0x4d97e4)), // 35
    QColor(QRgb(0x263040)), // 36
    QColor(QRgb(0xc33333)), // 37
    QColor(QRgb(0xcc5050)), // 38
    QColor(QRgb(0x8bd86d)), // 39
    QColor(QRgb(0xffb94b)), // 40
    QColor(QRgb(0xc0c0c0)), // 41
    QColor(QRgb(0xff6600)), // 42
    QColor(QRgb(0x0a7ea2)), // 43
    QColor(QRgb(0x263040)), // 44
    QColor(QRgb(0x0f1721)), // 45
    QColor(QRgb(0x152132)), // 46
    QColor(QRgb(0x080808)), // 47
    QColor(QRgb(0x0c0c0c)), // 48
    QColor(QRgb(0x1c1c1c)), // 49
    QColor(QRgb(0xffffff)), // 50
    QColor(QRgb(0xff0000)), // 51
    QColor(QRgb(0xf7ff57)), // 52
    QColor(Qt::lightGray), // 53
    QColor(QRgb(0x344257)), // 54
    QColor(QRgb(0x7ec036)), // 55
    QColor(QRgb(0xffb94b)), // 56
    QColor(QRgb(0xffffff)), // 57
    QColor(QRgb(0x939fb1)), // 58
    QColor(0, 0, 0, 0), // 59
    QColor(QRgb(0x438de0)), // 60
    QColor(QRgb(0x344257)), // 61
    QColor(QRgb(0x344257)), // 62
    QColor(QRgb(0x263040)), // 63
    QColor(QRgb(0x3597e8)), // 64
    QColor(QRgb(0x81a2c9)), // 65
    QColor(QRgb(0x81a2c9)), // 66
    QColor(QRgb(0x293a4c)), // 67
    QColor(QRgb(0x0f1721)), // 68
    QColor(QRgb(0x0f1721)), // 69
    QColor(QRgb(0x293a4c)), // 70
    QColor(QRgb(0x282828)), // 71
    QColor(QRgb(0x93a0b1)), // 72
    QColor(QRgb(0xeeeeee)), // 73
    QColor(QRgb(0xff0000)), // 74
    QColor(QRgb(0x3366cc)), // 75
    QColor(QRgb(0xff0000)), // 76
    QColor(QRgb(0x00ff00)), // 77
    QColor(QRgb(0xe1e1e1)), // 78
    QColor(QRgb(0x0000ff)), // 79
    QColor(QRgb(0x000000)), // 80
    QColor(QRgb(0xb6d9e9)), // 81
    QColor(QRgb(0xd4eaf4)), // 82
    QColor(QRgb(0xf4f5f7)), // 83
    QColor(QRgb(0xd5d9dc)), // 84
    QColor(QRgb(0x000000)), // 85
    QColor(QRgb(0xdce1e4)), // 86
    QColor(QRgb(0x3f4447)), // 87
    QColor(QRgb(0xb2b6b9)), // 88
    QColor(QRgb(0xffffff)), // 89
    QColor(QRgb(0xc9e2fe)), // 90
    QColor(QRgb(0x999999)), // 91
    QColor(QRgb(0x4d5766)), // 92
    QColor(QRgb(0xffffff)), // 93
    QColor(QRgb(0x152132)), // 94
    QColor(QRgb(0x8ac9e5)), // 95
    QColor(QRgb(0xb6d9e9)), // 96
    QColor(QRgb(0xd4eaf4)), // 97
    QColor(QRgb(0xffffff)), // 98
    QColor(QRgb(0xb6babd)), // 99
    QColor(QRgb(0x282828)), // 100
    QColor(QRgb(0x192433)), // 101
    QColor(QRgb(0x0ef409)), // 102
    QColor(QRgb(0x0ef409)), // 103
    QColor(QRgb(0xffffff)), // 104
    QColor(QRgb(0x0f1721)), // 105
    QColor(QRgb(0x263040)), // 106
    QColor(QRgb(0x3e3e3e)), // 107
    QColor(QRgb(0xff0000)) // 108
};
