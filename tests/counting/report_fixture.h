#pragma once
// The report tab of the people-counting page on a host widget against a fresh demo site
// (counting_fixture.h's Site: call log on, the stand-in's clock frozen), its progress
// poll idle so that a test drives it through its slot.

#include <QDateTime>
#include <QVBoxLayout>
#include <QWidget>
#include <QtTest>

#include "counting_fixture.h"
#include "custom_edit.h"
#include "custom_plot_ex.h"
#include "passenger_model_ex.h"
#include "passenger_progress.h"
#include "passenger_report.h"
#include "passenger_video_chn_panel.h"
#include "ui_passenger_progress.h"
#include "ui_passenger_report.h"

namespace report_test {

using namespace counting_test;

struct ReportTab {
    QWidget host;
    PassengerReport* tab;

    ReportTab() : tab(FillHost<PassengerReport>(host)) { tab->ProgressTimer()->setInterval(kIdleMs); }
    Ui::PassengerReport* ui() const { return tab->ui; }
    PassengerVideoChnPanel* Tree() const { return tab->ui->oGrouppanel; }
    void Tick(CHN_ID chn, bool on = true) const
    {
        const QModelIndex index = PanelFixture::IndexOf(Tree(), chn, TREE_NODE_CHN_VIDEO);
        QVERIFY(index.isValid());
        PanelFixture::Model(Tree())->setData(index, on ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    }
    void SetPeriod(int type, const QDateTime& begin, const QDateTime& end) const
    {
        ui()->cbx_Formtype->setCurrentIndex(ui()->cbx_Formtype->findData(type));
        ui()->oDateTimeBegin->setDateTime(begin);
        ui()->oDateTimeEnd->setDateTime(end);
    }
    // Polls the running search until the tab has read its result.
    void FinishSearch() const
    {
        for (int i = 0; i < 10 && tab->ProgressTimer()->isActive(); ++i)
            tab->OnGetSearchProgress();
        QVERIFY(!tab->ProgressTimer()->isActive());
    }
    // Column texts of every row, in the table's order.
    QStringList Column(int column) const
    {
        QStringList out;
        for (int row = 0; row < tab->Model()->rowCount(); ++row)
            out << tab->Model()->index(row, column).data().toString();
        return out;
    }
    QStringList Row(int row) const
    {
        QStringList out;
        for (int column = 0; column < 5; ++column)
            out << tab->Model()->index(row, column).data().toString();
        return out;
    }
};

} // namespace report_test
