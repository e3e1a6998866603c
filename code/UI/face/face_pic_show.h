#pragma once
// The "Comparison" tile of the live face tab: the selected alarm's face beside the library
// photo (blacklist, with the similarity) or the full snapshot (whitelist). "Show Details"
// runs the matching detail dialog; while it runs each SetAlarmInfo refills it.

#include <QWidget>

#include "svc_face.h"

namespace Ui {
class FacePicShow;
}
class FaceLiveRecordDetail;
class FaceLiveSnapDetail;
class QLabel;

class FacePicShow : public QWidget
{
    Q_OBJECT
public:
    explicit FacePicShow(QWidget* parent = nullptr);
    ~FacePicShow() override;

    void SetAlarmInfo(const CFaceAlarmLogInfo& alarm);
    // Fills only the fields an alarm shares with a snapshot record.
    static void AlarmToSnapInfo(const CFaceAlarmLogInfo& alarm, CFaceSnapLogInfo& snap);

signals:
    void show_pre();
    void show_next();
    void refreshDetail();

public slots:
    void OnRefreshDetail();

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void on_btnAlarmDetail_clicked();

private:
    void UpdateSimilarLabel();

    Ui::FacePicShow* ui = nullptr;
    QLabel* m_similarLabel = nullptr;
    FaceLiveSnapDetail* m_snapDetail = nullptr;
    FaceLiveRecordDetail* m_alarmDetail = nullptr;
    CFaceAlarmLogInfo m_alarm;
};
