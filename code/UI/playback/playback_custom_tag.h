#pragma once
// Asks for a tag's name, showing the tag's time. Run modally; exec() gives 1 for OK.

#include <QDialog>
#include <QString>

#include "svc_types.h"

namespace Ui {
class PlaybackCustomTag;
}
class QShowEvent;

class PlaybackCustomTag : public QDialog
{
    Q_OBJECT
public:
    explicit PlaybackCustomTag(QWidget* parent = nullptr);
    ~PlaybackCustomTag() override;

    void SetInfo(QString name, N_TIME_T time);
    QString GetName() const;

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void OnBtnOk();
    void OnCancel();

private:
    Ui::PlaybackCustomTag* ui;
};
