#pragma once
// The report tab of the people-counting page. Its query, table, charts and export are
// not built yet: the tab is empty and its page hooks have nothing to reset.

#include <QWidget>

class PassengerReport : public QWidget
{
    Q_OBJECT
public:
    explicit PassengerReport(QWidget* parent = nullptr);
    ~PassengerReport() override;

    // After a login: resets the query.
    void InitReport();
    // The page closes: stops a running search.
    void CloseReport();
};
