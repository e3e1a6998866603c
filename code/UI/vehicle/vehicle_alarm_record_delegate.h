#pragma once
// Paints the alarm table's plate pictures in column 0, 100 pixels wide and centred; a
// missing or undecodable picture shows the "unidentified" substitute. Pictures are decoded
// on a worker: a cell stays plain until its picture is ready, then the view repaints.

#include "no_focus_delegate.h"

class PictureCache;

class VehicleAlarmRecordDelegate : public NoFocusDelegate
{
    Q_OBJECT
public:
    explicit VehicleAlarmRecordDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    // Column 0 holds picture bytes, never drawn as text.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    PictureCache* m_plates;
};
