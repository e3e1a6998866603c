#include "page_form.h"

PageForm::PageForm(QWidget* parent) : WaitTaskWidget(parent, true, false) {}
