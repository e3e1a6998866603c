#include "dev_manage_form.h"

DevManageForm::DevManageForm(QWidget* parent) : PlaceholderPage(tr("Device Management"), parent) { }
