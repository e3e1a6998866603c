#pragma once
// Keyword box above trees and lists: a one-line edit that shows a grey italic
// placeholder while it holds no keyword, and a reset button. Every keyword change is
// reported as input_changed, with "" while the placeholder shows.

#include <QLineEdit>
#include <QWidget>

namespace Ui {
class SearchEdit;
}

// The edit of the box; shows the placeholder as its own text.
class SearchEditBox : public QLineEdit
{
    Q_OBJECT
public:
    explicit SearchEditBox(QWidget* parent = nullptr);

    void ResetPlaceholder();
    bool IsPlaceholder() const { return m_placeholder; }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool m_placeholder = false;
};

class SearchEdit : public QWidget
{
    Q_OBJECT
public:
    explicit SearchEdit(QWidget* parent = nullptr);
    ~SearchEdit() override;

    // Puts the placeholder back, as the reset button does.
    void Reset();

signals:
    void input_changed(QString str);

private slots:
    void onEditChanged(QString text);
    void on_btnReset_clicked();

private:
    Ui::SearchEdit* ui;
};
