#pragma once
// The strip under the selected row of the week schedule grid: the row's 8 periods as
// typed times, copying the day plan to other rows, deleting a dated holiday, and (in the
// grid's resource mode) a patrol resource per period. Typed times are validated before
// edit_timesection() tells the grid to store them.

#include <QStringList>
#include <QWidget>

class CDayPlan;
class QComboBox;
class TimeSection;

namespace Ui {
class RecPlanTimeSection;
}

class RecPlanTimeSection : public QWidget
{
    Q_OBJECT
public:
    explicit RecPlanTimeSection(QWidget* parent = nullptr);
    ~RecPlanTimeSection() override;

    // Field i shows period i (its red mark removed); resource box i selects the item of
    // period i's resource, none for -1.
    void LoadPeriods(const CDayPlan& day);
    // Writes the typed start and end texts into the periods; kinds and resources stay.
    void SavePeriods(CDayPlan& day) const;
    // The current text of period's resource box (0 to 7); empty for other numbers.
    QString GetResourceText(int period) const;
    // Appends the texts to each of the 8 resource boxes.
    void SetResourceList(const QStringList& texts);
    void ShowResourceRow(bool show);
    void ShowDeleteButton(bool show);
    // Empties the copy box and fills it with the texts.
    void SetCopyTargets(const QStringList& texts);
    void SetCopyEnabled(bool enabled);

    TimeSection* Field(int period) const;

signals:
    void del_row();
    void copy_to(int index);
    void sel_resource(int period);
    void edit_timesection();

public slots:
    void on_oDeleteBtn_clicked();
    void on_comboBox_activated(int index);
    void on_comboBox1_activated(int index);
    void on_comboBox2_activated(int index);
    void on_comboBox3_activated(int index);
    void on_comboBox4_activated(int index);
    void on_comboBox5_activated(int index);
    void on_comboBox6_activated(int index);
    void on_comboBox7_activated(int index);
    void on_comboBox8_activated(int index);
    // Validates the typed periods: each start before its end, then no two periods
    // sharing a moment (bounds included). The first failure marks its fields red and
    // says so; otherwise every mark goes and edit_timesection() is emitted.
    void OnTimeEdited();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    Ui::RecPlanTimeSection* ui;
    TimeSection* m_fields[8] = {};
    QComboBox* m_resources[8] = {};
};
