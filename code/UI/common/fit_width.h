#pragma once
// Widths fixed by a form widened to what the widget's texts need in the current language
// and style: a fixed width is a floor, never a cut.

#include <QComboBox>
#include <QWidget>

// Fixes the widget's width at the larger of its minimum width and its size hint (for a
// combo box, its longest entry). Run once its items or texts are set.
inline void FitFixedWidth(QWidget* widget)
{
    widget->ensurePolished();
    int need = widget->sizeHint().width();
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // A combo box keeps the hint of its first look; this one counts every entry.
        const QComboBox::SizeAdjustPolicy policy = combo->sizeAdjustPolicy();
        combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        need = combo->sizeHint().width();
        combo->setSizeAdjustPolicy(policy);
    }
    if (need > widget->minimumWidth())
        widget->setFixedWidth(need);
}

// Widens a window whose form caps its width to what its layout needs at least.
inline void FitWindowWidth(QWidget* window)
{
    window->ensurePolished();
    const int need = window->minimumSizeHint().width();
    if (need > window->maximumWidth())
        window->setMaximumWidth(need);
    if (need > window->minimumWidth())
        window->setMinimumWidth(need);
}
