#pragma once
// Gives a widget the object name the style sheet styles it by and polishes it again:
// a widget renamed after it was polished keeps the look of its old name otherwise.

class QWidget;

void Restyle(QWidget* widget, const char* name);
