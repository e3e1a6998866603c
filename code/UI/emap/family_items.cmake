# The map items (hot spots and zones) with their colours and the hot-spot dialog;
# appended to UI_EMAP_SOURCES.
list(APPEND UI_EMAP_SOURCES
    map_graphics_item.cpp
    map_graphics_item.h
    map_point_edit.cpp
    map_point_edit.h
    map_point_edit.ui
)
# The map pictures (list, add tile, management dialog) and the map and hot-zone dialog;
# appended to UI_EMAP_SOURCES.
list(APPEND UI_EMAP_SOURCES
    map_pic_add.cpp
    map_pic_add.h
    map_pic_add.ui
    map_pic_dlg.cpp
    map_pic_dlg.h
    map_pic_dlg.ui
    map_picmanage.cpp
    map_picmanage.h
    map_picmanage.ui
    map_zone_edit.cpp
    map_zone_edit.h
    map_zone_edit.ui
)
# The placeable-resource panel with its channel tree and the map tree; appended to UI_EMAP_SOURCES.
list(APPEND UI_EMAP_SOURCES
    map_chn_panel.cpp
    map_chn_panel.h
    map_relation.cpp
    map_relation.h
    map_relation.ui
    map_tree_wdt.cpp
    map_tree_wdt.h
    map_tree_wdt.ui
)
