#pragma once
// The face library page. For now only the texts every face form shows for the codes of
// the face records (translation context "FaceLibForm"):
//   FaceLibForm::GetLibTypeText(lib.nType);   // "Blacklist"

#include <QCoreApplication>
#include <QString>

class FaceLibForm
{
    Q_DECLARE_TR_FUNCTIONS(FaceLibForm)
public:
    // "Male" or "Female".
    static QString GetGenderText(bool male);
    // A library kind; an empty text (and a level-3 log line) for another value.
    static QString GetLibTypeText(int type);
    // An identity document kind; "Other" (and a level-3 log line) for another value.
    static QString GetIdTypeText(int type);
    // The header of a column (0 to 8) of the member import file; an empty text (and a
    // level-3 log line) for another column.
    static QString GetTemplateColName(int col);
};
