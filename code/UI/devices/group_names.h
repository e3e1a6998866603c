#pragma once
// Naming of camera groups and of the cameras in them, shared by the group list, the
// group picker, the cameras of a group and the import dialog.

#include <QString>

#include "svc_types.h"

class QWidget;

namespace GroupNames {

// Runs the group name dialog over parent (current filled in, unless null). The name
// entered; a null string when cancelled or when it is defaultName in any letter case,
// which the notice "The name already exists." refuses.
QString Ask(QWidget* parent, const QString& current, const QString& defaultName);
// Asks a name and adds the group; true when added, a refusal shown.
bool AddGroup(QWidget* parent, const QString& defaultName);
// Gives the camera of a device a new name; false when the device cannot be read
// (nothing shown) or the library refused (its text shown).
bool RenameCamera(DEV_ID device, const QString& name);

} // namespace GroupNames
