#pragma once
// The one-line status of the two-way audio screen: the channel's name and what runs.
// The screen writes its two labels directly.

#include <QWidget>

namespace Ui {
class IntercomStatus;
}

class IntercomStatus : public QWidget
{
    Q_OBJECT
public:
    explicit IntercomStatus(QWidget* parent = nullptr);
    ~IntercomStatus() override;

    Ui::IntercomStatus* ui;
};
