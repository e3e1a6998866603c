#pragma once
// "Scene Info": the name of a new or renamed scene, 1 to 20 characters.

#include "dialog_ex.h"

namespace Ui {
class WallSceneEdit;
}

class WallSceneEdit : public DialogEx
{
    Q_OBJECT
public:
    explicit WallSceneEdit(QWidget* parent = nullptr);
    ~WallSceneEdit() override;

    void SetName(const QString& name);
    QString GetName() const;

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    Ui::WallSceneEdit* ui;
};
