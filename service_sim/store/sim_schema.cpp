#include "sim_schema.h"

namespace {

// The journal's table, as step 28 makes it and the journal makes it again.
const char kSiteEvents[]
    = "CREATE TABLE site_events (id INTEGER PRIMARY KEY AUTOINCREMENT, writer INTEGER NOT NULL,"
      "  time INTEGER NOT NULL, grp INTEGER NOT NULL, type INTEGER NOT NULL, w1 INTEGER NOT NULL,"
      "  w2 INTEGER NOT NULL, w3 INTEGER NOT NULL, subject INTEGER NOT NULL, ids TEXT NOT NULL,"
      "  payload INTEGER NOT NULL, data TEXT NOT NULL);";

// Schema steps; step N brings a file from version N-1 to N.
const char* const kMigrations[] = {
    // 1: site, accounts, settings, organisations, devices, channels
    "CREATE TABLE site (key TEXT PRIMARY KEY, value TEXT NOT NULL);"
    "CREATE TABLE users (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, pwhash TEXT NOT NULL,"
    "  level INTEGER NOT NULL, rights TEXT NOT NULL DEFAULT '', locked INTEGER NOT NULL DEFAULT 0);"
    "CREATE TABLE capabilities (num INTEGER PRIMARY KEY, granted INTEGER NOT NULL);"
    "CREATE TABLE settings (scope TEXT NOT NULL, number INTEGER NOT NULL, value TEXT NOT NULL,"
    "  PRIMARY KEY (scope, number));"
    "CREATE TABLE orgs (id INTEGER PRIMARY KEY, parent INTEGER NOT NULL, name TEXT NOT NULL,"
    "  kind INTEGER NOT NULL, ord INTEGER NOT NULL DEFAULT 0);"
    "CREATE TABLE devices (id INTEGER PRIMARY KEY, org INTEGER NOT NULL, name TEXT NOT NULL,"
    "  category INTEGER NOT NULL, type INTEGER NOT NULL, status INTEGER NOT NULL, code TEXT NOT NULL,"
    "  address TEXT NOT NULL DEFAULT '', port INTEGER NOT NULL DEFAULT 0, extra TEXT NOT NULL DEFAULT '{}');"
    "CREATE TABLE channels (id INTEGER PRIMARY KEY, dev INTEGER NOT NULL, number INTEGER NOT NULL,"
    "  name TEXT NOT NULL, kind INTEGER NOT NULL, status INTEGER NOT NULL, capability INTEGER NOT NULL,"
    "  extra TEXT NOT NULL DEFAULT '{}');"
    "CREATE INDEX channels_dev ON channels (dev, number);",
    // 2: PTZ presets of channels (numbers 1 to 255; setting a number again overwrites it)
    "CREATE TABLE presets (chn INTEGER NOT NULL, number INTEGER NOT NULL CHECK (number BETWEEN 1 AND 255),"
    "  name TEXT NOT NULL DEFAULT '', PRIMARY KEY (chn, number));",
    // 3: device notification flag, camera audio, logical groups and their channels
    "ALTER TABLE devices ADD COLUMN notify INTEGER NOT NULL DEFAULT 0;"
    "ALTER TABLE channels ADD COLUMN audio_src INTEGER NOT NULL DEFAULT 0;"
    "CREATE TABLE logic_orgs (id INTEGER PRIMARY KEY, parent INTEGER NOT NULL, name TEXT NOT NULL,"
    "  kind INTEGER NOT NULL, ord INTEGER NOT NULL DEFAULT 0);"
    "CREATE TABLE logic_channels (grp INTEGER NOT NULL, chn INTEGER NOT NULL, ord INTEGER NOT NULL,"
    "  PRIMARY KEY (grp, chn));",
    // 4: stream counts of channels, device refresh state, sequences, camera groups
    "ALTER TABLE channels ADD COLUMN streams INTEGER NOT NULL DEFAULT 1;"
    "ALTER TABLE devices ADD COLUMN refresh INTEGER NOT NULL DEFAULT 0;"
    "CREATE TABLE patrols (id INTEGER PRIMARY KEY, name TEXT NOT NULL, enable INTEGER NOT NULL,"
    "  interval INTEGER NOT NULL, remarks TEXT NOT NULL DEFAULT '');"
    "CREATE TABLE patrol_items (patrol INTEGER NOT NULL, ord INTEGER NOT NULL, chn INTEGER NOT NULL,"
    "  stream INTEGER NOT NULL, preset INTEGER NOT NULL, code TEXT NOT NULL DEFAULT '',"
    "  PRIMARY KEY (patrol, ord));"
    "CREATE TABLE cam_groups (id INTEGER PRIMARY KEY, name TEXT NOT NULL);"
    "CREATE TABLE cam_group_members (grp INTEGER NOT NULL, dev INTEGER NOT NULL, ord INTEGER NOT NULL,"
    "  PRIMARY KEY (grp, dev));",
    // 5: saved views with their panes, and the last layout and view of each screen per user
    "CREATE TABLE views (id INTEGER PRIMARY KEY, name TEXT NOT NULL, layout INTEGER NOT NULL,"
    "  type INTEGER NOT NULL, remarks TEXT NOT NULL DEFAULT '', ord INTEGER NOT NULL DEFAULT 0);"
    "CREATE TABLE view_res (view INTEGER NOT NULL, pane INTEGER NOT NULL, type INTEGER NOT NULL,"
    "  seq INTEGER NOT NULL, chn INTEGER NOT NULL, stream INTEGER NOT NULL, preset INTEGER NOT NULL,"
    "  code TEXT NOT NULL DEFAULT '', PRIMARY KEY (view, pane));"
    "CREATE TABLE screen_states (user TEXT NOT NULL, screen INTEGER NOT NULL, layout INTEGER NOT NULL,"
    "  view INTEGER NOT NULL, PRIMARY KEY (user, screen));",
    // 6: video walls, one document per wall with its scenes, windows, LEDs and power settings
    "CREATE TABLE walls (id INTEGER PRIMARY KEY, data TEXT NOT NULL);",
    // 7: alarm records and the snapshot URLs of alarms, by source, time and type
    "CREATE TABLE alarms (id INTEGER PRIMARY KEY, type INTEGER NOT NULL, subtype INTEGER NOT NULL,"
    "  level INTEGER NOT NULL, src INTEGER NOT NULL, time TEXT NOT NULL, secs INTEGER NOT NULL,"
    "  text1 TEXT NOT NULL, text2 TEXT NOT NULL, src_name TEXT NOT NULL, ack INTEGER NOT NULL,"
    "  ack_user TEXT NOT NULL, ack_time TEXT NOT NULL, remarks TEXT NOT NULL);"
    "CREATE TABLE alarm_snaps (src INTEGER NOT NULL, secs INTEGER NOT NULL, type INTEGER NOT NULL,"
    "  pos INTEGER NOT NULL, url TEXT NOT NULL, PRIMARY KEY (src, secs, type, pos));"
    "CREATE INDEX alarm_snaps_url ON alarm_snaps (url);",
    // 8: alarm inputs of devices: the number of each alarm-input channel and its settings
    "CREATE TABLE alarm_inputs (dev INTEGER NOT NULL, number INTEGER NOT NULL, chn INTEGER NOT NULL,"
    "  enable INTEGER NOT NULL, reserved INTEGER NOT NULL, status INTEGER NOT NULL, name TEXT NOT NULL,"
    "  alarm_id TEXT NOT NULL, PRIMARY KEY (dev, number));",
    // 9: e-map elements (maps, zones, spots) with each map's saved view, and map pictures
    "CREATE TABLE emap_elems (id INTEGER PRIMARY KEY, parent INTEGER NOT NULL, name TEXT NOT NULL,"
    "  kind INTEGER NOT NULL, link INTEGER NOT NULL, x INTEGER NOT NULL, y INTEGER NOT NULL,"
    "  color INTEGER NOT NULL, devkey TEXT NOT NULL, clouduser TEXT NOT NULL, hscroll INTEGER NOT NULL,"
    "  vscroll INTEGER NOT NULL, zoom INTEGER NOT NULL, layer INTEGER NOT NULL, ord INTEGER NOT NULL);"
    "CREATE INDEX emap_elems_parent ON emap_elems (parent, ord);"
    "CREATE TABLE emap_pics (id INTEGER PRIMARY KEY, name TEXT NOT NULL, file TEXT NOT NULL UNIQUE);",
    // 10: alarm-plan time templates, and alarm plans with their rules (one JSON array per plan)
    "CREATE TABLE plan_templates (id INTEGER PRIMARY KEY, name TEXT NOT NULL, descr TEXT NOT NULL,"
    "  ord INTEGER NOT NULL);"
    "CREATE TABLE alarm_plans (id INTEGER PRIMARY KEY, name TEXT NOT NULL, template INTEGER NOT NULL,"
    "  enable INTEGER NOT NULL, sound INTEGER NOT NULL, sound_text TEXT NOT NULL, remarks TEXT NOT NULL,"
    "  rules TEXT NOT NULL, ord INTEGER NOT NULL);",
    // 11: alarms raised on the channels of hot spots, kept per spot until it is cleared
    "CREATE TABLE emap_alarms (seq INTEGER PRIMARY KEY AUTOINCREMENT, elem INTEGER NOT NULL,"
    "  alarm INTEGER NOT NULL);"
    "CREATE INDEX emap_alarms_elem ON emap_alarms (elem, seq);",
    // 12: alarm linkages, one record per (key, code, type, input name) as the client sends it
    "CREATE TABLE alarm_links (key INTEGER NOT NULL, code TEXT NOT NULL, type INTEGER NOT NULL,"
    "  input TEXT NOT NULL, send_mail INTEGER NOT NULL, acts TEXT NOT NULL, PRIMARY KEY (key, code, type, input));",
    // 13: alarm-to-wall tasks, each a whole wall scene (one JSON document per task)
    "CREATE TABLE alarm_tasks (id INTEGER PRIMARY KEY, wall INTEGER NOT NULL, name TEXT NOT NULL,"
    "  data TEXT NOT NULL, ord INTEGER NOT NULL);",
    // 14: image settings of video channels (a channel without a row reads the defaults)
    "CREATE TABLE chn_image (chn INTEGER PRIMARY KEY, brightness INTEGER NOT NULL, saturation INTEGER NOT NULL,"
    "  contrast INTEGER NOT NULL, sharpness INTEGER NOT NULL, nr2d INTEGER NOT NULL, nr3d INTEGER NOT NULL,"
    "  rotation INTEGER NOT NULL);",
    // 15: network keyboard numbers of cameras (camera keys) and PZ walls
    "CREATE TABLE netkb_cameras (keyno INTEGER PRIMARY KEY, stream INTEGER NOT NULL, camera INTEGER NOT NULL UNIQUE);"
    "CREATE TABLE netkb_walls (keyno INTEGER PRIMARY KEY, wall INTEGER NOT NULL UNIQUE);",
    // 16: stream encoding of video channels, capability and stream list as the records' bytes
    //     (a channel without a row reads its demo records)
    "CREATE TABLE chn_encode (chn INTEGER PRIMARY KEY, caps BLOB NOT NULL, streams BLOB NOT NULL);",
    // 17: cloud account devices (own or shared with it, local management, local name)
    // and the shares the account made
    "CREATE TABLE cloud_devices (dev INTEGER PRIMARY KEY, shared INTEGER NOT NULL, managed INTEGER NOT NULL,"
    "  online INTEGER NOT NULL, alias TEXT NOT NULL, ip TEXT NOT NULL, owner TEXT NOT NULL, expiry INTEGER NOT NULL,"
    "  rights TEXT NOT NULL, regcode TEXT NOT NULL, ord INTEGER NOT NULL);"
    "CREATE TABLE cloud_shares (skey TEXT PRIMARY KEY, dev INTEGER NOT NULL, name TEXT NOT NULL,"
    "  user TEXT NOT NULL, rights TEXT NOT NULL, until INTEGER NOT NULL, descr TEXT NOT NULL,"
    "  ord INTEGER NOT NULL);",
    // 18: on-screen display records of video channels (kind 0 capability, 1 content, 2 style)
    "CREATE TABLE chn_osd (chn INTEGER NOT NULL, kind INTEGER NOT NULL, data BLOB NOT NULL,"
    "  PRIMARY KEY (chn, kind));",
    // 19: id lists of the users' resource rights, one JSON object per user (number -> ids)
    "ALTER TABLE users ADD COLUMN res_ids TEXT NOT NULL DEFAULT '{}';",
    // 20: the operation log; time is the local time text as shown
    "CREATE TABLE op_log (id INTEGER PRIMARY KEY, type INTEGER NOT NULL, module INTEGER NOT NULL,"
    "  result INTEGER NOT NULL, time TEXT NOT NULL, user TEXT NOT NULL, code INTEGER NOT NULL,"
    "  p1 TEXT NOT NULL, p2 TEXT NOT NULL, devname TEXT NOT NULL);"
    "CREATE INDEX op_log_time ON op_log (time);",
    // 21: face libraries, members (photo NULL: drawn when read), custom attributes,
    // monitoring tasks (channel ids comma-separated) and face records (kind 0 pass-through,
    // 1 alarm; pictures drawn when read, the matched member's fields as they were)
    "CREATE TABLE face_libs (id INTEGER PRIMARY KEY, type INTEGER NOT NULL, name TEXT NOT NULL);"
    "CREATE TABLE face_members (id INTEGER PRIMARY KEY, lib INTEGER NOT NULL, name TEXT NOT NULL,"
    "  gender INTEGER NOT NULL, birth TEXT NOT NULL, country TEXT NOT NULL, province TEXT NOT NULL,"
    "  city TEXT NOT NULL, idtype INTEGER NOT NULL, idno TEXT NOT NULL, picname TEXT NOT NULL, pic BLOB,"
    "  reserve TEXT NOT NULL, props TEXT NOT NULL);"
    "CREATE INDEX face_members_lib ON face_members (lib, id);"
    "CREATE TABLE face_props (id INTEGER PRIMARY KEY, enable INTEGER NOT NULL, name TEXT NOT NULL);"
    "CREATE TABLE face_tasks (id INTEGER PRIMARY KEY, enable INTEGER NOT NULL, lib INTEGER NOT NULL,"
    "  libtype INTEGER NOT NULL, name TEXT NOT NULL, remark TEXT NOT NULL, threshold INTEGER NOT NULL,"
    "  chns TEXT NOT NULL, start INTEGER NOT NULL, end INTEGER NOT NULL);"
    "CREATE TABLE face_records (id INTEGER PRIMARY KEY, kind INTEGER NOT NULL, type INTEGER NOT NULL,"
    "  libtype INTEGER NOT NULL, secs INTEGER NOT NULL, chn INTEGER NOT NULL, src_name TEXT NOT NULL,"
    "  similarity INTEGER NOT NULL, scene_name TEXT NOT NULL, face_name TEXT NOT NULL, lib_pic_name TEXT NOT NULL,"
    "  has_face INTEGER NOT NULL, fleft INTEGER NOT NULL, ftop INTEGER NOT NULL, fright INTEGER NOT NULL,"
    "  fbottom INTEGER NOT NULL, member INTEGER NOT NULL, member_name TEXT NOT NULL, member_idno TEXT NOT NULL,"
    "  member_gender INTEGER NOT NULL, member_birth TEXT NOT NULL);"
    "CREATE INDEX face_records_kind ON face_records (kind, secs);",
    // 22: states of doors (0 open, 1 closed) and alarm points (kind 0 zone, else partition;
    //     zones 2 bypassed, 3 unbypassed; partitions 0 armed, 1 disarmed)
    "ALTER TABLE channels ADD COLUMN door_state INTEGER NOT NULL DEFAULT 1;"
    "ALTER TABLE channels ADD COLUMN point_kind INTEGER NOT NULL DEFAULT 0;"
    "ALTER TABLE channels ADD COLUMN point_state INTEGER NOT NULL DEFAULT 0;",
    // 23: access-control persons, their cards (numbers unique) and entry/exit records
    "CREATE TABLE acs_persons (id INTEGER PRIMARY KEY, name TEXT NOT NULL, gender INTEGER NOT NULL,"
    "  id_no TEXT NOT NULL, phone TEXT NOT NULL, company TEXT NOT NULL, department TEXT NOT NULL,"
    "  remarks TEXT NOT NULL);"
    "CREATE TABLE acs_cards (id INTEGER PRIMARY KEY, person INTEGER NOT NULL, card_no TEXT NOT NULL UNIQUE);"
    "CREATE TABLE acs_logs (id INTEGER PRIMARY KEY, code INTEGER NOT NULL, time INTEGER NOT NULL,"
    "  door TEXT NOT NULL, door_no TEXT NOT NULL, card TEXT NOT NULL, person TEXT NOT NULL, phone TEXT NOT NULL,"
    "  department TEXT NOT NULL, company TEXT NOT NULL, period TEXT NOT NULL, locks TEXT NOT NULL);"
    "CREATE INDEX acs_logs_time ON acs_logs (time);",
    // 24: recording schedules per channel and the schedule templates (JSON of the records)
    "CREATE TABLE rec_plans (chn INTEGER PRIMARY KEY, plan TEXT NOT NULL);"
    "CREATE TABLE rec_templates (id INTEGER PRIMARY KEY, name TEXT NOT NULL, plan TEXT NOT NULL);",
    // 25: vehicle records (kind bits 1 passing, 2 alarm; NULL picture: none, but a NULL
    //     scene and, with plate_drawn 1, a NULL plate picture are drawn from the row when
    //     read) and vehicle monitoring tasks (plate: province followed by the typed part)
    "CREATE TABLE vehicle_records (id INTEGER PRIMARY KEY, kind INTEGER NOT NULL, chn INTEGER NOT NULL,"
    "  secs INTEGER NOT NULL, camera TEXT NOT NULL, cause INTEGER NOT NULL, plate TEXT NOT NULL,"
    "  plate_color INTEGER NOT NULL, plate_type INTEGER NOT NULL, vehicle_type INTEGER NOT NULL,"
    "  vehicle_color INTEGER NOT NULL, speed INTEGER NOT NULL, speed_unit INTEGER NOT NULL,"
    "  plate_pic_name TEXT NOT NULL, plate_pic BLOB, scene_name TEXT NOT NULL, scene BLOB,"
    "  photo_name TEXT NOT NULL, photo BLOB, task INTEGER NOT NULL DEFAULT 0,"
    "  plate_drawn INTEGER NOT NULL DEFAULT 0);"
    "CREATE INDEX vehicle_records_kind ON vehicle_records (kind, secs);"
    "CREATE TABLE vehicle_tasks (id INTEGER PRIMARY KEY, enable INTEGER NOT NULL, name TEXT NOT NULL,"
    "  start INTEGER NOT NULL, end INTEGER NOT NULL, cause INTEGER NOT NULL, remarks TEXT NOT NULL,"
    "  photo_name TEXT NOT NULL, photo BLOB, plate TEXT NOT NULL);",
    // 26: what an import's duplicate check looks up
    "CREATE INDEX face_members_idno ON face_members (lib, idno);",
    // 27: failed logins in a row per account and the end of its lock (sim clock seconds)
    "ALTER TABLE users ADD COLUMN failures INTEGER NOT NULL DEFAULT 0;"
    "ALTER TABLE users ADD COLUMN locked_until INTEGER NOT NULL DEFAULT 0;",
    // 28: the site's events for every program on the folder (sim_site_events.cpp)
    kSiteEvents,
    // 29: ids never given again after a delete: the tables whose ids the client keeps are
    //     rebuilt with AUTOINCREMENT, their rows, ids and indexes kept (the copy sets each
    //     table's sequence to its largest id)
    "ALTER TABLE users RENAME TO users_old;"
    "CREATE TABLE users (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL UNIQUE,"
    "  pwhash TEXT NOT NULL, level INTEGER NOT NULL, rights TEXT NOT NULL DEFAULT '',"
    "  locked INTEGER NOT NULL DEFAULT 0, res_ids TEXT NOT NULL DEFAULT '{}',"
    "  failures INTEGER NOT NULL DEFAULT 0, locked_until INTEGER NOT NULL DEFAULT 0);"
    "INSERT INTO users (id, name, pwhash, level, rights, locked, res_ids, failures,"
    "  locked_until) SELECT id, name, pwhash, level, rights, locked, res_ids, failures,"
    "  locked_until FROM users_old;"
    "DROP TABLE users_old;"
    "ALTER TABLE devices RENAME TO devices_old;"
    "CREATE TABLE devices (id INTEGER PRIMARY KEY AUTOINCREMENT, org INTEGER NOT NULL,"
    "  name TEXT NOT NULL, category INTEGER NOT NULL, type INTEGER NOT NULL,"
    "  status INTEGER NOT NULL, code TEXT NOT NULL, address TEXT NOT NULL DEFAULT '',"
    "  port INTEGER NOT NULL DEFAULT 0, extra TEXT NOT NULL DEFAULT '{}',"
    "  notify INTEGER NOT NULL DEFAULT 0, refresh INTEGER NOT NULL DEFAULT 0);"
    "INSERT INTO devices (id, org, name, category, type, status, code, address, port, extra,"
    "  notify, refresh) SELECT id, org, name, category, type, status, code, address, port, extra,"
    "  notify, refresh FROM devices_old;"
    "DROP TABLE devices_old;"
    "ALTER TABLE logic_orgs RENAME TO logic_orgs_old;"
    "CREATE TABLE logic_orgs (id INTEGER PRIMARY KEY AUTOINCREMENT, parent INTEGER NOT NULL,"
    "  name TEXT NOT NULL, kind INTEGER NOT NULL, ord INTEGER NOT NULL DEFAULT 0);"
    "INSERT INTO logic_orgs (id, parent, name, kind, ord) SELECT id, parent, name, kind,"
    "  ord FROM logic_orgs_old;"
    "DROP TABLE logic_orgs_old;"
    "ALTER TABLE cam_groups RENAME TO cam_groups_old;"
    "CREATE TABLE cam_groups (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL);"
    "INSERT INTO cam_groups (id, name) SELECT id, name FROM cam_groups_old;"
    "DROP TABLE cam_groups_old;"
    "ALTER TABLE patrols RENAME TO patrols_old;"
    "CREATE TABLE patrols (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL,"
    "  enable INTEGER NOT NULL, interval INTEGER NOT NULL, remarks TEXT NOT NULL DEFAULT '');"
    "INSERT INTO patrols (id, name, enable, interval, remarks) SELECT id, name, enable,"
    "  interval, remarks FROM patrols_old;"
    "DROP TABLE patrols_old;"
    "ALTER TABLE views RENAME TO views_old;"
    "CREATE TABLE views (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL,"
    "  layout INTEGER NOT NULL, type INTEGER NOT NULL, remarks TEXT NOT NULL DEFAULT '',"
    "  ord INTEGER NOT NULL DEFAULT 0);"
    "INSERT INTO views (id, name, layout, type, remarks, ord) SELECT id, name, layout, type,"
    "  remarks, ord FROM views_old;"
    "DROP TABLE views_old;"
    "ALTER TABLE walls RENAME TO walls_old;"
    "CREATE TABLE walls (id INTEGER PRIMARY KEY AUTOINCREMENT, data TEXT NOT NULL);"
    "INSERT INTO walls (id, data) SELECT id, data FROM walls_old;"
    "DROP TABLE walls_old;"
    "ALTER TABLE emap_elems RENAME TO emap_elems_old;"
    "CREATE TABLE emap_elems (id INTEGER PRIMARY KEY AUTOINCREMENT, parent INTEGER NOT NULL,"
    "  name TEXT NOT NULL, kind INTEGER NOT NULL, link INTEGER NOT NULL, x INTEGER NOT NULL,"
    "  y INTEGER NOT NULL, color INTEGER NOT NULL, devkey TEXT NOT NULL, clouduser TEXT NOT NULL,"
    "  hscroll INTEGER NOT NULL, vscroll INTEGER NOT NULL, zoom INTEGER NOT NULL,"
    "  layer INTEGER NOT NULL, ord INTEGER NOT NULL);"
    "INSERT INTO emap_elems (id, parent, name, kind, link, x, y, color, devkey, clouduser,"
    "  hscroll, vscroll, zoom, layer, ord) SELECT id, parent, name, kind, link, x, y, color, devkey,"
    "  clouduser, hscroll, vscroll, zoom, layer, ord FROM emap_elems_old;"
    "DROP TABLE emap_elems_old;"
    "CREATE INDEX emap_elems_parent ON emap_elems (parent, ord);"
    "ALTER TABLE emap_pics RENAME TO emap_pics_old;"
    "CREATE TABLE emap_pics (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL,"
    "  file TEXT NOT NULL UNIQUE);"
    "INSERT INTO emap_pics (id, name, file) SELECT id, name, file FROM emap_pics_old;"
    "DROP TABLE emap_pics_old;"
    "ALTER TABLE alarm_plans RENAME TO alarm_plans_old;"
    "CREATE TABLE alarm_plans (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL,"
    "  template INTEGER NOT NULL, enable INTEGER NOT NULL, sound INTEGER NOT NULL,"
    "  sound_text TEXT NOT NULL, remarks TEXT NOT NULL, rules TEXT NOT NULL, ord INTEGER NOT NULL);"
    "INSERT INTO alarm_plans (id, name, template, enable, sound, sound_text, remarks, rules,"
    "  ord) SELECT id, name, template, enable, sound, sound_text, remarks, rules,"
    "  ord FROM alarm_plans_old;"
    "DROP TABLE alarm_plans_old;"
    "ALTER TABLE alarm_tasks RENAME TO alarm_tasks_old;"
    "CREATE TABLE alarm_tasks (id INTEGER PRIMARY KEY AUTOINCREMENT, wall INTEGER NOT NULL,"
    "  name TEXT NOT NULL, data TEXT NOT NULL, ord INTEGER NOT NULL);"
    "INSERT INTO alarm_tasks (id, wall, name, data, ord) SELECT id, wall, name, data,"
    "  ord FROM alarm_tasks_old;"
    "DROP TABLE alarm_tasks_old;"
    "ALTER TABLE face_libs RENAME TO face_libs_old;"
    "CREATE TABLE face_libs (id INTEGER PRIMARY KEY AUTOINCREMENT, type INTEGER NOT NULL,"
    "  name TEXT NOT NULL);"
    "INSERT INTO face_libs (id, type, name) SELECT id, type, name FROM face_libs_old;"
    "DROP TABLE face_libs_old;"
    "ALTER TABLE face_members RENAME TO face_members_old;"
    "CREATE TABLE face_members (id INTEGER PRIMARY KEY AUTOINCREMENT, lib INTEGER NOT NULL,"
    "  name TEXT NOT NULL, gender INTEGER NOT NULL, birth TEXT NOT NULL, country TEXT NOT NULL,"
    "  province TEXT NOT NULL, city TEXT NOT NULL, idtype INTEGER NOT NULL, idno TEXT NOT NULL,"
    "  picname TEXT NOT NULL, pic BLOB, reserve TEXT NOT NULL, props TEXT NOT NULL);"
    "INSERT INTO face_members (id, lib, name, gender, birth, country, province, city, idtype,"
    "  idno, picname, pic, reserve, props) SELECT id, lib, name, gender, birth, country, province,"
    "  city, idtype, idno, picname, pic, reserve, props FROM face_members_old;"
    "DROP TABLE face_members_old;"
    "CREATE INDEX face_members_lib ON face_members (lib, id);"
    "CREATE INDEX face_members_idno ON face_members (lib, idno);"
    "ALTER TABLE face_tasks RENAME TO face_tasks_old;"
    "CREATE TABLE face_tasks (id INTEGER PRIMARY KEY AUTOINCREMENT, enable INTEGER NOT NULL,"
    "  lib INTEGER NOT NULL, libtype INTEGER NOT NULL, name TEXT NOT NULL, remark TEXT NOT NULL,"
    "  threshold INTEGER NOT NULL, chns TEXT NOT NULL, start INTEGER NOT NULL, end INTEGER NOT NULL);"
    "INSERT INTO face_tasks (id, enable, lib, libtype, name, remark, threshold, chns, start,"
    "  end) SELECT id, enable, lib, libtype, name, remark, threshold, chns, start,"
    "  end FROM face_tasks_old;"
    "DROP TABLE face_tasks_old;"
    "ALTER TABLE acs_persons RENAME TO acs_persons_old;"
    "CREATE TABLE acs_persons (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL,"
    "  gender INTEGER NOT NULL, id_no TEXT NOT NULL, phone TEXT NOT NULL, company TEXT NOT NULL,"
    "  department TEXT NOT NULL, remarks TEXT NOT NULL);"
    "INSERT INTO acs_persons (id, name, gender, id_no, phone, company, department,"
    "  remarks) SELECT id, name, gender, id_no, phone, company, department, remarks FROM acs_persons_old;"
    "DROP TABLE acs_persons_old;"
    "ALTER TABLE acs_cards RENAME TO acs_cards_old;"
    "CREATE TABLE acs_cards (id INTEGER PRIMARY KEY AUTOINCREMENT, person INTEGER NOT NULL,"
    "  card_no TEXT NOT NULL UNIQUE);"
    "INSERT INTO acs_cards (id, person, card_no) SELECT id, person, card_no FROM acs_cards_old;"
    "DROP TABLE acs_cards_old;"
    "ALTER TABLE vehicle_tasks RENAME TO vehicle_tasks_old;"
    "CREATE TABLE vehicle_tasks (id INTEGER PRIMARY KEY AUTOINCREMENT, enable INTEGER NOT NULL,"
    "  name TEXT NOT NULL, start INTEGER NOT NULL, end INTEGER NOT NULL, cause INTEGER NOT NULL,"
    "  remarks TEXT NOT NULL, photo_name TEXT NOT NULL, photo BLOB, plate TEXT NOT NULL);"
    "INSERT INTO vehicle_tasks (id, enable, name, start, end, cause, remarks, photo_name, photo,"
    "  plate) SELECT id, enable, name, start, end, cause, remarks, photo_name, photo,"
    "  plate FROM vehicle_tasks_old;"
    "DROP TABLE vehicle_tasks_old;",
};

}  // namespace

namespace SimSchema {

static_assert(sizeof(kMigrations) / sizeof(kMigrations[0]) == kStepCount, "kStepCount counts the steps");

const char* Step(int index) { return index >= 0 && index < kStepCount ? kMigrations[index] : ""; }

const char* SiteEventsTable() { return kSiteEvents; }

}  // namespace SimSchema
