#include "view_config_form.h"

ViewConfigForm::ViewConfigForm(QWidget* parent) : PlaceholderPage(tr("View"), parent) {}
