#include "view_config_dlg.h"

ViewConfigDlg::ViewConfigDlg(CViewBean* view, QWidget* parent)
    : DialogEx(parent)
{
    Q_UNUSED(view);
    setModal(true);
}
