#pragma once
// The alarm records page: the "Blacklist" and "Whitelist" record tabs.

#include <QWidget>

namespace Ui {
class FaceRecordForm;
}

class FaceRecordForm : public QWidget
{
    Q_OBJECT
public:
    explicit FaceRecordForm(QWidget* parent = nullptr);
    ~FaceRecordForm() override;

    // Empties both tabs; no library call.
    void ResetData();

    Ui::FaceRecordForm* Form() const { return ui; }

private:
    Ui::FaceRecordForm* ui = nullptr;
};
