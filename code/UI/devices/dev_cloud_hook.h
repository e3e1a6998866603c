#pragma once
// The "Cloud Device" page of the device page comes from the cloud area, which links
// this one: it installs a maker here before the main window builds its pages. Without
// one the page is an empty CloudDevicePage.

#include "waitingdlg.h"

// A task of the page covers the page alone, with the large animation.
class CloudDevicePage : public WaitTaskWidget
{
    Q_OBJECT
public:
    explicit CloudDevicePage(QWidget* parent = nullptr) : WaitTaskWidget(parent, false, false) { }
    // Applies the user's rights; called after each login.
    virtual void InitPermission() { }
};

namespace CloudPageHook {

using Maker = CloudDevicePage* (*)(QWidget* parent);
void Install(Maker maker);
CloudDevicePage* Make(QWidget* parent);

} // namespace CloudPageHook
