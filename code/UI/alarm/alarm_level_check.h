#pragma once
// Alarm level selectors: one check box per level with the level's colour beside its
// text, and a drop-down of "Select All" and the five level checks that shows the
// checked levels as "1; 2; ...". GUI thread only.

#include <QComboBox>
#include <QList>
#include <QWidget>

class CustomCheck;
class QLayout;
class QLineEdit;
class QListWidget;

namespace Ui {
class AlarmLevelCheck;
}

class AlarmLevelCheck : public QWidget
{
    Q_OBJECT
public:
    AlarmLevelCheck(int level, QWidget* parent = nullptr);
    ~AlarmLevelCheck() override;

    bool IsChecked() const;
    // No clicked() follows.
    void SetChecked(bool checked);
    // The swatch's style sheet for a level (white outside 0 to 4).
    static QString SwatchStyle(int level);
    QString Text() const;
    QString SwatchStyleSheet() const;
    // Adds "Select All" and one check per level (0 to 4) to the layout; the checks go into
    // checks. The caller connects them, then checks "Select All".
    static CustomCheck* AddLevelRow(QWidget* parent, QLayout* layout, AlarmLevelCheck* (&checks)[5]);

    int m_level;

signals:
    void clicked();

private:
    Ui::AlarmLevelCheck* ui;
};

class AlarmLevelComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit AlarmLevelComboBox(QWidget* parent = nullptr);

    // The checked levels in item order.
    void GetCheckedLevels(QList<int>& levels) const;
    CustomCheck* SelectAllCheck() const { return m_checkAll; }
    AlarmLevelCheck* LevelCheck(int level) const;

public slots:
    void OncheckAll(bool bChkAll);
    void OnCheckStateChanged();

private:
    void UpdateText();

    CustomCheck* m_checkAll;
    QListWidget* m_list;
    QLineEdit* m_edit;
};
