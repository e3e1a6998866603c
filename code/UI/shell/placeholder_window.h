#pragma once
// Stands in for the login dialog and the main window until they are built:
// a plain window titled with the product name.

#include <QWidget>

class PlaceholderWindow : public QWidget
{
    Q_OBJECT
public:
    explicit PlaceholderWindow(const QString& productName, QWidget* parent = nullptr);

protected:
    void closeEvent(QCloseEvent* event) override;
};
