#pragma once
// Shared helpers of the playback picture tests: the stand-in's pictures of one day, and
// the picture list and viewer wired as the playback page wires them.

#include <QObject>
#include <map>

#include "lists_fixture.h"
#include "playback_picture_view.h"
#include "show_picture_widget.h"
#include "svc_manager.h"

namespace pictures {

using lists::At;
using lists::kDay;

inline const CHN_ID kNvr = MakeChnId(1, 1); // lowest channel id with pictures
inline const CHN_ID kPtz = MakeChnId(1, 2);
inline const CHN_ID kUnknown = MakeChnId(1, 99); // no such channel on the site

// The site's pictures of the day for the channels, as the page's search gets them.
inline std::map<CHN_ID, SNAP_LIST> Search(const std::list<CHN_ID>& channels)
{
    std::map<CHN_ID, SNAP_LIST> out;
    CServiceManager::GetInstance()->AvSearchSnap(channels, At(kDay, 0), At(kDay, 23, 59, 59), out);
    return out;
}

// The list's signal shows the picture, the viewer's selects it in the list.
inline void Wire(PlaybackPictureView* list, CShowPictureWidget* viewer)
{
    QObject::connect(list, &PlaybackPictureView::picture_preview, viewer, &CShowPictureWidget::PicturePreview);
    QObject::connect(viewer, &CShowPictureWidget::picture_changed, list, &PlaybackPictureView::PictureChanged);
}

// The page hands the result to the list and a copy to the viewer.
inline void Show(PlaybackPictureView* list, CShowPictureWidget* viewer, std::map<CHN_ID, SNAP_LIST> result)
{
    list->SetPictures(result);
    std::map<CHN_ID, SNAP_LIST> copy = result;
    viewer->SetPictures(copy);
}

} // namespace pictures
