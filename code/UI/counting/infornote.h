#pragma once
// The report chart's hover note: the time of a unit and its counts, one per line. It
// lets the mouse through to the chart under it.

#include <QFrame>

namespace Ui {
class CInfornote;
}

class CInfornote : public QFrame
{
    Q_OBJECT
public:
    explicit CInfornote(QWidget* parent = nullptr);
    ~CInfornote() override;

    void SetTimeText(const QString& text);
    // Sets the line's text and shows it.
    void SetEnteredText(const QString& text);
    void SetLeftText(const QString& text);
    void SetCountsVisible(bool visible);

private:
    Ui::CInfornote* ui;
};
