/*
 * Registers a factory function with TreeModel that builds a new delegate on each call and returns
 * null for kinds other than 1 and 2.
 */
#include "playback_delegates.h"

#include "file_item_delegate.h"
#include "record_tag_delegate.h"
#include "tree_model.h"

namespace {
ParentDelegate* MakePlaybackDelegate(int kind, bool checkable, bool hScroll)
{
    if (kind == 1)
        return new FileItemDelegate(checkable, hScroll, nullptr);
    if (kind == 2)
        return new RecordTagDelegate(checkable, hScroll, nullptr);
    return nullptr;
}
} // namespace

void InstallPlaybackDelegates()
{
    TreeModel::SetDelegateFactory(&MakePlaybackDelegate);
}
