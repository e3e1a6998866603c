#pragma once
// The face library page. For now the texts every face form shows for the codes of the
// face records (translation context "FaceLibForm") and the member import template:
//   FaceLibForm::GetLibTypeText(lib.nType);   // "Blacklist"

#include <QString>
#include <QWidget>

class FaceLibForm : public QWidget
{
    Q_OBJECT
public:
    explicit FaceLibForm(QWidget* parent = nullptr) : QWidget(parent) {}

    // "Male" or "Female".
    static QString GetGenderText(bool male);
    // A library kind; an empty text (and a level-3 log line) for another value.
    static QString GetLibTypeText(int type);
    // An identity document kind; "Other" (and a level-3 log line) for another value.
    static QString GetIdTypeText(int type);
    // The header of a column (0 to 8) of the member import file; an empty text (and a
    // level-3 log line) for another column.
    static QString GetTemplateColName(int col);

public slots:
    // Asks for a file name and writes the member import template: the header line alone.
    void on_btnDownload_clicked();
};
