#pragma once
// A shown native window standing in for a video pane: its handle is what a pane hands the
// library to play into.

#include <QWidget>

#include "svc_types.h"

class NativePane : public QWidget
{
public:
    NativePane()
    {
        setAttribute(Qt::WA_NativeWindow);
        resize(200, 150);
        show();
        winId();
    }
    N_HWND Handle() { return reinterpret_cast<N_HWND>(winId()); }
};
