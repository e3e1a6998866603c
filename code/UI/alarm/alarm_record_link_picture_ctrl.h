#pragma once
// The floating toolbar of an alarm picture cell: zoom, previous, page, next, save and
// full screen. The cell reaches into its form for the buttons.

#include <QWidget>

namespace Ui {
class AlarmRecordLinkPictureCtrl;
}

class AlarmRecordLinkPictureCtrl : public QWidget
{
    Q_OBJECT
public:
    explicit AlarmRecordLinkPictureCtrl(QWidget* parent = nullptr);
    ~AlarmRecordLinkPictureCtrl() override;

    // The style sets of the six buttons: 24 pixels in a cell, 40 in full screen.
    void ApplyButtonStyles(bool fullScreen);
    static QString ButtonStyle(const QString& icon, int size);
    // Every control in full screen; in a cell no previous, next or page label.
    void ShowControls(bool fullScreen);

    Ui::AlarmRecordLinkPictureCtrl* ui;
};
