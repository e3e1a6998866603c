#include "vex_alarm_config_form.h"

VexAlarmConfigForm::VexAlarmConfigForm(QWidget* parent) : PlaceholderPage(tr("Alarm Configuration"), parent) {}
