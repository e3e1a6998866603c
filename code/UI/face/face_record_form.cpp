/*
 * Builds the two record tabs, opens on the first one, and passes a reset on to both in turn.
 */
#include "face_record_form.h"

#include "ui_face_record_form.h"

FaceRecordForm::FaceRecordForm(QWidget* parent) : QWidget(parent), ui(new Ui::FaceRecordForm)
{
    ui->setupUi(this);
    ui->tabWidget->setCurrentIndex(0);
}

FaceRecordForm::~FaceRecordForm()
{
    delete ui;
}

void FaceRecordForm::ResetData()
{
    ui->oBlackRecForm->ResetData();
    ui->oWhiteRecForm->ResetData();
}
