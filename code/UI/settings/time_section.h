#pragma once
// One period of a day plan typed as hours:minutes ~ hours:minutes. An hour of 24 is the
// end of the day: it is written "24:00:00" and read as 23:59:59 for validation.

#include <QTime>
#include <QWidget>

class CPeriod;

namespace Ui {
class TimeSection;
}

class TimeSection : public QWidget
{
    Q_OBJECT
public:
    explicit TimeSection(QWidget* parent = nullptr);
    ~TimeSection() override;

    // Shows the period's start and end and removes the red mark.
    void LoadFromPeriod(const CPeriod& period);
    // Writes the start and end texts; kind and resource stay.
    void SaveToPeriod(CPeriod& period) const;
    // Start and end as times of day; an invalid time where an entry is off the clock.
    void GetTimes(QTime& start, QTime& end) const;
    void SetErrorMark(bool mark);

signals:
    void editingFinished();

public slots:
    void OnStartHEditFinished();
    void OnStartMEditFinished();
    void OnEndHEditFinished();
    void OnEndMEditFinished();
    void OnTimeChanged();

private:
    Ui::TimeSection* ui;
};
