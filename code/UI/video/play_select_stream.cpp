/*
 * Offers the three streams in a combo box, each item carrying its stream number as data, and
 * accepts the dialog only while an item is selected.
 */
#include "play_select_stream.h"

#include <QComboBox>
#include <QListView>
#include <QPushButton>

#include "patrol_list.h"
#include "pop_info.h"
#include "ui_play_select_stream.h"

PlaySelectStream::PlaySelectStream(QWidget* parent) : DialogEx(parent), ui(new Ui::PlaySelectStream)
{
    ui->setupUi(this);
    // Renamed only after setupUi, which connects the on_btnOK_clicked style slots by the names the
    // buttons have at that moment.
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    ui->cbxStream->setView(new QListView(ui->cbxStream));
    for (int stream = 0; stream < 3; ++stream)
        ui->cbxStream->addItem(PatrolList::GetStreamName(stream), stream);
    ui->cbxStream->setCurrentIndex(0);
}

PlaySelectStream::~PlaySelectStream()
{
    delete ui;
}

int PlaySelectStream::GetStream() const
{
    // With nothing selected the data is invalid and toInt gives 0.
    return ui->cbxStream->currentData().toInt();
}

void PlaySelectStream::on_btnOK_clicked()
{
    if (ui->cbxStream->currentIndex() < 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("Please select a stream.")));
        return;
    }
    accept();
}

void PlaySelectStream::on_btnCancel_clicked()
{
    reject();
}
