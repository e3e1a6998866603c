#include "wall_form.h"

WallForm::WallForm(QWidget* parent) : PlaceholderPage(tr("PZ Video Wall"), parent) {}
