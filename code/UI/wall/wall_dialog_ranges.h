#pragma once
// Number ranges of the wall dialogs' position and size edits.

#include <algorithm>

#include "custom_edit.h"

// The edit takes min to max; a maximum below the minimum (a wall smaller than the
// smallest window) leaves the minimum alone, as the edit's bounds are unsigned.
inline void SetWallNumberRange(CustomEdit* edit, int max, int min)
{
    const int lower = std::max(min, 0);
    edit->SetNumberRange(quint64(std::max(max, lower)), quint64(lower));
}
