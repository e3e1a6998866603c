#pragma once
// "Snapshot Details": one face snapshot with its scene, face, camera and time. The owner
// keeps the list: it answers show_pre()/show_next() by filling the dialog again.
//   detail->SetSnapInfo(snap);
//   detail->exec();

#include "dialog_ex.h"
#include "svc_face.h"

namespace Ui {
class FaceLiveSnapDetail;
}

class FaceLiveSnapDetail : public DialogEx
{
    Q_OBJECT
public:
    explicit FaceLiveSnapDetail(QWidget* parent = nullptr);
    ~FaceLiveSnapDetail() override;

    void SetSnapInfo(const CFaceSnapLogInfo& snap);

signals:
    void show_pre();
    void show_next();

private slots:
    void on_btnCancel_clicked();

private:
    Ui::FaceLiveSnapDetail* ui = nullptr;
};
