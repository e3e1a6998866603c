#pragma once
// The alarm configuration page: a camera tree and a device tree, each on its own tab
// beside a linkage editor that edits the source clicked in the tree.

#include "page_form.h"

namespace Ui {
class VexAlarmConfigForm;
}

class VexAlarmConfigForm : public PageForm
{
    Q_OBJECT
public:
    explicit VexAlarmConfigForm(QWidget* parent = nullptr);
    ~VexAlarmConfigForm() override;

    // After each login: both editors without a source, both trees reloaded shortly.
    void InitPage() override;

protected:
    void BuildPage() override;

private:
    Ui::VexAlarmConfigForm* ui;
};
