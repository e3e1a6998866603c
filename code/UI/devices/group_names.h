#pragma once
// Naming of camera groups and of the cameras in them, shared by the group list, the
// group picker, the cameras of a group and the import dialog.

#include <QString>
#include <QStringList>
#include <functional>

#include "svc_group.h"
#include "svc_types.h"

class QWidget;

namespace GroupNames {

// Runs the group name dialog over parent (current filled in, unless null) until a
// name is stored with commit or the operator cancels; true when stored. defaultName in
// any letter case is refused with the notice "The name already exists.", and so is a
// name commit refuses (its result code's text): the dialog stays open with the name.
bool Ask(QWidget* parent, const QString& current, const QString& defaultName,
    const std::function<int(const QString& name)>& commit);
// Asks a name and adds the group; true when added, a refusal shown.
bool AddGroup(QWidget* parent, const QString& defaultName);
// Gives the camera of a device a new name; false when the device cannot be read
// (nothing shown) or the library refused (its text shown).
bool RenameCamera(DEV_ID device, const QString& name);
// The names of the cameras a device brings into the group (the group's channels of that
// device, in order); a channel that cannot be read is left out.
QStringList CamerasOf(const CGroupBean& group, DEV_ID device);

} // namespace GroupNames
