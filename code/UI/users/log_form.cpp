#include "log_form.h"

LogForm::LogForm(QWidget* parent) : PlaceholderPage(tr("Operation Log"), parent) { }
