#pragma once
// The "Image" tab of the alarm link panel: asks the library for an alarm's snapshots,
// has it download them into the client's temporary picture folder and shows them
// three at a time, with the total, page buttons and a highlighted cell. GUI thread
// only; the library calls are synchronous.

#include <QStringList>
#include <QWidget>

#include "svc_alarm.h"
#include "svc_types.h"

class AlarmRecordLinkPicturePanel;

namespace Ui {
class AlarmRecordLinkPicture;
}

class AlarmRecordLinkPicture : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kCells = 3;

    explicit AlarmRecordLinkPicture(QWidget* parent = nullptr);
    ~AlarmRecordLinkPicture() override;

    // The one folder of downloaded alarm pictures of this process, made private in the
    // temporary location on first use and removed with everything in it at exit.
    static QString TempFolder();

    const QStringList& Pictures() const { return m_pictures; }
    int LastShownIndex() const { return m_lastShown; }
    AlarmRecordLinkPicturePanel* Cell(int index) const;
    QString TotalText() const;
    QString PageText() const;

signals:
    void openPictureResultSignal(long long sourceId, N_TIME_T time, ALARM_TYPE_E type, bool hasPicture);

public slots:
    void openPictureSlot(long long sourceId, N_TIME_T time, ALARM_TYPE_E type);
    void ResetCtrl();
    void SetSelWin(int iWinId);
    void PrevPageBtnClickedSlot();
    void NextPageBtnClickedSlot();

private:
    bool IsFirstPage() const;
    bool IsLastPage() const;
    void ShowPageNumber();

    Ui::AlarmRecordLinkPicture* ui;
    QStringList m_pictures;
    int m_lastShown = 0;
    AlarmRecordLinkPicturePanel* m_cells[kCells] = {};
};

Q_DECLARE_METATYPE(ALARM_TYPE_E)
