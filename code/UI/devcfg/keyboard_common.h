#pragma once
// What both sections of the network keyboard page share: notices, online states, the
// table's settings and the text of a PZ wall.

#include <QList>
#include <QString>

class ModelEx;
class TableViewEx;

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
void SetupTable(TableViewEx* view, ModelEx* model, const QList<int>& widths);

}  // namespace Keyboard
