#pragma once
// What both sections of the network keyboard page share: notices, online states, the
// table's settings, the text of a PZ wall, and the steps on the sections' record lists
// (a record is a CNetKBCameraInfo or a CNetKBJQWallInfo, keyed by its nKeyNo).

#include <QList>
#include <QString>
#include <QTableView>
#include <list>

class ModelEx;
class CustomEdit;
class TableViewEx;
class TreeModel;

namespace Keyboard {

// A PopInfo notice: type 0 failure, 1 information.
void Notice(int type, const QString& text);
// The result code's text as a failure notice.
void FailureNotice(int code);
bool IsOnline(int status);
// The device part of a camera key: its low 32 bits, sign-extended.
long long DevicePart(long long cameraKey);
// "<decoder>-<wall>"; a name that cannot be read is left empty.
QString WallText(long long wallId);
// Sets the model on the view with the page's column widths and table settings.
// Also sorts the keyboard numbers (column 1) as numbers.
void SetupTable(TableViewEx* view, ModelEx* model, const QList<int>& widths);
// The number in an edit dialog's box; -1 after a notice when it is empty (emptyText),
// outside the box's range (rangeText) or another entry's number (takenText; the initial
// one is the entry's own).
int TypedNumber(const CustomEdit* box, const QString& emptyText, const QString& rangeText, const QString& takenText,
    int initial, const QList<int>& numbers);
// The ids of the checked nodes of nodeType, in the order they were checked or its
// reverse; every checked node is unchecked.
std::list<long long> TakeCheckedIds(TreeModel* model, int nodeType, bool checkingOrder);

template <class Info>
void SwapRecords(QList<Info>& records, int first, int second)
{
    if (first >= 0 && second >= 0 && first < records.size() && second < records.size())
        records.swapItemsAt(first, second);
}

// Appends what the library read; a failed read shows its text and appends nothing.
template <class Info>
void TakeEntries(QList<Info>& records, int rc, const std::list<Info>& entries)
{
    if (rc != 0)
        FailureNotice(rc);
    else
        records.append(QList<Info>(entries.begin(), entries.end()));
}

// The record to edit, the last with number, and its row (-1 when none has it); numbers
// gets the number of every record.
template <class Info>
int FindEdited(const QList<Info>& records, int number, Info& current, QList<int>& numbers)
{
    int row = -1;
    for (int i = 0; i < records.size(); ++i) {
        if (records[i].nKeyNo == number) {
            current = records[i];
            row = i;
        }
        numbers.append(records[i].nKeyNo);
    }
    return row;
}

// Deletes, for each checked number in its order, every record with it, through remove
// (the library's call with a keyboard number) until one fails with its text shown.
template <class Info, class Remove>
void RemoveChecked(QList<Info>& records, const QList<int>& checked, Remove remove)
{
    QList<Info> doomed;
    for (int number : checked)
        for (const Info& e : records)
            if (e.nKeyNo == number)
                doomed.append(e);
    for (const Info& e : doomed) {
        const int rc = remove(e.nKeyNo);
        if (rc != 0) {
            FailureNotice(rc);
            return;
        }
        records.removeAll(e);
    }
}

// An accepted edit after the library's answer rc (asked first, so that a refused number
// is never shown as stored): on 0 the row's record becomes edit; otherwise the failure's
// text shows and false tells the caller to reload.
template <class Info>
bool StoreEdit(QList<Info>& records, int row, const Info& edit, int rc)
{
    if (rc != 0) {
        FailureNotice(rc);
        return false;
    }
    if (row >= 0 && row < records.size())
        records[row] = edit;
    return true;
}

}  // namespace Keyboard
