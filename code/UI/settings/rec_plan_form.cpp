#include "rec_plan_form.h"

RecPlanForm::RecPlanForm(QWidget* parent) : PlaceholderPage(tr("Recording Schedule"), parent) {}
