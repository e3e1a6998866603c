<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>ALarmHistoryModelEx</name>
    <message>
        <source>Alarm Time</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Level</source>
        <translation></translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Status</source>
        <translation></translation>
    </message>
    <message>
        <source>Acknowledged By</source>
        <translation></translation>
    </message>
    <message>
        <source>Acknowledged At</source>
        <translation></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>ALarmRecordHistoryDetailInfoDlg</name>
    <message>
        <source>Alarm Details</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation></translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Status</source>
        <translation></translation>
    </message>
    <message>
        <source>Acknowledged By</source>
        <translation></translation>
    </message>
    <message>
        <source>Acknowledged At</source>
        <translation></translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation></translation>
    </message>
    <message>
        <source>Close</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>ALarmRecordModelEx</name>
    <message>
        <source>Alarm Time</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Level</source>
        <translation></translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation></translation>
    </message>
    <message>
        <source>The device does not exist.</source>
        <translation></translation>
    </message>
    <message>
        <source>The device is offline.</source>
        <translation></translation>
    </message>
    <message>
        <source>No recording found within the specified period of time.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>AboutDlg</name>
    <message>
        <source>Version:</source>
        <translation></translation>
    </message>
    <message>
        <source>Mobile APP</source>
        <translation></translation>
    </message>
    <message>
        <source>OK</source>
        <translation></translation>
    </message>
    <message>
        <source>About %1</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 Built on %2 %3</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>AccessCtrlCardDlg</name>
    <message>
        <source>Add Card</source>
        <translation></translation>
    </message>
    <message>
        <source>Name</source>
        <translation></translation>
    </message>
    <message>
        <source>Card Number</source>
        <translation></translation>
    </message>
    <message>
        <source>OK</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
    <message>
        <source>Please enter the card number.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>AccessCtrlChnForm</name>
    <message>
        <source>Device</source>
        <translation></translation>
    </message>
    <message>
        <source>Open Door</source>
        <translation></translation>
    </message>
    <message>
        <source>Close Door</source>
        <translation></translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation></translation>
    </message>
    <message>
        <source>Status</source>
        <translation></translation>
    </message>
    <message>
        <source>Door Status</source>
        <translation></translation>
    </message>
    <message>
        <source>Operation</source>
        <translation></translation>
    </message>
    <message>
        <source>Online</source>
        <translation></translation>
    </message>
    <message>
        <source>Offline</source>
        <translation></translation>
    </message>
    <message>
        <source>Open</source>
        <translation></translation>
    </message>
    <message>
        <source>Closed</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>AccessCtrlForm</name>
    <message>
        <source>Manual Control</source>
        <translation></translation>
    </message>
    <message>
        <source>Entry/Exit Records</source>
        <translation></translation>
    </message>
    <message>
        <source>Personnel Management</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>AccessCtrlPersonDlg</name>
    <message>
        <source>Personal Info</source>
        <translation></translation>
    </message>
    <message>
        <source>Name</source>
        <translation></translation>
    </message>
    <message>
        <source>Gender</source>
        <translation></translation>
    </message>
    <message>
        <source>Male</source>
        <translation></translation>
    </message>
    <message>
        <source>Female</source>
        <translation></translation>
    </message>
    <message>
        <source>ID Number</source>
        <translation></translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation></translation>
    </message>
    <message>
        <source>Company</source>
        <translation></translation>
    </message>
    <message>
        <source>Department</source>
        <translation></translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation></translation>
    </message>
    <message>
        <source>OK</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
    <message>
        <source>Please enter the name.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>AccessCtrlPersonForm</name>
    <message>
        <source>Add</source>
        <translation></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation></translation>
    </message>
    <message>
        <source>Assign Access Cards</source>
        <translation></translation>
    </message>
    <message>
        <source>Card</source>
        <translation></translation>
    </message>
    <message>
        <source>Assign</source>
        <translation></translation>
    </message>
    <message>
        <source>No.</source>
        <translation></translation>
    </message>
    <message>
        <source>Card Number</source>
        <translation></translation>
    </message>
    <message>
        <source>Operation</source>
        <translation></translation>
    </message>
    <message>
        <source>Male</source>
        <translation></translation>
    </message>
    <message>
        <source>Female</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select one item.</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation></translation>
    </message>
    <message>
        <source>Do you want to delete it?</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>AccessCtrlRcdForm</name>
    <message>
        <source>Start Time</source>
        <translation></translation>
    </message>
    <message>
        <source>End Time</source>
        <translation></translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation></translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation></translation>
    </message>
    <message>
        <source>Last 3 months</source>
        <translation></translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation></translation>
    </message>
    <message>
        <source>Name</source>
        <translation></translation>
    </message>
    <message>
        <source>Card Number</source>
        <translation></translation>
    </message>
    <message>
        <source>Search</source>
        <translation></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation></translation>
    </message>
    <message>
        <source>Export</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 Record(s)</source>
        <translation></translation>
    </message>
    <message>
        <source>Per Page</source>
        <translation></translation>
    </message>
    <message>
        <source>/ 1</source>
        <translation></translation>
    </message>
    <message>
        <source>Period:</source>
        <translation></translation>
    </message>
    <message>
        <source>Locks:</source>
        <translation></translation>
    </message>
    <message>
        <source>The start time should be earlier than the end time.</source>
        <translation></translation>
    </message>
    <message>
        <source>No record(s).</source>
        <translation></translation>
    </message>
    <message>
        <source>Export Log</source>
        <translation></translation>
    </message>
    <message>
        <source>Log File</source>
        <translation></translation>
    </message>
    <message>
        <source>Log(*.csv)</source>
        <translation></translation>
    </message>
    <message>
        <source>Failed to open file.</source>
        <translation></translation>
    </message>
    <message>
        <source>Door Name</source>
        <translation></translation>
    </message>
    <message>
        <source>Door No.</source>
        <translation></translation>
    </message>
    <message>
        <source>Person Name</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation></translation>
    </message>
    <message>
        <source>Event Time</source>
        <translation></translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation></translation>
    </message>
    <message>
        <source>Company</source>
        <translation></translation>
    </message>
    <message>
        <source>Department</source>
        <translation></translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation></translation>
    </message>
    <message>
        <source>Entry/exit records exported successfully.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>AcsPersonModelEx</name>
    <message>
        <source>Name</source>
        <translation></translation>
    </message>
    <message>
        <source>Gender</source>
        <translation></translation>
    </message>
    <message>
        <source>ID Number</source>
        <translation></translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation></translation>
    </message>
    <message>
        <source>Company</source>
        <translation></translation>
    </message>
    <message>
        <source>Department</source>
        <translation></translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>ActionManager</name>
    <message>
        <source>Stretch</source>
        <translation></translation>
    </message>
    <message>
        <source>Scale</source>
        <translation></translation>
    </message>
    <message>
        <source>Display Ratio</source>
        <translation></translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation></translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation></translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation></translation>
    </message>
    <message>
        <source>Continuous Snapshot</source>
        <translation></translation>
    </message>
    <message>
        <source>Snapshot All</source>
        <translation></translation>
    </message>
    <message>
        <source>Local Recording</source>
        <translation></translation>
    </message>
    <message>
        <source>Central Recording</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Output Control</source>
        <translation></translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation></translation>
    </message>
    <message>
        <source>Window Info</source>
        <translation></translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation></translation>
    </message>
    <message>
        <source>Fisheye Control</source>
        <translation></translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation></translation>
    </message>
    <message>
        <source>Instant Playback</source>
        <translation></translation>
    </message>
    <message>
        <source>Two-way Audio</source>
        <translation></translation>
    </message>
    <message>
        <source>Client Configuration</source>
        <translation></translation>
    </message>
    <message>
        <source>Close</source>
        <translation></translation>
    </message>
    <message>
        <source>Close All</source>
        <translation></translation>
    </message>
    <message>
        <source>Start Clipping</source>
        <translation></translation>
    </message>
    <message>
        <source>Stop Clipping</source>
        <translation></translation>
    </message>
    <message>
        <source>Download</source>
        <translation></translation>
    </message>
    <message>
        <source>Camera Info</source>
        <translation></translation>
    </message>
    <message>
        <source>Play To Video Wall</source>
        <translation></translation>
    </message>
    <message>
        <source>VCA Rule</source>
        <translation></translation>
    </message>
    <message>
        <source>Play Local Recording</source>
        <translation></translation>
    </message>
    <message>
        <source>Manual Alarm</source>
        <translation></translation>
    </message>
    <message>
        <source>Stream Type</source>
        <translation></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation></translation>
    </message>
    <message>
        <source>Main</source>
        <translation></translation>
    </message>
    <message>
        <source>Sub</source>
        <translation></translation>
    </message>
    <message>
        <source>Third</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>AddAlarmSourceDlg</name>
    <message>
        <source>OK</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
    <message>
        <source>Select Camera/Device to Link</source>
        <translation></translation>
    </message>
    <message>
        <source>Camera</source>
        <translation></translation>
    </message>
    <message>
        <source>Device</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select at least one record.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>AddChannelDialog</name>
    <message>
        <source>OK</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
    <message>
        <source>Select Channels</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation></translation>
    </message>
    <message>
        <source>Up to %1 channels are allowed.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>AddHolidayDlg</name>
    <message>
        <source>Holiday</source>
        <translation></translation>
    </message>
    <message>
        <source>Current Time</source>
        <translation></translation>
    </message>
    <message>
        <source>Time</source>
        <translation></translation>
    </message>
    <message>
        <source>OK</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>AlarmConfigDialog</name>
    <message>
        <source>Alarm Plan</source>
        <translation></translation>
    </message>
    <message>
        <source>Basic Info</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation></translation>
    </message>
    <message>
        <source>Trigger Actions</source>
        <translation></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation></translation>
    </message>
    <message>
        <source>Next</source>
        <translation></translation>
    </message>
    <message>
        <source>OK</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
    <message>
        <source>Please add at least one alarm source.</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select one time template.</source>
        <translation></translation>
    </message>
    <message>
        <source>The time template has been deleted.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>AlarmConfigForm</name>
    <message>
        <source>Alarm Plan</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm to Video Wall Task</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>AlarmConfigLinkAction</name>
    <message>
        <source>Trigger Actions</source>
        <translation></translation>
    </message>
    <message>
        <source>Live View</source>
        <translation></translation>
    </message>
    <message>
        <source>Goto Preset</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm to Video Wall</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>AlarmConfigLinkCfg</name>
    <message>
        <source>Alarm Type</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Input No.</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Parameters</source>
        <translation></translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation></translation>
    </message>
    <message>
        <source>Trigger Actions</source>
        <translation></translation>
    </message>
    <message>
        <source>Add</source>
        <translation></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation></translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation></translation>
    </message>
    <message>
        <source>Email Parameters</source>
        <translation></translation>
    </message>
    <message>
        <source>Copy To</source>
        <translation></translation>
    </message>
    <message>
        <source>Save</source>
        <translation></translation>
    </message>
    <message>
        <source>Online/Offline</source>
        <translation></translation>
    </message>
    <message>
        <source>VCA</source>
        <translation></translation>
    </message>
    <message>
        <source>Event</source>
        <translation></translation>
    </message>
    <message>
        <source>Configuration succeeded</source>
        <translation></translation>
    </message>
    <message>
        <source>Settings of the current alarm-triggered action have changed. Save the settings?</source>
        <translation></translation>
    </message>
    <message>
        <source>Triggered Camera</source>
        <translation></translation>
    </message>
    <message>
        <source>Live View</source>
        <translation></translation>
    </message>
    <message>
        <source>Goto Preset</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation></translation>
    </message>
    <message>
        <source>To PZ Video Wall</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 Second(s)</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 Minute</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 Minute(s)</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select the alarm-triggered action in row %1.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>AlarmConfigLinkInfo</name>
    <message>
        <source>Name</source>
        <translation></translation>
    </message>
    <message>
        <source>Time Template</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Sound</source>
        <translation></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Content</source>
        <translation></translation>
    </message>
    <message>
        <source>Expression</source>
        <translation></translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation></translation>
    </message>
    <message>
        <source>Enable Alarm Plan</source>
        <translation></translation>
    </message>
    <message>
        <source>Organization</source>
        <translation></translation>
    </message>
    <message>
        <source>Device</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation></translation>
    </message>
    <message>
        <source>Please enter text or select expression</source>
        <translation></translation>
    </message>
    <message>
        <source>Please enter alarm plan name.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>AlarmConfigLinkLive</name>
    <message>
        <source>√</source>
        <translation></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation></translation>
    </message>
    <message>
        <source>Play Time</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 Second(s)</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 Minute(s)</source>
        <translation></translation>
    </message>
    <message>
        <source>Up to %1 triggered actions are allowed.</source>
        <translation></translation>
    </message>
    <message>
        <source>Up to %1 triggered actions of the same type (live view, goto preset, or alarm output) are allowed in one alarm plan.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>AlarmConfigLinkPreset</name>
    <message>
        <source>√</source>
        <translation></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation></translation>
    </message>
    <message>
        <source>Preset</source>
        <translation></translation>
    </message>
    <message>
        <source>Up to %1 triggered actions are allowed.</source>
        <translation></translation>
    </message>
    <message>
        <source>Up to %1 triggered actions of the same type (live view, goto preset, or alarm output) are allowed in one alarm plan.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>AlarmConfigLinkSwitch</name>
    <message>
        <source>√</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation></translation>
    </message>
    <message>
        <source>Up to %1 triggered actions are allowed.</source>
        <translation></translation>
    </message>
    <message>
        <source>Up to %1 triggered actions of the same type (live view, goto preset, or alarm output) are allowed in one alarm plan.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>AlarmConfigLinkWall</name>
    <message>
        <source>Alarm to Video Wall Task</source>
        <translation></translation>
    </message>
    <message>
        <source>Play Time(s)</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>AlarmConfigPlan</name>
    <message>
        <source>Add</source>
        <translation></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select one item.</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation></translation>
    </message>
    <message>
        <source>Deleting the plan(s) may affect existing services. Continue?</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>AlarmConfigPlanModel</name>
    <message>
        <source>Name</source>
        <translation></translation>
    </message>
    <message>
        <source>Time Template</source>
        <translation></translation>
    </message>
    <message>
        <source>Status</source>
        <translation></translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation></translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>AlarmConfigSource</name>
    <message>
        <source>Alarm Type</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation></translation>
    </message>
    <message>
        <source>Device</source>
        <translation></translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation></translation>
    </message>
    <message>
        <source>VCA</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Control Panel</source>
        <translation></translation>
    </message>
    <message>
        <source>Door Access Control</source>
        <translation></translation>
    </message>
    <message>
        <source>External Alarm</source>
        <translation></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation></translation>
    </message>
    <message>
        <source>Add</source>
        <translation></translation>
    </message>
    <message>
        <source>The number of selected alarm sources reached the upper limit.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>AlarmConfigSrcList</name>
    <message>
        <source>Alarm Type</source>
        <translation></translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>AlarmConfigSubType</name>
    <message>
        <source>Add Alarm Type</source>
        <translation></translation>
    </message>
    <message>
        <source>OK</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>AlarmConfigWall</name>
    <message>
        <source>Add</source>
        <translation></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select one item.</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation></translation>
    </message>
    <message>
        <source>Deleting the task(s) may affect existing services. Continue?</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>AlarmConfigWallDlg</name>
    <message>
        <source>Alarm to Video Wall Task Info</source>
        <translation></translation>
    </message>
    <message>
        <source>Name</source>
        <translation></translation>
    </message>
    <message>
        <source>Video Wall</source>
        <translation></translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation></translation>
    </message>
    <message>
        <source>Play on Screen</source>
        <translation></translation>
    </message>
    <message>
        <source>Play on Wall</source>
        <translation></translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation></translation>
    </message>
    <message>
        <source>OK</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
    <message>
        <source>Please enter the task name.</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select a video wall.</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select a window.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>AlarmConfigWallModel</name>
    <message>
        <source>Name</source>
        <translation></translation>
    </message>
    <message>
        <source>Video Wall</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>AlarmHostChnForm</name>
    <message>
        <source>Device</source>
        <translation></translation>
    </message>
    <message>
        <source>Bypass</source>
        <translation></translation>
    </message>
    <message>
        <source>Unbypass</source>
        <translation></translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation></translation>
    </message>
    <message>
        <source>Status</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Status</source>
        <translation></translation>
    </message>
    <message>
        <source>Operation</source>
        <translation></translation>
    </message>
    <message>
        <source>Online</source>
        <translation></translation>
    </message>
    <message>
        <source>Offline</source>
        <translation></translation>
    </message>
    <message>
        <source>Bypassed</source>
        <translation></translation>
    </message>
    <message>
        <source>Unbypassed</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>AlarmHostForm</name>
    <message>
        <source>Partition</source>
        <translation></translation>
    </message>
    <message>
        <source>Zone</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>AlarmHostGroupForm</name>
    <message>
        <source>Device</source>
        <translation></translation>
    </message>
    <message>
        <source>Arm</source>
        <translation></translation>
    </message>
    <message>
        <source>Disarm</source>
        <translation></translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation></translation>
    </message>
    <message>
        <source>Status</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Status</source>
        <translation></translation>
    </message>
    <message>
        <source>Operation</source>
        <translation></translation>
    </message>
    <message>
        <source>Online</source>
        <translation></translation>
    </message>
    <message>
        <source>Offline</source>
        <translation></translation>
    </message>
    <message>
        <source>Armed</source>
        <translation></translation>
    </message>
    <message>
        <source>Disarmed</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>AlarmInput</name>
    <message>
        <source>Select Alarm</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Name</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm ID</source>
        <translation></translation>
    </message>
    <message>
        <source>Status</source>
        <translation></translation>
    </message>
    <message>
        <source>Enable Alarm Input</source>
        <translation></translation>
    </message>
    <message>
        <source>N.O.</source>
        <translation></translation>
    </message>
    <message>
        <source>N.C.</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Input %1</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>AlarmLevelCheck</name>
    <message>
        <source>Select All</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>AlarmLevelComboBox</name>
    <message>
        <source>Select All</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>AlarmLinkDevModelEx</name>
    <message>
        <source>Window</source>
        <translation></translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>AlarmOutCtrlDlg</name>
    <message>
        <source>Alarm Output Control</source>
        <translation></translation>
    </message>
    <message>
        <source>Trigger All</source>
        <translation></translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation></translation>
    </message>
    <message>
        <source>Close</source>
        <translation></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation></translation>
    </message>
    <message>
        <source>Status</source>
        <translation></translation>
    </message>
    <message>
        <source>Operation</source>
        <translation></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation></translation>
    </message>
    <message>
        <source>Triggered</source>
        <translation></translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation></translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>AlarmRecordConfirmDlg</name>
    <message>
        <source>Acknowledge Alarm </source>
        <translation></translation>
    </message>
    <message>
        <source>Acknowledged By</source>
        <translation></translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation></translation>
    </message>
    <message>
        <source>OK</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
    <message>
        <source>You do not have permission for this operation.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>AlarmRecordForm</name>
    <message>
        <source>Level 1</source>
        <translation></translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation></translation>
    </message>
    <message>
        <source>Level 3</source>
        <translation></translation>
    </message>
    <message>
        <source>Level 4</source>
        <translation></translation>
    </message>
    <message>
        <source>Level 5</source>
        <translation></translation>
    </message>
    <message>
        <source>Disk Offline</source>
        <translation></translation>
    </message>
    <message>
        <source>Disk Abnormal</source>
        <translation></translation>
    </message>
    <message>
        <source>Array Back to Normal</source>
        <translation></translation>
    </message>
    <message>
        <source>Array Damaged</source>
        <translation></translation>
    </message>
    <message>
        <source>Array Degraded</source>
        <translation></translation>
    </message>
    <message>
        <source>Disk Online</source>
        <translation></translation>
    </message>
    <message>
        <source>Device Online</source>
        <translation></translation>
    </message>
    <message>
        <source>Device Offline</source>
        <translation></translation>
    </message>
    <message>
        <source>High Temperature</source>
        <translation></translation>
    </message>
    <message>
        <source>Low Temperature</source>
        <translation></translation>
    </message>
    <message>
        <source>Temperature Alarm Cleared</source>
        <translation></translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation></translation>
    </message>
    <message>
        <source>Network Disconnection</source>
        <translation></translation>
    </message>
    <message>
        <source>Network Disconnection Cleared</source>
        <translation></translation>
    </message>
    <message>
        <source>IP Conflict</source>
        <translation></translation>
    </message>
    <message>
        <source>Motion Detection Started</source>
        <translation></translation>
    </message>
    <message>
        <source>Motion Detection Ended</source>
        <translation></translation>
    </message>
    <message>
        <source>Tampering Detection Started</source>
        <translation></translation>
    </message>
    <message>
        <source>Tampering Detection Ended</source>
        <translation></translation>
    </message>
    <message>
        <source>Video Lost Started</source>
        <translation></translation>
    </message>
    <message>
        <source>Video Lost Ended</source>
        <translation></translation>
    </message>
    <message>
        <source>IPC Online</source>
        <translation></translation>
    </message>
    <message>
        <source>IPC Offline</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Input Started</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Input Ended</source>
        <translation></translation>
    </message>
    <message>
        <source>Audio Detection Started</source>
        <translation></translation>
    </message>
    <message>
        <source>Audio Detection Ended</source>
        <translation></translation>
    </message>
    <message>
        <source>Face Detection</source>
        <translation></translation>
    </message>
    <message>
        <source>Intrusion Detection</source>
        <translation></translation>
    </message>
    <message>
        <source>Cross Line Detection</source>
        <translation></translation>
    </message>
    <message>
        <source>Defocus Detection Started</source>
        <translation></translation>
    </message>
    <message>
        <source>Defocus Detection Ended</source>
        <translation></translation>
    </message>
    <message>
        <source>Scene Change Detection</source>
        <translation></translation>
    </message>
    <message>
        <source>Face Recognition Blacklist</source>
        <translation></translation>
    </message>
    <message>
        <source>Face Recognition Blacklist Cleared</source>
        <translation></translation>
    </message>
    <message>
        <source>Face Recognition Whitelist</source>
        <translation></translation>
    </message>
    <message>
        <source>Face Recognition Whitelist Cleared</source>
        <translation></translation>
    </message>
    <message>
        <source>People Gathering</source>
        <translation></translation>
    </message>
    <message>
        <source>Object Left Behind</source>
        <translation></translation>
    </message>
    <message>
        <source>Auto Tracking</source>
        <translation></translation>
    </message>
    <message>
        <source>Auto Tracking Alarm Cleared</source>
        <translation></translation>
    </message>
    <message>
        <source>Loitering Detection</source>
        <translation></translation>
    </message>
    <message>
        <source>Vehicle Recognition Blacklist</source>
        <translation></translation>
    </message>
    <message>
        <source>Vehicle Recognition Blacklist Cleared</source>
        <translation></translation>
    </message>
    <message>
        <source>Enter Area</source>
        <translation></translation>
    </message>
    <message>
        <source>Leave Area</source>
        <translation></translation>
    </message>
    <message>
        <source>Object Removed</source>
        <translation></translation>
    </message>
    <message>
        <source>Manual Alarm</source>
        <translation></translation>
    </message>
    <message>
        <source>Device</source>
        <translation></translation>
    </message>
    <message>
        <source>System</source>
        <translation></translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation></translation>
    </message>
    <message>
        <source>VCA</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Control Panel</source>
        <translation></translation>
    </message>
    <message>
        <source>Door Access Control</source>
        <translation></translation>
    </message>
    <message>
        <source>External Alarm</source>
        <translation></translation>
    </message>
    <message>
        <source>Event</source>
        <translation></translation>
    </message>
    <message>
        <source>Acknowledged</source>
        <translation></translation>
    </message>
    <message>
        <source>Not Acknowledged</source>
        <translation></translation>
    </message>
    <message>
        <source>Hitec Emergency Bell</source>
        <translation></translation>
    </message>
    <message>
        <source>Seho Emergency Bell</source>
        <translation></translation>
    </message>
    <message>
        <source>Latest Alarm</source>
        <translation></translation>
    </message>
    <message>
        <source>History</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>AlarmRecordHistory</name>
    <message>
        <source>End Time</source>
        <translation></translation>
    </message>
    <message>
        <source>Search</source>
        <translation></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation></translation>
    </message>
    <message>
        <source>Select Types</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Level Filter</source>
        <translation></translation>
    </message>
    <message>
        <source>Details</source>
        <translation></translation>
    </message>
    <message>
        <source>Acknowledge</source>
        <translation></translation>
    </message>
    <message>
        <source>Export</source>
        <translation></translation>
    </message>
    <message>
        <source>Per Page</source>
        <translation></translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Status</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation></translation>
    </message>
    <message>
        <source>Acknowledged By</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Sub Type</source>
        <translation></translation>
    </message>
    <message>
        <source>The start time should be earlier than the end time.</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select at least one record.</source>
        <translation></translation>
    </message>
    <message>
        <source>The selected alarm record(s) have been acknowledged.</source>
        <translation></translation>
    </message>
    <message>
        <source>Failed to acknowledge alarm (the No. %1 alarm record has been acknowledged).</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select one record.</source>
        <translation></translation>
    </message>
    <message>
        <source>Export Alarm</source>
        <translation></translation>
    </message>
    <message>
        <source>Failed to open file.</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm record(s) exported successfully.</source>
        <translation></translation>
    </message>
    <message>
        <source>Failed to export alarm record(s).</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Level</source>
        <translation></translation>
    </message>
    <message>
        <source>Acknowledged At</source>
        <translation></translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>AlarmRecordLatest</name>
    <message>
        <source>Acknowledge</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Sound</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Level Filter</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select at least one record.</source>
        <translation></translation>
    </message>
    <message>
        <source>You do not have permission for this operation.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>AlarmRecordLinkAction</name>
    <message>
        <source>Image</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>AlarmRecordLinkPicture</name>
    <message>
        <source>Total 0 image(s)</source>
        <translation></translation>
    </message>
    <message>
        <source>Page 1</source>
        <translation></translation>
    </message>
    <message>
        <source>No image.</source>
        <translation></translation>
    </message>
    <message>
        <source>Total %1 image(s)</source>
        <translation></translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>AlarmRecordLinkPicturePanel</name>
    <message>
        <source>Failed to save image (%1).</source>
        <translation></translation>
    </message>
    <message>
        <source>Image saved successfully (%1).</source>
        <translation></translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation></translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>AlarmSrcDevModelEx</name>
    <message>
        <source>Alarm Source</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>AlarmSrcModel</name>
    <message>
        <source>No.</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>AlarmSubType</name>
    <message>
        <source>Alarm Sub Type</source>
        <translation></translation>
    </message>
    <message>
        <source>Note: Up to %1 alarm sub types are allowed.</source>
        <translation></translation>
    </message>
    <message>
        <source>OK</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
    <message>
        <source>Door Access Control</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Control Panel</source>
        <translation></translation>
    </message>
    <message>
        <source>The number of selected alarm sub types reached the upper limit.</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>AlarmSubTypeModel</name>
    <message>
        <source>Name</source>
        <translation></translation>
    </message>
    <message>
        <source>Type</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>AlarmTypeComboBox</name>
    <message>
        <source>All</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>AlarmViewWidget</name>
    <message>
        <source>Alarm Triggered Live Video</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Info</source>
        <translation></translation>
    </message>
    <message>
        <source>Linked Video Channel</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Records</source>
        <translation></translation>
    </message>
    <message>
        <source>Locate on Map</source>
        <translation></translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm-triggered View</source>
        <translation></translation>
    </message>
    <message>
        <source>Lock Layout</source>
        <translation></translation>
    </message>
    <message>
        <source>Lock Current Live View</source>
        <translation></translation>
    </message>
    <message>
        <source>Cannot locate device on map.</source>
        <translation></translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>AppStartup</name>
    <message>
        <source>The imported configuration was not applied: %1. It will be tried again at the next start.</source>
        <translation></translation>
    </message>
    <message>
        <source>The client cannot start: %1
Data folder: %2</source>
        <translation></translation>
    </message>
    <message>
        <source>Some stored settings could not be read; their defaults are used.</source>
        <translation></translation>
    </message>
    <message>
        <source>The saved password could not be read. Please enter it again.</source>
        <translation></translation>
    </message>
    <message>
        <source>The client cannot start: %1
Store file: %2</source>
        <translation></translation>
    </message>
    <message>
        <source>The client cannot start: %1
Store file: %2
Reason: %3</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>AudioForm</name>
    <message>
        <source>Two-way Audio</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>BroadcastForm</name>
    <message>
        <source>Audio Channel</source>
        <translation></translation>
    </message>
    <message>
        <source>Broadcast List</source>
        <translation></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation></translation>
    </message>
    <message>
        <source>No.</source>
        <translation></translation>
    </message>
    <message>
        <source>Name</source>
        <translation></translation>
    </message>
    <message>
        <source>Type</source>
        <translation></translation>
    </message>
    <message>
        <source>Status</source>
        <translation></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation></translation>
    </message>
    <message>
        <source>Up to %1 channels are allowed.</source>
        <translation></translation>
    </message>
    <message>
        <source>NVR</source>
        <translation></translation>
    </message>
    <message>
        <source>IPC</source>
        <translation></translation>
    </message>
    <message>
        <source>On</source>
        <translation></translation>
    </message>
    <message>
        <source>Off</source>
        <translation></translation>
    </message>
    <message>
        <source>Broadcast in use</source>
        <translation></translation>
    </message>
    <message>
        <source>Still processing the request to start audio from %1. Please wait.</source>
        <translation></translation>
    </message>
    <message>
        <source>Still processing the request to close audio from %1. Please wait.</source>
        <translation></translation>
    </message>
    <message>
        <source>Two-way audio is in use with channel %1. Stop now?</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select at least one audio channel.</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select at least one record.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>CDevEncodeCfg</name>
    <message>
        <source>Configuration</source>
        <translation></translation>
    </message>
    <message>
        <source>Image</source>
        <translation></translation>
    </message>
    <message>
        <source>Image Enhancement</source>
        <translation></translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation></translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation></translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation></translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation></translation>
    </message>
    <message>
        <source>2D Noise Reduction</source>
        <translation></translation>
    </message>
    <message>
        <source>3D Noise Reduction</source>
        <translation></translation>
    </message>
    <message>
        <source>Image Rotation</source>
        <translation></translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation></translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation></translation>
    </message>
    <message>
        <source>Compression</source>
        <translation></translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation></translation>
    </message>
    <message>
        <source>Frame Rate(fps)</source>
        <translation></translation>
    </message>
    <message>
        <source>Bit Rate(Kbps)</source>
        <translation></translation>
    </message>
    <message>
        <source>Bitrate Type</source>
        <translation></translation>
    </message>
    <message>
        <source>Quality</source>
        <translation></translation>
    </message>
    <message>
        <source>Bit Rate</source>
        <translation></translation>
    </message>
    <message>
        <source>Image Quality</source>
        <translation></translation>
    </message>
    <message>
        <source>I Frame Interval</source>
        <translation></translation>
    </message>
    <message>
        <source>GOP</source>
        <translation></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation></translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation></translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation></translation>
    </message>
    <message>
        <source>U-Code</source>
        <translation></translation>
    </message>
    <message>
        <source>Enable Sub Stream</source>
        <translation></translation>
    </message>
    <message>
        <source>Enable Third Stream</source>
        <translation></translation>
    </message>
    <message>
        <source>Save</source>
        <translation></translation>
    </message>
    <message>
        <source>OSD</source>
        <translation></translation>
    </message>
    <message>
        <source>Overlay Area</source>
        <translation></translation>
    </message>
    <message>
        <source>X</source>
        <translation></translation>
    </message>
    <message>
        <source>Y</source>
        <translation></translation>
    </message>
    <message>
        <source>Align</source>
        <translation></translation>
    </message>
    <message>
        <source>Display Style</source>
        <translation></translation>
    </message>
    <message>
        <source>Date Format</source>
        <translation></translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation></translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation></translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation></translation>
    </message>
    <message>
        <source>Show Name</source>
        <translation></translation>
    </message>
    <message>
        <source>Show Time</source>
        <translation></translation>
    </message>
    <message>
        <source>Count People</source>
        <translation></translation>
    </message>
    <message>
        <source>Smart Encoding</source>
        <translation></translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation></translation>
    </message>
    <message>
        <source>Third Stream</source>
        <translation></translation>
    </message>
    <message>
        <source>Failed to obtain channel info.</source>
        <translation></translation>
    </message>
    <message>
        <source>Failed to obtain configurations.</source>
        <translation></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation></translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation></translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation></translation>
    </message>
    <message>
        <source>180%1</source>
        <translation></translation>
    </message>
    <message>
        <source>90%1 Clockwise</source>
        <translation></translation>
    </message>
    <message>
        <source>90%1 Anti-clockwise</source>
        <translation></translation>
    </message>
    <message>
        <source>Media stream not ready.</source>
        <translation></translation>
    </message>
    <message>
        <source>Configuration Failed.</source>
        <translation></translation>
    </message>
    <message>
        <source>IP</source>
        <translation></translation>
    </message>
    <message>
        <source>IBP</source>
        <translation></translation>
    </message>
    <message>
        <source>IBBP</source>
        <translation></translation>
    </message>
    <message>
        <source>I</source>
        <translation></translation>
    </message>
    <message>
        <source>off</source>
        <translation></translation>
    </message>
    <message>
        <source>Basic Mode</source>
        <translation></translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation></translation>
    </message>
    <message>
        <source>CBR</source>
        <translation></translation>
    </message>
    <message>
        <source>VBR</source>
        <translation></translation>
    </message>
    <message>
        <source>This operation will also disable the third stream. Continue?</source>
        <translation></translation>
    </message>
    <message>
        <source>Configuration succeeded</source>
        <translation></translation>
    </message>
    <message>
        <source>X-large</source>
        <translation></translation>
    </message>
    <message>
        <source>Large</source>
        <translation></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation></translation>
    </message>
    <message>
        <source>Small</source>
        <translation></translation>
    </message>
    <message>
        <source>Left</source>
        <translation></translation>
    </message>
    <message>
        <source>Right</source>
        <translation></translation>
    </message>
    <message>
        <source>No.</source>
        <translation></translation>
    </message>
    <message>
        <source>Position</source>
        <translation></translation>
    </message>
    <message>
        <source>Overlay OSD Content</source>
        <translation></translation>
    </message>
    <message>
        <source>Area%1</source>
        <translation></translation>
    </message>
    <message>
        <source>Overlay Area%1</source>
        <translation></translation>
    </message>
    <message>
        <source>The Encoding settings of this channel have not been saved. Discard them and switch the channel?</source>
        <translation></translation>
    </message>
    <message>
        <source>%1: %2 is empty. Enter a number from %3 to %4.</source>
        <translation></translation>
    </message>
    <message>
        <source>%1: %2 must be from %3 to %4.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>CFisheyeEx</name>
    <message>
        <source>Fisheye Mode</source>
        <translation></translation>
    </message>
    <message>
        <source>Mount</source>
        <translation></translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation></translation>
    </message>
    <message>
        <source>Wall</source>
        <translation></translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation></translation>
    </message>
    <message>
        <source>Display Mode</source>
        <translation></translation>
    </message>
    <message>
        <source>Original Image</source>
        <translation></translation>
    </message>
    <message>
        <source>360° Panoramic + 1PTZ</source>
        <translation></translation>
    </message>
    <message>
        <source>180° Panoramic</source>
        <translation></translation>
    </message>
    <message>
        <source>Fisheye + 3PTZ</source>
        <translation></translation>
    </message>
    <message>
        <source>Fisheye + 4PTZ</source>
        <translation></translation>
    </message>
    <message>
        <source>360° Panoramic + 6PTZ</source>
        <translation></translation>
    </message>
    <message>
        <source>Fisheye + 8PTZ</source>
        <translation></translation>
    </message>
    <message>
        <source>Panoramic</source>
        <translation></translation>
    </message>
    <message>
        <source>Panoramic + 3PTZ</source>
        <translation></translation>
    </message>
    <message>
        <source>Panoramic + 4PTZ</source>
        <translation></translation>
    </message>
    <message>
        <source>Panoramic + 8PTZ</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>CPassengerModelEx</name>
    <message>
        <source>Channel Name</source>
        <translation></translation>
    </message>
    <message>
        <source>Statistics Time</source>
        <translation></translation>
    </message>
    <message>
        <source>People Entered</source>
        <translation></translation>
    </message>
    <message>
        <source>People Left</source>
        <translation></translation>
    </message>
    <message>
        <source>Result</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>CStatusWindow</name>
    <message>
        <source>Status</source>
        <translation></translation>
    </message>
    <message>
        <source>s</source>
        <translation></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
    <message>
        <source>Refresh every</source>
        <translation></translation>
    </message>
    <message>
        <source>No disk</source>
        <translation></translation>
    </message>
    <message>
        <source>Not formatted</source>
        <translation></translation>
    </message>
    <message>
        <source>Formatting</source>
        <translation></translation>
    </message>
    <message>
        <source>Running</source>
        <translation></translation>
    </message>
    <message>
        <source>Sleeping</source>
        <translation></translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation></translation>
    </message>
    <message>
        <source>Disk</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>CVideoWidget</name>
    <message>
        <source>Media stream not ready.</source>
        <translation></translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation></translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>CameraInfoModelEx</name>
    <message>
        <source>Keyboard No.</source>
        <translation></translation>
    </message>
    <message>
        <source>Name</source>
        <translation></translation>
    </message>
    <message>
        <source>Stream Type</source>
        <translation></translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation></translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation></translation>
    </message>
    <message>
        <source>Third Stream</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>ChannelCollectDialog</name>
    <message>
        <source>OK</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
    <message>
        <source>Select Favorites</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>CloudDevManageModelEx</name>
    <message>
        <source>Added</source>
        <translation></translation>
    </message>
    <message>
        <source>Cloud Name</source>
        <translation></translation>
    </message>
    <message>
        <source>Local Name</source>
        <translation></translation>
    </message>
    <message>
        <source>Model</source>
        <translation></translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation></translation>
    </message>
    <message>
        <source>Status</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>CloudDevModelEx</name>
    <message>
        <source>Cloud Name</source>
        <translation></translation>
    </message>
    <message>
        <source>Local Name</source>
        <translation></translation>
    </message>
    <message>
        <source>Model</source>
        <translation></translation>
    </message>
    <message>
        <source>Device Configuration</source>
        <translation></translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation></translation>
    </message>
    <message>
        <source>Status</source>
        <translation></translation>
    </message>
    <message>
        <source>Operation</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>CloudDeviceOps</name>
    <message>
        <source>Please select a device.</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select one or more devices.</source>
        <translation></translation>
    </message>
    <message>
        <source>Do you want to restart the device now?</source>
        <translation></translation>
    </message>
    <message>
        <source>The device is offline.</source>
        <translation></translation>
    </message>
    <message>
        <source>Do you want to cancel sharing the device?</source>
        <translation></translation>
    </message>
    <message>
        <source>The number of managed cloud devices reached the upper limit.</source>
        <translation></translation>
    </message>
    <message>
        <source>The number of cloud devices reached the upper limit.</source>
        <translation></translation>
    </message>
    <message>
        <source>The device time will sync with your PC. Continue?</source>
        <translation></translation>
    </message>
    <message>
        <source>Time sync completed.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>CloudRows</name>
    <message>
        <source>Online</source>
        <translation></translation>
    </message>
    <message>
        <source>Online(server mode)</source>
        <translation></translation>
    </message>
    <message>
        <source>Online(bind alarm fail)</source>
        <translation></translation>
    </message>
    <message>
        <source>Offline(%1)</source>
        <translation></translation>
    </message>
    <message>
        <source>Offline</source>
        <translation></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation></translation>
    </message>
    <message>
        <source>No</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>CloudShareDevManageModelEx</name>
    <message>
        <source>Added</source>
        <translation></translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation></translation>
    </message>
    <message>
        <source>Model</source>
        <translation></translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation></translation>
    </message>
    <message>
        <source>Owner</source>
        <translation></translation>
    </message>
    <message>
        <source>Valid Until</source>
        <translation></translation>
    </message>
    <message>
        <source>Status</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>CloudShareDevModelEx</name>
    <message>
        <source>Device Name</source>
        <translation></translation>
    </message>
    <message>
        <source>Model</source>
        <translation></translation>
    </message>
    <message>
        <source>Device Configuration</source>
        <translation></translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation></translation>
    </message>
    <message>
        <source>Status</source>
        <translation></translation>
    </message>
    <message>
        <source>Owner</source>
        <translation></translation>
    </message>
    <message>
        <source>Valid Until</source>
        <translation></translation>
    </message>
    <message>
        <source>Operation</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>CollectPanel</name>
    <message>
        <source>Add Channel</source>
        <translation></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation></translation>
    </message>
    <message>
        <source>My Favorites</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select at least one channel.</source>
        <translation></translation>
    </message>
    <message>
        <source>The level of folders reached the upper limit.</source>
        <translation></translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation></translation>
    </message>
    <message>
        <source>The name cannot be empty.</source>
        <translation></translation>
    </message>
    <message>
        <source>The folder already exists. Please try another one.</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select one folder.</source>
        <translation></translation>
    </message>
    <message>
        <source>Do you want to delete it?</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation></translation>
    </message>
    <message>
        <source>The organization contains other organization(s) and cannot be deleted.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>CopyAlarmCfgDlg</name>
    <message>
        <source>OK</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
    <message>
        <source>Copy To</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select at least one record.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>CustomCalendar</name>
    <message>
        <source>Sun</source>
        <translation></translation>
    </message>
    <message>
        <source>Mon</source>
        <translation></translation>
    </message>
    <message>
        <source>Tue</source>
        <translation></translation>
    </message>
    <message>
        <source>Wed</source>
        <translation></translation>
    </message>
    <message>
        <source>Thu</source>
        <translation></translation>
    </message>
    <message>
        <source>Fri</source>
        <translation></translation>
    </message>
    <message>
        <source>Sat</source>
        <translation></translation>
    </message>
    <message>
        <source>OK</source>
        <translation></translation>
    </message>
    <message>
        <source>Jan</source>
        <translation></translation>
    </message>
    <message>
        <source>Feb</source>
        <translation></translation>
    </message>
    <message>
        <source>Mar</source>
        <translation></translation>
    </message>
    <message>
        <source>Apr</source>
        <translation></translation>
    </message>
    <message>
        <source>May</source>
        <translation></translation>
    </message>
    <message>
        <source>Jun</source>
        <translation></translation>
    </message>
    <message>
        <source>Jul</source>
        <translation></translation>
    </message>
    <message>
        <source>Aug</source>
        <translation></translation>
    </message>
    <message>
        <source>Sep</source>
        <translation></translation>
    </message>
    <message>
        <source>Oct</source>
        <translation></translation>
    </message>
    <message>
        <source>Nov</source>
        <translation></translation>
    </message>
    <message>
        <source>Dec</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>CustomEdit</name>
    <message>
        <source>%1 to %2</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 to %2 characters</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 to %2 characters, excluding %3</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 to %2 characters, including letters (a-z, A-Z), digits (0-9), underscores (_), hyphens (-), plus signs (+) and dots (.).</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 to %2 characters, including letters (a-z, A-Z), digits (0-9), underscores (_), hyphens (-), plus signs (+), dots (.) and spaces.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>CustomForm</name>
    <message>
        <source>Common</source>
        <translation></translation>
    </message>
    <message>
        <source>Basic</source>
        <translation></translation>
    </message>
    <message>
        <source>The Common area is full.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>CustomPlotEx</name>
    <message>
        <source>People</source>
        <translation></translation>
    </message>
    <message>
        <source>Total People Entered: %1</source>
        <translation></translation>
    </message>
    <message>
        <source>Total People Left: %1</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>CustomWall</name>
    <message>
        <source>Custom</source>
        <translation></translation>
    </message>
    <message>
        <source>Row</source>
        <translation></translation>
    </message>
    <message>
        <source>Column</source>
        <translation></translation>
    </message>
    <message>
        <source>OK</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
    <message>
        <source>The row or column cannot be empty.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>CustomerServiceDlg</name>
    <message>
        <source>Customer Service</source>
        <translation></translation>
    </message>
    <message>
        <source>  Customer Service Hot Line</source>
        <translation></translation>
    </message>
    <message>
        <source>400-800-2026</source>
        <translation></translation>
    </message>
    <message>
        <source>Official Account (QQ)</source>
        <translation></translation>
    </message>
    <message>
        <source>800026020</source>
        <translation></translation>
    </message>
    <message>
        <source>  MRV Dealer Official Account</source>
        <translation></translation>
    </message>
    <message>
        <source>WeChat</source>
        <translation></translation>
    </message>
    <message>
        <source>Technical Support</source>
        <translation></translation>
    </message>
    <message>
        <source>400-800-2027 Mon-Fri 9:00-18:00</source>
        <translation></translation>
    </message>
    <message>
        <source>help@vms.example</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>DecodeManagerViewEx</name>
    <message>
        <source>Edit</source>
        <translation></translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation></translation>
    </message>
    <message>
        <source>Remote Configuration</source>
        <translation></translation>
    </message>
    <message>
        <source>Restart</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>DecoderChnConfig</name>
    <message>
        <source>Video Wall Resolution</source>
        <translation></translation>
    </message>
    <message>
        <source>Decoder</source>
        <translation></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation></translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation></translation>
    </message>
    <message>
        <source>OK</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>DecoderDevModelEx</name>
    <message>
        <source>Device Name</source>
        <translation></translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation></translation>
    </message>
    <message>
        <source>Model</source>
        <translation></translation>
    </message>
    <message>
        <source>Type</source>
        <translation></translation>
    </message>
    <message>
        <source>Status</source>
        <translation></translation>
    </message>
    <message>
        <source>Online</source>
        <translation></translation>
    </message>
    <message>
        <source>Offline(%1)</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>DevCloud</name>
    <message>
        <source>Login</source>
        <translation></translation>
    </message>
    <message>
        <source>Register</source>
        <translation></translation>
    </message>
    <message>
        <source>Cloud Account:</source>
        <translation></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation></translation>
    </message>
    <message>
        <source>Device Details</source>
        <translation></translation>
    </message>
    <message>
        <source>Switch Account</source>
        <translation></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>DevCloudDetail</name>
    <message>
        <source>Device Details</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>DevCloudInfo</name>
    <message>
        <source>Device Info</source>
        <translation></translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation></translation>
    </message>
    <message>
        <source>Register Code</source>
        <translation></translation>
    </message>
    <message>
        <source>OK</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
    <message>
        <source>Sync to Cloud</source>
        <translation></translation>
    </message>
    <message>
        <source>Add</source>
        <translation></translation>
    </message>
    <message>
        <source>The device name cannot be empty.</source>
        <translation></translation>
    </message>
    <message>
        <source>The device name too long.</source>
        <translation></translation>
    </message>
    <message>
        <source>Please enter the register code.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>DevCloudLogin</name>
    <message>
        <source>Cloud Login</source>
        <translation></translation>
    </message>
    <message>
        <source>Username</source>
        <translation></translation>
    </message>
    <message>
        <source>Password</source>
        <translation></translation>
    </message>
    <message>
        <source>Apply for a new account</source>
        <translation></translation>
    </message>
    <message>
        <source>Forgot Password?</source>
        <translation></translation>
    </message>
    <message>
        <source>Login</source>
        <translation></translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation></translation>
    </message>
    <message>
        <source>Please enter the username.</source>
        <translation></translation>
    </message>
    <message>
        <source>Please enter the password.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>DevCloudMine</name>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
    <message>
        <source>Add</source>
        <translation></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation></translation>
    </message>
    <message>
        <source>TimeSync</source>
        <translation></translation>
    </message>
    <message>
        <source>Share</source>
        <translation></translation>
    </message>
    <message>
        <source>Sharing Records</source>
        <translation></translation>
    </message>
    <message>
        <source>My Cloud Device(%1)</source>
        <translation></translation>
    </message>
    <message>
        <source>My Cloud Device(Added %1)</source>
        <translation></translation>
    </message>
    <message>
        <source>Time sync is in progress.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>DevCloudMineManage</name>
    <message>
        <source>Add Manage</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
    <message>
        <source>Add</source>
        <translation></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation></translation>
    </message>
    <message>
        <source>Share</source>
        <translation></translation>
    </message>
    <message>
        <source>Sharing Records</source>
        <translation></translation>
    </message>
    <message>
        <source>Status</source>
        <translation></translation>
    </message>
    <message>
        <source>All</source>
        <translation></translation>
    </message>
    <message>
        <source>Online</source>
        <translation></translation>
    </message>
    <message>
        <source>Offline</source>
        <translation></translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation></translation>
    </message>
    <message>
        <source>Restart</source>
        <translation></translation>
    </message>
    <message>
        <source>My Cloud Device(%1)</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>DevCloudShare</name>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation></translation>
    </message>
    <message>
        <source>TimeSync</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel Sharing</source>
        <translation></translation>
    </message>
    <message>
        <source>Shared Cloud Device(%1)</source>
        <translation></translation>
    </message>
    <message>
        <source>Shared Cloud Device(Added %1)</source>
        <translation></translation>
    </message>
    <message>
        <source>Time sync is in progress.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>DevCloudShareInfo</name>
    <message>
        <source>Share My Cloud Device</source>
        <translation></translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation></translation>
    </message>
    <message>
        <source>Share To</source>
        <translation></translation>
    </message>
    <message>
        <source>Valid Until</source>
        <translation></translation>
    </message>
    <message>
        <source>User Permissions</source>
        <translation></translation>
    </message>
    <message>
        <source>Description</source>
        <translation></translation>
    </message>
    <message>
        <source>OK</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
    <message>
        <source>Please enter the username to share with.</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select the user rights.</source>
        <translation></translation>
    </message>
    <message>
        <source>The time when the sharing expires cannot be earlier than the current time.</source>
        <translation></translation>
    </message>
    <message>
        <source>The device is shared.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>DevCloudShareList</name>
    <message>
        <source>My Sharing Records</source>
        <translation></translation>
    </message>
    <message>
        <source>Close</source>
        <translation></translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation></translation>
    </message>
    <message>
        <source>Share To</source>
        <translation></translation>
    </message>
    <message>
        <source>User Permissions</source>
        <translation></translation>
    </message>
    <message>
        <source>Valid Until</source>
        <translation></translation>
    </message>
    <message>
        <source>Description</source>
        <translation></translation>
    </message>
    <message>
        <source>Operation</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel Sharing</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>DevCloudShareManage</name>
    <message>
        <source>Add Manage</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel Sharing</source>
        <translation></translation>
    </message>
    <message>
        <source>Status</source>
        <translation></translation>
    </message>
    <message>
        <source>All</source>
        <translation></translation>
    </message>
    <message>
        <source>Online</source>
        <translation></translation>
    </message>
    <message>
        <source>Offline</source>
        <translation></translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation></translation>
    </message>
    <message>
        <source>Restart</source>
        <translation></translation>
    </message>
    <message>
        <source>Shared Cloud Device(%1)</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>DevDecoder</name>
    <message>
        <source>Add</source>
        <translation></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation></translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation></translation>
    </message>
    <message>
        <source>Managed Device(%1)</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select a device.</source>
        <translation></translation>
    </message>
    <message>
        <source>The number of decoding devices reached the upper limit.</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select one or more devices.</source>
        <translation></translation>
    </message>
    <message>
        <source>Up to %1 devices are allowed and %2 more can be added. Please set the IP segment again.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>DevDecoderInfo</name>
    <message>
        <source>Device Info</source>
        <translation></translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation></translation>
    </message>
    <message>
        <source>IP/Domain</source>
        <translation></translation>
    </message>
    <message>
        <source>Port</source>
        <translation></translation>
    </message>
    <message>
        <source>Username</source>
        <translation></translation>
    </message>
    <message>
        <source>Password</source>
        <translation></translation>
    </message>
    <message>
        <source>Add</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
    <message>
        <source>OK</source>
        <translation></translation>
    </message>
    <message>
        <source>The device name cannot be empty.</source>
        <translation></translation>
    </message>
    <message>
        <source>The IP/domain cannot be empty.</source>
        <translation></translation>
    </message>
    <message>
        <source>The username cannot be empty.</source>
        <translation></translation>
    </message>
    <message>
        <source>The port must be from %1 to %2.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>DevEncode</name>
    <message>
        <source>Add</source>
        <translation></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation></translation>
    </message>
    <message>
        <source>TimeSync</source>
        <translation></translation>
    </message>
    <message>
        <source>Status</source>
        <translation></translation>
    </message>
    <message>
        <source>Managed Device(%1)</source>
        <translation></translation>
    </message>
    <message>
        <source>No more channels are allowed.</source>
        <translation></translation>
    </message>
    <message>
        <source>The number of encoding devices reached the upper limit.</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select one or more devices.</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select a device.</source>
        <translation></translation>
    </message>
    <message>
        <source>Do you want to restart the device now?</source>
        <translation></translation>
    </message>
    <message>
        <source>The device is offline.</source>
        <translation></translation>
    </message>
    <message>
        <source>Up to %1 devices are allowed and %2 more can be added. Please set the IP segment again.</source>
        <translation></translation>
    </message>
    <message>
        <source>Time sync is in progress.</source>
        <translation></translation>
    </message>
    <message>
        <source>The device time will sync with your PC. Continue?</source>
        <translation></translation>
    </message>
    <message>
        <source>Time sync completed.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>DevEncodeInfo</name>
    <message>
        <source>Device Info</source>
        <translation></translation>
    </message>
    <message>
        <source>Adding Mode:</source>
        <translation></translation>
    </message>
    <message>
        <source>IP/Domain</source>
        <translation></translation>
    </message>
    <message>
        <source>IP Segment</source>
        <translation></translation>
    </message>
    <message>
        <source>Pellora</source>
        <translation></translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation></translation>
    </message>
    <message>
        <source>Start IP</source>
        <translation></translation>
    </message>
    <message>
        <source>End IP</source>
        <translation></translation>
    </message>
    <message>
        <source>Port</source>
        <translation></translation>
    </message>
    <message>
        <source>Username</source>
        <translation></translation>
    </message>
    <message>
        <source>Password</source>
        <translation></translation>
    </message>
    <message>
        <source>Add</source>
        <translation></translation>
    </message>
    <message>
        <source>Add to Group...</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
    <message>
        <source>Domain</source>
        <translation></translation>
    </message>
    <message>
        <source>The device name cannot be empty.</source>
        <translation></translation>
    </message>
    <message>
        <source>The IP/domain cannot be empty.</source>
        <translation></translation>
    </message>
    <message>
        <source>Start IP is not a valid host address.</source>
        <translation></translation>
    </message>
    <message>
        <source>End IP is not a valid host address.</source>
        <translation></translation>
    </message>
    <message>
        <source>Start IP should be less than end IP.</source>
        <translation></translation>
    </message>
    <message>
        <source>Please enter the username.</source>
        <translation></translation>
    </message>
    <message>
        <source>The port must be from %1 to %2.</source>
        <translation></translation>
    </message>
    <message>
        <source>The number of encoding devices reached the upper limit.</source>
        <translation></translation>
    </message>
    <message>
        <source>Up to %1 devices are allowed and %2 more can be added. Please set the IP segment again.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>DevEncodeManageEditDlg</name>
    <message>
        <source>Device Info</source>
        <translation></translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation></translation>
    </message>
    <message>
        <source>IP/Domain</source>
        <translation></translation>
    </message>
    <message>
        <source>Port</source>
        <translation></translation>
    </message>
    <message>
        <source>Username</source>
        <translation></translation>
    </message>
    <message>
        <source>Password</source>
        <translation></translation>
    </message>
    <message>
        <source>OK</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
    <message>
        <source>Domain</source>
        <translation></translation>
    </message>
    <message>
        <source>The device name cannot be empty.</source>
        <translation></translation>
    </message>
    <message>
        <source>The device name too long.</source>
        <translation></translation>
    </message>
    <message>
        <source>The IP/domain cannot be empty.</source>
        <translation></translation>
    </message>
    <message>
        <source>Please enter the username.</source>
        <translation></translation>
    </message>
    <message>
        <source>The port must be from %1 to %2.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>DevManageForm</name>
    <message>
        <source>Device</source>
        <translation></translation>
    </message>
    <message>
        <source>Group</source>
        <translation></translation>
    </message>
    <message>
        <source>Encoding Device</source>
        <translation></translation>
    </message>
    <message>
        <source>Decoding Device</source>
        <translation></translation>
    </message>
    <message>
        <source>Cloud Device</source>
        <translation></translation>
    </message>
    <message>
        <source>Network Keyboard</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>DevManageGroup</name>
    <message>
        <source>Add</source>
        <translation></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation></translation>
    </message>
    <message>
        <source>Default Group</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select one item.</source>
        <translation></translation>
    </message>
    <message>
        <source>Do you want to delete it?</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>DevModifyIpAddressDlg</name>
    <message>
        <source>Edit Network Address</source>
        <translation></translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation></translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation></translation>
    </message>
    <message>
        <source>Default Gateway</source>
        <translation></translation>
    </message>
    <message>
        <source>Username</source>
        <translation></translation>
    </message>
    <message>
        <source>Password</source>
        <translation></translation>
    </message>
    <message>
        <source>OK</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
    <message>
        <source>Please enter a valid host IP.</source>
        <translation></translation>
    </message>
    <message>
        <source>Please enter a valid subnet mask address.</source>
        <translation></translation>
    </message>
    <message>
        <source>The default gateway should be a valid host IP.</source>
        <translation></translation>
    </message>
    <message>
        <source>The username cannot be empty.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>DevSearchConfig</name>
    <message>
        <source>Device Discovery Configuration</source>
        <translation></translation>
    </message>
    <message>
        <source>Auto Search</source>
        <translation></translation>
    </message>
    <message>
        <source>IP Segment</source>
        <translation></translation>
    </message>
    <message>
        <source>Start IP</source>
        <translation></translation>
    </message>
    <message>
        <source>End IP</source>
        <translation></translation>
    </message>
    <message>
        <source>OK</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
    <message>
        <source>Start IP should be less than end IP.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>DevSearchForm</name>
    <message>
        <source>Add</source>
        <translation></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation></translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation></translation>
    </message>
    <message>
        <source>Search Config</source>
        <translation></translation>
    </message>
    <message>
        <source>Access Web Page</source>
        <translation></translation>
    </message>
    <message>
        <source>Add to Group...</source>
        <translation></translation>
    </message>
    <message>
        <source>Online Device </source>
        <translation></translation>
    </message>
    <message>
        <source>Configuration succeeded</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select the desired device to add.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>DevSelectGroupDlg</name>
    <message>
        <source>Select Group</source>
        <translation></translation>
    </message>
    <message>
        <source>Group</source>
        <translation></translation>
    </message>
    <message>
        <source>OK</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
    <message>
        <source>Default Group</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select a group.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>DevTicks</name>
    <message>
        <source>Deleting %1 device(s) may affect existing services; the search hides %2 of them. Continue?</source>
        <translation></translation>
    </message>
    <message>
        <source>Deleting %1 device(s) may affect existing services. Continue?</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 device(s) are ticked; the search hides %2 of them. Continue?</source>
        <translation></translation>
    </message>
    <message>
        <source>Taking %1 device(s) out of local management removes them from the site; the search hides %2 of them. Continue?</source>
        <translation></translation>
    </message>
    <message>
        <source>Taking %1 device(s) out of local management removes them from the site. Continue?</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>Dev_AddEncodeInfo</name>
    <message>
        <source>Device Info</source>
        <translation></translation>
    </message>
    <message>
        <source>Username</source>
        <translation></translation>
    </message>
    <message>
        <source>Password</source>
        <translation></translation>
    </message>
    <message>
        <source>OK</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
    <message>
        <source>The username cannot be empty.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>DeviceGone</name>
    <message>
        <source>This device has been deleted, possibly by another client. Nothing was saved.</source>
        <translation></translation>
    </message>
    <message>
        <source>This device has been deleted, possibly by another client.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>DevicePanel</name>
    <message>
        <source>root</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select at least one channel.</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select at least one device.</source>
        <translation></translation>
    </message>
    <message>
        <source>Add Favorite</source>
        <translation></translation>
    </message>
    <message>
        <source>Delete Favorite</source>
        <translation></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation></translation>
    </message>
    <message>
        <source>Refreshing</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>EncodeDevModelEx</name>
    <message>
        <source>Name</source>
        <translation></translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation></translation>
    </message>
    <message>
        <source>Status</source>
        <translation></translation>
    </message>
    <message>
        <source>Model</source>
        <translation></translation>
    </message>
    <message>
        <source>Device Configuration</source>
        <translation></translation>
    </message>
    <message>
        <source>Version Info</source>
        <translation></translation>
    </message>
    <message>
        <source>Operation</source>
        <translation></translation>
    </message>
    <message>
        <source>Online</source>
        <translation></translation>
    </message>
    <message>
        <source>Online(bind alarm fail)</source>
        <translation></translation>
    </message>
    <message>
        <source>Online(server mode)</source>
        <translation></translation>
    </message>
    <message>
        <source>Offline(%1)</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>EncodeDevStatusModelEx</name>
    <message>
        <source>Name</source>
        <translation></translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation></translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation></translation>
    </message>
    <message>
        <source>Status</source>
        <translation></translation>
    </message>
    <message>
        <source>Recording</source>
        <translation></translation>
    </message>
    <message>
        <source>Disk Status(Free/Total)</source>
        <translation></translation>
    </message>
    <message>
        <source>No disk</source>
        <translation></translation>
    </message>
    <message>
        <source>Abnormal(</source>
        <translation></translation>
    </message>
    <message>
        <source>Normal(</source>
        <translation></translation>
    </message>
    <message>
        <source>Camera</source>
        <translation></translation>
    </message>
    <message>
        <source>NVR</source>
        <translation></translation>
    </message>
    <message>
        <source>IPC</source>
        <translation></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation></translation>
    </message>
    <message>
        <source>Dome Camera</source>
        <translation></translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation></translation>
    </message>
    <message>
        <source>Cloud NVR</source>
        <translation></translation>
    </message>
    <message>
        <source>Cloud Camera</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>ExitDialog</name>
    <message>
        <source>The program has been running!</source>
        <translation></translation>
    </message>
    <message>
        <source>OK</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>ExportAlarmRecordThread</name>
    <message>
        <source>Plate Image</source>
        <translation></translation>
    </message>
    <message>
        <source>Plate No.</source>
        <translation></translation>
    </message>
    <message>
        <source>Plate Color</source>
        <translation></translation>
    </message>
    <message>
        <source>Plate Type</source>
        <translation></translation>
    </message>
    <message>
        <source>Vehicle Type</source>
        <translation></translation>
    </message>
    <message>
        <source>Vehicle Color</source>
        <translation></translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation></translation>
    </message>
    <message>
        <source>Snapshot Time</source>
        <translation></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>ExportBRecordThread</name>
    <message>
        <source>Alarm Time</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation></translation>
    </message>
    <message>
        <source>Name</source>
        <translation></translation>
    </message>
    <message>
        <source>Gender</source>
        <translation></translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation></translation>
    </message>
    <message>
        <source>ID No.</source>
        <translation></translation>
    </message>
    <message>
        <source>Country</source>
        <translation></translation>
    </message>
    <message>
        <source>Province</source>
        <translation></translation>
    </message>
    <message>
        <source>City</source>
        <translation></translation>
    </message>
    <message>
        <source>Snapshot Image</source>
        <translation></translation>
    </message>
    <message>
        <source>Face Image</source>
        <translation></translation>
    </message>
    <message>
        <source>Library Photo</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>ExportPassingRecordThread</name>
    <message>
        <source>Plate Image</source>
        <translation></translation>
    </message>
    <message>
        <source>Plate No.</source>
        <translation></translation>
    </message>
    <message>
        <source>Plate Color</source>
        <translation></translation>
    </message>
    <message>
        <source>Plate Type</source>
        <translation></translation>
    </message>
    <message>
        <source>Vehicle Type</source>
        <translation></translation>
    </message>
    <message>
        <source>Vehicle Color</source>
        <translation></translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation></translation>
    </message>
    <message>
        <source>Snapshot Time</source>
        <translation></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>ExportRecordPassingThread</name>
    <message>
        <source>Alarm Time</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation></translation>
    </message>
    <message>
        <source>Snapshot Image</source>
        <translation></translation>
    </message>
    <message>
        <source>Face Image</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>ExportWRecordThread</name>
    <message>
        <source>Alarm Time</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation></translation>
    </message>
    <message>
        <source>Snapshot Image</source>
        <translation></translation>
    </message>
    <message>
        <source>Face Image</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>FaceBlackAlarmRecordModel</name>
    <message>
        <source>Alarm Time</source>
        <translation></translation>
    </message>
    <message>
        <source>Name</source>
        <translation></translation>
    </message>
    <message>
        <source>ID No.</source>
        <translation></translation>
    </message>
    <message>
        <source>Similarity</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>FaceConfigDlg</name>
    <message>
        <source>Monitoring Task</source>
        <translation></translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation></translation>
    </message>
    <message>
        <source>Face Library</source>
        <translation></translation>
    </message>
    <message>
        <source>Valid Time</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Threshold(%) </source>
        <translation></translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation></translation>
    </message>
    <message>
        <source>~</source>
        <translation></translation>
    </message>
    <message>
        <source>Monitoring Device</source>
        <translation></translation>
    </message>
    <message>
        <source>Note: Each camera can be used in one monitoring task only, and the camera will restart.</source>
        <translation></translation>
    </message>
    <message>
        <source>OK</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm reports when similarity exceeds the threshold</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm reports when similarity is below the threshold</source>
        <translation></translation>
    </message>
    <message>
        <source>Please enter a task name.</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select a library.</source>
        <translation></translation>
    </message>
    <message>
        <source>The start time should be earlier than the end time.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>FaceConfigForm</name>
    <message>
        <source>Add</source>
        <translation></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation></translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation></translation>
    </message>
    <message>
        <source>Start time</source>
        <translation></translation>
    </message>
    <message>
        <source>End time</source>
        <translation></translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation></translation>
    </message>
    <message>
        <source>Status</source>
        <translation></translation>
    </message>
    <message>
        <source>Operation</source>
        <translation></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation></translation>
    </message>
    <message>
        <source>Do you want to delete it?</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select at least one monitoring task.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>FaceCustomProperty</name>
    <message>
        <source>Edit</source>
        <translation></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>FaceCustomPropertyDlg</name>
    <message>
        <source>Custom Attribute</source>
        <translation></translation>
    </message>
    <message>
        <source>Attribute Name</source>
        <translation></translation>
    </message>
    <message>
        <source>OK</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>FaceForm</name>
    <message>
        <source>Attribute1</source>
        <translation></translation>
    </message>
    <message>
        <source>Attribute2</source>
        <translation></translation>
    </message>
    <message>
        <source>Attribute3</source>
        <translation></translation>
    </message>
    <message>
        <source>Attribute4</source>
        <translation></translation>
    </message>
    <message>
        <source>Attribute5</source>
        <translation></translation>
    </message>
    <message>
        <source>Realtime Monitoring</source>
        <translation></translation>
    </message>
    <message>
        <source>Pass-Thru Records</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>FaceImportDlg</name>
    <message>
        <source>Import Data</source>
        <translation></translation>
    </message>
    <message>
        <source>Note: Make sure each photo is less than 512K, and the file to import complies with the template.</source>
        <translation></translation>
    </message>
    <message>
        <source>Download Template</source>
        <translation></translation>
    </message>
    <message>
        <source>File Path</source>
        <translation></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation></translation>
    </message>
    <message>
        <source>Import</source>
        <translation></translation>
    </message>
    <message>
        <source>Importing data</source>
        <translation></translation>
    </message>
    <message>
        <source>Failed Items</source>
        <translation></translation>
    </message>
    <message>
        <source>Close</source>
        <translation></translation>
    </message>
    <message>
        <source>Name</source>
        <translation></translation>
    </message>
    <message>
        <source>Gender</source>
        <translation></translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation></translation>
    </message>
    <message>
        <source>Native Place</source>
        <translation></translation>
    </message>
    <message>
        <source>ID Type</source>
        <translation></translation>
    </message>
    <message>
        <source>ID No.</source>
        <translation></translation>
    </message>
    <message>
        <source>Error Info</source>
        <translation></translation>
    </message>
    <message>
        <source>Select File</source>
        <translation></translation>
    </message>
    <message>
        <source>Import File(*.csv)</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select the file to import.</source>
        <translation></translation>
    </message>
    <message>
        <source>Closing the page will stop face data import. Continue?</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 more rows failed and are not listed.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>FaceLibDlg</name>
    <message>
        <source>Face Library</source>
        <translation></translation>
    </message>
    <message>
        <source>Type</source>
        <translation></translation>
    </message>
    <message>
        <source>Name</source>
        <translation></translation>
    </message>
    <message>
        <source>OK</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>FaceLibForm</name>
    <message>
        <source>Male</source>
        <translation></translation>
    </message>
    <message>
        <source>Female</source>
        <translation></translation>
    </message>
    <message>
        <source>Blacklist</source>
        <translation></translation>
    </message>
    <message>
        <source>Whitelist</source>
        <translation></translation>
    </message>
    <message>
        <source>ID</source>
        <translation></translation>
    </message>
    <message>
        <source>Passport</source>
        <translation></translation>
    </message>
    <message>
        <source>Driver&apos;s License</source>
        <translation></translation>
    </message>
    <message>
        <source>Other</source>
        <translation></translation>
    </message>
    <message>
        <source>Name</source>
        <translation></translation>
    </message>
    <message>
        <source>Gender (0-Male 1-Female)</source>
        <translation></translation>
    </message>
    <message>
        <source>Date of Birth (yyyy/M/d)</source>
        <translation></translation>
    </message>
    <message>
        <source>Country</source>
        <translation></translation>
    </message>
    <message>
        <source>Province</source>
        <translation></translation>
    </message>
    <message>
        <source>City</source>
        <translation></translation>
    </message>
    <message>
        <source>ID Type (0-ID 1-Passport 2-Driver&apos;s License)</source>
        <translation></translation>
    </message>
    <message>
        <source>ID No.</source>
        <translation></translation>
    </message>
    <message>
        <source>Image Path</source>
        <translation></translation>
    </message>
    <message>
        <source>Download Template</source>
        <translation></translation>
    </message>
    <message>
        <source>Failed to open file.</source>
        <translation></translation>
    </message>
    <message>
        <source>Template downloaded successfully.</source>
        <translation></translation>
    </message>
    <message>
        <source>Custom Attribute</source>
        <translation></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation></translation>
    </message>
    <message>
        <source>Import</source>
        <translation></translation>
    </message>
    <message>
        <source>Per Page</source>
        <translation></translation>
    </message>
    <message>
        <source>This face library is in use and cannot be edited.</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select at least one image.</source>
        <translation></translation>
    </message>
    <message>
        <source>Do you want to delete it?</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select a library.</source>
        <translation></translation>
    </message>
    <message>
        <source>Gender</source>
        <translation></translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation></translation>
    </message>
    <message>
        <source>Native Place</source>
        <translation></translation>
    </message>
    <message>
        <source>Operation</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>FaceLibList</name>
    <message>
        <source>In Use</source>
        <translation></translation>
    </message>
    <message>
        <source>Not In Use</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select a library.</source>
        <translation></translation>
    </message>
    <message>
        <source>Do you want to delete it?</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>FaceLibMemberDlg</name>
    <message>
        <source>Name</source>
        <translation></translation>
    </message>
    <message>
        <source>Gender</source>
        <translation></translation>
    </message>
    <message>
        <source>Male</source>
        <translation></translation>
    </message>
    <message>
        <source>Female</source>
        <translation></translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation></translation>
    </message>
    <message>
        <source>Country</source>
        <translation></translation>
    </message>
    <message>
        <source>Province</source>
        <translation></translation>
    </message>
    <message>
        <source>City</source>
        <translation></translation>
    </message>
    <message>
        <source>ID Type</source>
        <translation></translation>
    </message>
    <message>
        <source>ID No.</source>
        <translation></translation>
    </message>
    <message>
        <source>OK</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
    <message>
        <source>Passport</source>
        <translation></translation>
    </message>
    <message>
        <source>Driver&apos;s License</source>
        <translation></translation>
    </message>
    <message>
        <source>Other</source>
        <translation></translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation></translation>
    </message>
    <message>
        <source>Please enter an ID number.</source>
        <translation></translation>
    </message>
    <message>
        <source>The name holds a control character; please remove it.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>FaceLibMemberViewEx</name>
    <message>
        <source>Edit</source>
        <translation></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>FaceLibMemeberModel</name>
    <message>
        <source>Name</source>
        <translation></translation>
    </message>
    <message>
        <source>Gender</source>
        <translation></translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation></translation>
    </message>
    <message>
        <source>Native Place</source>
        <translation></translation>
    </message>
    <message>
        <source>ID No.</source>
        <translation></translation>
    </message>
    <message>
        <source>Operation</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>FaceLiveForm</name>
    <message>
        <source>Video Channel</source>
        <translation></translation>
    </message>
    <message>
        <source>Snapshots</source>
        <translation></translation>
    </message>
    <message>
        <source>Blacklist Alarm</source>
        <translation></translation>
    </message>
    <message>
        <source>Whitelist Alarm</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Records</source>
        <translation></translation>
    </message>
    <message>
        <source>All Cameras</source>
        <translation></translation>
    </message>
    <message>
        <source>Current Camera(s)</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>FaceLiveRecordDetail</name>
    <message>
        <source>Details</source>
        <translation></translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation></translation>
    </message>
    <message>
        <source>Face</source>
        <translation></translation>
    </message>
    <message>
        <source>Library Photo</source>
        <translation></translation>
    </message>
    <message>
        <source>Camera</source>
        <translation></translation>
    </message>
    <message>
        <source>Time</source>
        <translation></translation>
    </message>
    <message>
        <source>Personal Info</source>
        <translation></translation>
    </message>
    <message>
        <source>Name</source>
        <translation></translation>
    </message>
    <message>
        <source>Gender</source>
        <translation></translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation></translation>
    </message>
    <message>
        <source>Native Place</source>
        <translation></translation>
    </message>
    <message>
        <source>ID No.</source>
        <translation></translation>
    </message>
    <message>
        <source>Show Original Snapshot</source>
        <translation></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation></translation>
    </message>
    <message>
        <source>Next</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>FaceLiveSnapDetail</name>
    <message>
        <source>Snapshot Details</source>
        <translation></translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation></translation>
    </message>
    <message>
        <source>Face</source>
        <translation></translation>
    </message>
    <message>
        <source>Camera</source>
        <translation></translation>
    </message>
    <message>
        <source>Time</source>
        <translation></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation></translation>
    </message>
    <message>
        <source>Next</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>FacePicShow</name>
    <message>
        <source>Comparison</source>
        <translation></translation>
    </message>
    <message>
        <source>Show Details</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>FaceRecordBlack</name>
    <message>
        <source>Start Time</source>
        <translation></translation>
    </message>
    <message>
        <source>End Time</source>
        <translation></translation>
    </message>
    <message>
        <source>Today</source>
        <translation></translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation></translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation></translation>
    </message>
    <message>
        <source>Name</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation></translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation></translation>
    </message>
    <message>
        <source>Gender</source>
        <translation></translation>
    </message>
    <message>
        <source>Male</source>
        <translation></translation>
    </message>
    <message>
        <source>Female</source>
        <translation></translation>
    </message>
    <message>
        <source>ID No.</source>
        <translation></translation>
    </message>
    <message>
        <source>Search</source>
        <translation></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation></translation>
    </message>
    <message>
        <source>Export</source>
        <translation></translation>
    </message>
    <message>
        <source>Per Page</source>
        <translation></translation>
    </message>
    <message>
        <source>The start time should be earlier than the end time.</source>
        <translation></translation>
    </message>
    <message>
        <source>Export Alarm Records</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Records(Blacklist)</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Records(*.csv)</source>
        <translation></translation>
    </message>
    <message>
        <source>Export finished.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>FaceRecordBlackDetail</name>
    <message>
        <source>Name</source>
        <translation></translation>
    </message>
    <message>
        <source>Gender</source>
        <translation></translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation></translation>
    </message>
    <message>
        <source>Native Place</source>
        <translation></translation>
    </message>
    <message>
        <source>ID No.</source>
        <translation></translation>
    </message>
    <message>
        <source>Snapshot Details</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation></translation>
    </message>
    <message>
        <source>Time</source>
        <translation></translation>
    </message>
    <message>
        <source>Similarity</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>FaceRecordExportThread</name>
    <message>
        <source>Failed to open file.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>FaceRecordForm</name>
    <message>
        <source>Blacklist</source>
        <translation></translation>
    </message>
    <message>
        <source>Whitelist</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>FaceRecordPassing</name>
    <message>
        <source>Start Time</source>
        <translation></translation>
    </message>
    <message>
        <source>End Time</source>
        <translation></translation>
    </message>
    <message>
        <source>Today</source>
        <translation></translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation></translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation></translation>
    </message>
    <message>
        <source>Search</source>
        <translation></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation></translation>
    </message>
    <message>
        <source>Export</source>
        <translation></translation>
    </message>
    <message>
        <source>Per Page</source>
        <translation></translation>
    </message>
    <message>
        <source>Total 0</source>
        <translation></translation>
    </message>
    <message>
        <source>The start time should be earlier than the end time.</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 - %2 Total %3</source>
        <translation></translation>
    </message>
    <message>
        <source>Export Pass-Thru Records</source>
        <translation></translation>
    </message>
    <message>
        <source>Pass-Thru Records</source>
        <translation></translation>
    </message>
    <message>
        <source>Pass-Thru Records(*.csv)</source>
        <translation></translation>
    </message>
    <message>
        <source>Export finished.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>FaceRecordPassingDetial</name>
    <message>
        <source>Details</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation></translation>
    </message>
    <message>
        <source>Time</source>
        <translation></translation>
    </message>
    <message>
        <source>Show Original Snapshot</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>FaceRecordWhite</name>
    <message>
        <source>Start Time</source>
        <translation></translation>
    </message>
    <message>
        <source>End Time</source>
        <translation></translation>
    </message>
    <message>
        <source>Today</source>
        <translation></translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation></translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation></translation>
    </message>
    <message>
        <source>Search</source>
        <translation></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation></translation>
    </message>
    <message>
        <source>Export</source>
        <translation></translation>
    </message>
    <message>
        <source>Per Page</source>
        <translation></translation>
    </message>
    <message>
        <source>The start time should be earlier than the end time.</source>
        <translation></translation>
    </message>
    <message>
        <source>Export Alarm Records</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Records(Whitelist)</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Records(*.csv)</source>
        <translation></translation>
    </message>
    <message>
        <source>Export finished.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>FaceRecordWhiteDetail</name>
    <message>
        <source>Snapshot Details</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation></translation>
    </message>
    <message>
        <source>Time</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>FaceShowPictrueWdt</name>
    <message>
        <source>Alarm Source</source>
        <translation></translation>
    </message>
    <message>
        <source>Time</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>FaceWhiteAlarmRecordModel</name>
    <message>
        <source>Alarm Time</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>FileTreeViewEx</name>
    <message>
        <source>Download</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>FileTreeViewHeader</name>
    <message>
        <source>Start Time</source>
        <translation></translation>
    </message>
    <message>
        <source>Time Span</source>
        <translation></translation>
    </message>
    <message>
        <source>Recording Type</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>Frame</name>
    <message>
        <source>Failed to trigger alarm output of %1(%2).</source>
        <translation></translation>
    </message>
    <message>
        <source>Failed to go to the alarm-triggered preset of %1(%2).</source>
        <translation></translation>
    </message>
    <message>
        <source>All current recording download task(s) will stop. Continue?</source>
        <translation></translation>
    </message>
    <message>
        <source>Do you want to quit?</source>
        <translation></translation>
    </message>
    <message>
        <source>All current recording download task(s) will be stopped. Continue?</source>
        <translation></translation>
    </message>
    <message>
        <source>You do not have permission for this operation.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>FramePop</name>
    <message>
        <source>Latest Alarm</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Sound</source>
        <translation></translation>
    </message>
    <message>
        <source>Display Link Video</source>
        <translation></translation>
    </message>
    <message>
        <source>Message</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>FrameStatue</name>
    <message>
        <source>Latest Alarm</source>
        <translation></translation>
    </message>
    <message>
        <source>Message</source>
        <translation></translation>
    </message>
    <message>
        <source>Task Management</source>
        <translation></translation>
    </message>
    <message>
        <source>Recording Download</source>
        <translation></translation>
    </message>
    <message>
        <source>Admin</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>FrameTitle</name>
    <message>
        <source>System Menu</source>
        <translation></translation>
    </message>
    <message>
        <source>Switch User</source>
        <translation></translation>
    </message>
    <message>
        <source>Lock</source>
        <translation></translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 Video Management Software</source>
        <translation></translation>
    </message>
    <message>
        <source>Switch Device</source>
        <translation></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation></translation>
    </message>
    <message>
        <source>About %1</source>
        <translation></translation>
    </message>
    <message>
        <source>Failed to open user manual. Please check PDF tools.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>GroupDevModelEx</name>
    <message>
        <source>Name</source>
        <translation></translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation></translation>
    </message>
    <message>
        <source>Status</source>
        <translation></translation>
    </message>
    <message>
        <source>Online</source>
        <translation></translation>
    </message>
    <message>
        <source>Offline(%1)</source>
        <translation></translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n cameras)</source>
        <translation>
            <numerusform>%1 (%n camera)</numerusform>
            <numerusform>%1 (%n cameras)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GroupImport</name>
    <message>
        <source>Import Camera</source>
        <translation></translation>
    </message>
    <message>
        <source>Encoding Device</source>
        <translation></translation>
    </message>
    <message>
        <source>Import Selected</source>
        <translation></translation>
    </message>
    <message>
        <source>Import All</source>
        <translation></translation>
    </message>
    <message>
        <source>Group</source>
        <translation></translation>
    </message>
    <message>
        <source>IPC</source>
        <translation></translation>
    </message>
    <message>
        <source>Default Group</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select a group.</source>
        <translation></translation>
    </message>
    <message>
        <source>Imported successfully.</source>
        <translation></translation>
    </message>
    <message>
        <source>Import failed.</source>
        <translation></translation>
    </message>
    <message>
        <source>Do you want to delete it?</source>
        <translation></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>GroupInfo</name>
    <message>
        <source>Group Info</source>
        <translation></translation>
    </message>
    <message>
        <source>Name</source>
        <translation></translation>
    </message>
    <message>
        <source>Add</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
    <message>
        <source>OK</source>
        <translation></translation>
    </message>
    <message>
        <source>The name cannot be empty.</source>
        <translation></translation>
    </message>
    <message>
        <source>The name too long.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>GroupShowDev</name>
    <message>
        <source>Import Camera</source>
        <translation></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation></translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation></translation>
    </message>
    <message>
        <source>Restart</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select a record.</source>
        <translation></translation>
    </message>
    <message>
        <source>Do you want to restart the device now?</source>
        <translation></translation>
    </message>
    <message>
        <source>Camera Info</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select one or more devices.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>HistoryPanel</name>
    <message>
        <source>Clear History</source>
        <translation></translation>
    </message>
    <message>
        <source>History</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>ImageEnhance</name>
    <message>
        <source>Video Settings</source>
        <translation></translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation></translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation></translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation></translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation></translation>
    </message>
    <message>
        <source>Close</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>ImportBackground</name>
    <message>
        <source>Please select a valid file.</source>
        <translation></translation>
    </message>
    <message>
        <source>Empty file.</source>
        <translation></translation>
    </message>
    <message>
        <source>Import finished.</source>
        <translation></translation>
    </message>
    <message>
        <source>Failed to parse image.</source>
        <translation></translation>
    </message>
    <message>
        <source>The row is longer than %1 KB.</source>
        <translation></translation>
    </message>
    <message>
        <source>The row has a quote that is not closed.</source>
        <translation></translation>
    </message>
    <message>
        <source>The file is saved as UTF-16 text; please save it as UTF-8 and import it again.</source>
        <translation></translation>
    </message>
    <message>
        <source>The file holds bytes that are not %1 text; please save it as %1 and import it again.</source>
        <translation></translation>
    </message>
    <message>
        <source>The row has no cell for the column &quot;%1&quot;.</source>
        <translation></translation>
    </message>
    <message>
        <source>The file is saved as UTF-32 text; please save it as UTF-8 and import it again.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>IntercomForm</name>
    <message>
        <source>Audio Channel</source>
        <translation></translation>
    </message>
    <message>
        <source>Channel: %1</source>
        <translation></translation>
    </message>
    <message>
        <source>Two-way audio in use</source>
        <translation></translation>
    </message>
    <message>
        <source>Broadcast is in use. Stop now?</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>IntercomPlayCtrl</name>
    <message>
        <source>Stop Two-way Audio</source>
        <translation></translation>
    </message>
    <message>
        <source>Start Two-way Audio</source>
        <translation></translation>
    </message>
    <message>
        <source>Turn Audio On</source>
        <translation></translation>
    </message>
    <message>
        <source>Turn Audio Off</source>
        <translation></translation>
    </message>
    <message>
        <source>Stop Voice Broadcast</source>
        <translation></translation>
    </message>
    <message>
        <source>Start Voice Broadcast</source>
        <translation></translation>
    </message>
    <message>
        <source>Turn MIC On</source>
        <translation></translation>
    </message>
    <message>
        <source>Turn MIC Off</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>JQWallInfoModelEx</name>
    <message>
        <source>Keyboard No.</source>
        <translation></translation>
    </message>
    <message>
        <source>PZ Video Wall</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>KeyboardCamModifyDlg</name>
    <message>
        <source>Keyboard No.</source>
        <translation></translation>
    </message>
    <message>
        <source>Name</source>
        <translation></translation>
    </message>
    <message>
        <source>Stream Type</source>
        <translation></translation>
    </message>
    <message>
        <source>OK</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
    <message>
        <source>Edit Item</source>
        <translation></translation>
    </message>
    <message>
        <source>Please enter a keyboard number.</source>
        <translation></translation>
    </message>
    <message>
        <source>The keyboard number already exists. Please try again.</source>
        <translation></translation>
    </message>
    <message>
        <source>The keyboard number must be from %1 to %2.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>KeyboardCameraCfg</name>
    <message>
        <source>Add</source>
        <translation></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation></translation>
    </message>
    <message>
        <source>Camera Relation</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select one or more items.</source>
        <translation></translation>
    </message>
    <message>
        <source>Do you want to delete it?</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select an item.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>KeyboardJQWallCfg</name>
    <message>
        <source>Add</source>
        <translation></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation></translation>
    </message>
    <message>
        <source>PZ Video Wall Relation</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select one or more items.</source>
        <translation></translation>
    </message>
    <message>
        <source>Do you want to delete it?</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select an item.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>KeyboardJQWallModDlg</name>
    <message>
        <source>Keyboard No.</source>
        <translation></translation>
    </message>
    <message>
        <source>PZ Video Wall</source>
        <translation></translation>
    </message>
    <message>
        <source>OK</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
    <message>
        <source>Edit Item</source>
        <translation></translation>
    </message>
    <message>
        <source>Please input a keyboard number.</source>
        <translation></translation>
    </message>
    <message>
        <source>The keyboard number already exists. Please try again.</source>
        <translation></translation>
    </message>
    <message>
        <source>The keyboard number must be from %1 to %2.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>Keyboard_Device_Dlg</name>
    <message>
        <source>OK</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation></translation>
    </message>
    <message>
        <source>Select a camera.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>Keyboard_JQWall_Dlg</name>
    <message>
        <source>OK</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select a PZ video wall.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>LiveAddPreset</name>
    <message>
        <source>Add Preset</source>
        <translation></translation>
    </message>
    <message>
        <source>Number</source>
        <translation></translation>
    </message>
    <message>
        <source>Name</source>
        <translation></translation>
    </message>
    <message>
        <source>OK</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
    <message>
        <source>Preset number ranges from 1 to 255.</source>
        <translation></translation>
    </message>
    <message>
        <source>Please enter the preset name.</source>
        <translation></translation>
    </message>
    <message>
        <source>The preset name already exists. Please try another one.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>LiveForm</name>
    <message>
        <source>Video Channel</source>
        <translation></translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation></translation>
    </message>
    <message>
        <source>History</source>
        <translation></translation>
    </message>
    <message>
        <source>View</source>
        <translation></translation>
    </message>
    <message>
        <source>Sequence Resource</source>
        <translation></translation>
    </message>
    <message>
        <source>Central recording stopped.</source>
        <translation></translation>
    </message>
    <message>
        <source>Recording succeeded (%1).</source>
        <translation></translation>
    </message>
    <message>
        <source>Save View</source>
        <translation></translation>
    </message>
    <message>
        <source>View saved successfully.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>LivePatrolRoute</name>
    <message>
        <source>Add Patrol</source>
        <translation></translation>
    </message>
    <message>
        <source>Route Number</source>
        <translation></translation>
    </message>
    <message>
        <source>Route Name</source>
        <translation></translation>
    </message>
    <message>
        <source>Add</source>
        <translation></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation></translation>
    </message>
    <message>
        <source>Top</source>
        <translation></translation>
    </message>
    <message>
        <source>Up</source>
        <translation></translation>
    </message>
    <message>
        <source>Down</source>
        <translation></translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation></translation>
    </message>
    <message>
        <source>New Preset</source>
        <translation></translation>
    </message>
    <message>
        <source>Tip: When the mouse pointer has changed the shape, you may click or hold down the button to rotate the camera.</source>
        <translation></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation></translation>
    </message>
    <message>
        <source>OK</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
    <message>
        <source>Go to Preset</source>
        <translation></translation>
    </message>
    <message>
        <source>Pause(s)</source>
        <translation></translation>
    </message>
    <message>
        <source>Operation</source>
        <translation></translation>
    </message>
    <message>
        <source>Up to 32 presets are allowed.</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select one item.</source>
        <translation></translation>
    </message>
    <message>
        <source>The preset cannot be empty.</source>
        <translation></translation>
    </message>
    <message>
        <source>Preset number ranges from 1 to 255.</source>
        <translation></translation>
    </message>
    <message>
        <source>Cannot preview or save settings during a patrol or when a patrol route is being recorded.</source>
        <translation></translation>
    </message>
    <message>
        <source>Please enter the route number.</source>
        <translation></translation>
    </message>
    <message>
        <source>The route number already exists. Please try another one.</source>
        <translation></translation>
    </message>
    <message>
        <source>Please enter the route name.</source>
        <translation></translation>
    </message>
    <message>
        <source>The route name already exists. Please try another one.</source>
        <translation></translation>
    </message>
    <message>
        <source>A patrol route must include at least two presets.</source>
        <translation></translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>LivePlayCtrl</name>
    <message>
        <source>Layout</source>
        <translation></translation>
    </message>
    <message>
        <source>Save View</source>
        <translation></translation>
    </message>
    <message>
        <source>Close All Windows</source>
        <translation></translation>
    </message>
    <message>
        <source>Snapshot All</source>
        <translation></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation></translation>
    </message>
    <message>
        <source>Resume</source>
        <translation></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation></translation>
    </message>
    <message>
        <source>Next</source>
        <translation></translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation></translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>LiveVideoChnPanel</name>
    <message>
        <source>Rename</source>
        <translation></translation>
    </message>
    <message>
        <source>Camera Info</source>
        <translation></translation>
    </message>
    <message>
        <source>Default Group</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>LiveWatchDlg</name>
    <message>
        <source>Auto Guard</source>
        <translation></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation></translation>
    </message>
    <message>
        <source>Preset</source>
        <translation></translation>
    </message>
    <message>
        <source>Idle State(s)</source>
        <translation></translation>
    </message>
    <message>
        <source>OK</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation></translation>
    </message>
    <message>
        <source>Recorded Patrol</source>
        <translation></translation>
    </message>
    <message>
        <source>Please set preset(s) first.</source>
        <translation></translation>
    </message>
    <message>
        <source>Please set preset patrol or recorded patrol first.</source>
        <translation></translation>
    </message>
    <message>
        <source>Please enter the idle state time.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>LogDetailInfoDlg</name>
    <message>
        <source>Log Details</source>
        <translation></translation>
    </message>
    <message>
        <source>Username</source>
        <translation></translation>
    </message>
    <message>
        <source>Log Time</source>
        <translation></translation>
    </message>
    <message>
        <source>Description</source>
        <translation></translation>
    </message>
    <message>
        <source>Close</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>LogForm</name>
    <message>
        <source>Username</source>
        <translation></translation>
    </message>
    <message>
        <source>Object</source>
        <translation></translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation></translation>
    </message>
    <message>
        <source>Operation</source>
        <translation></translation>
    </message>
    <message>
        <source>Result</source>
        <translation></translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation></translation>
    </message>
    <message>
        <source>End Time</source>
        <translation></translation>
    </message>
    <message>
        <source>Query</source>
        <translation></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation></translation>
    </message>
    <message>
        <source>Details</source>
        <translation></translation>
    </message>
    <message>
        <source>Export</source>
        <translation></translation>
    </message>
    <message>
        <source>Per Page</source>
        <translation></translation>
    </message>
    <message>
        <source>Login/Logout</source>
        <translation></translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation></translation>
    </message>
    <message>
        <source>Video Playing</source>
        <translation></translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation></translation>
    </message>
    <message>
        <source>Storage</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation></translation>
    </message>
    <message>
        <source>User Management</source>
        <translation></translation>
    </message>
    <message>
        <source>System Configuration</source>
        <translation></translation>
    </message>
    <message>
        <source>Log Management</source>
        <translation></translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation></translation>
    </message>
    <message>
        <source>Video Wall</source>
        <translation></translation>
    </message>
    <message>
        <source>E-map</source>
        <translation></translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation></translation>
    </message>
    <message>
        <source>The start time should be earlier than the end time.</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select a record.</source>
        <translation></translation>
    </message>
    <message>
        <source>Export Log</source>
        <translation></translation>
    </message>
    <message>
        <source>Log File</source>
        <translation></translation>
    </message>
    <message>
        <source>log (*.csv)</source>
        <translation></translation>
    </message>
    <message>
        <source>Failed to open file.</source>
        <translation></translation>
    </message>
    <message>
        <source>Log Time</source>
        <translation></translation>
    </message>
    <message>
        <source>Log Description</source>
        <translation></translation>
    </message>
    <message>
        <source>Logs exported successfully.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>LogModel</name>
    <message>
        <source>Log Time</source>
        <translation></translation>
    </message>
    <message>
        <source>Username</source>
        <translation></translation>
    </message>
    <message>
        <source>Log Description</source>
        <translation></translation>
    </message>
    <message>
        <source>User %1 %2, operation result: succeeded</source>
        <translation></translation>
    </message>
    <message>
        <source>User %1 %2, operation result: failed, reason: %3 (%4)</source>
        <translation></translation>
    </message>
    <message>
        <source>User %1 login, result: failed, cause: user has been locked (%2)</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>LogicDevicePanel</name>
    <message>
        <source>Group</source>
        <translation></translation>
    </message>
    <message>
        <source>Default Group</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>LoginCloudDevice</name>
    <message>
        <source>Select Device</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select one VMS device.</source>
        <translation></translation>
    </message>
    <message>
        <source>Network Detect</source>
        <translation></translation>
    </message>
    <message>
        <source>OK</source>
        <translation></translation>
    </message>
    <message>
        <source>Cloud Account</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select one device.</source>
        <translation></translation>
    </message>
    <message>
        <source>NAT Type: Unidentified</source>
        <translation></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation></translation>
    </message>
    <message>
        <source>NAT Type: No NAT, public IP, no firewall</source>
        <translation></translation>
    </message>
    <message>
        <source>NAT Type: UDP blocked</source>
        <translation></translation>
    </message>
    <message>
        <source>NAT Type: Full cone NAT</source>
        <translation></translation>
    </message>
    <message>
        <source>NAT Type: Restricted cone NAT</source>
        <translation></translation>
    </message>
    <message>
        <source>NAT Type: Port restricted cone NAT</source>
        <translation></translation>
    </message>
    <message>
        <source>NAT Type: Symmetric NAT</source>
        <translation></translation>
    </message>
    <message>
        <source>NAT Type: No NAT, public IP, symmetric UDP firewall</source>
        <translation></translation>
    </message>
    <message>
        <source>Detecting... Please wait.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>LoginDlg</name>
    <message>
        <source>IP/Domain</source>
        <translation></translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation></translation>
    </message>
    <message>
        <source>Current Server:</source>
        <translation></translation>
    </message>
    <message>
        <source>Server</source>
        <translation></translation>
    </message>
    <message>
        <source>Port</source>
        <translation></translation>
    </message>
    <message>
        <source>Login</source>
        <translation></translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation></translation>
    </message>
    <message>
        <source>Save Password</source>
        <translation></translation>
    </message>
    <message>
        <source>International</source>
        <translation></translation>
    </message>
    <message>
        <source>Please enter the username.</source>
        <translation></translation>
    </message>
    <message>
        <source>Incorrect password.</source>
        <translation></translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation></translation>
    </message>
    <message>
        <source>Your permission has been changed. Please log in again.</source>
        <translation></translation>
    </message>
    <message>
        <source>User information changed. Please log in again.</source>
        <translation></translation>
    </message>
    <message>
        <source>Server is restarting. Please log in again.</source>
        <translation></translation>
    </message>
    <message>
        <source>Disconnected from server. Please log in again.</source>
        <translation></translation>
    </message>
    <message>
        <source>User role has been changed. Please log in again.</source>
        <translation></translation>
    </message>
    <message>
        <source>The relevant organization(s) assigned to your role(s) has changed. Please log in again.</source>
        <translation></translation>
    </message>
    <message>
        <source>An alarm subscription exception has occurred. Please log in again.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>LoginLowerVerDlg</name>
    <message>
        <source>Version</source>
        <translation></translation>
    </message>
    <message>
        <source>Click Continue to ignore and continue to log in.</source>
        <translation></translation>
    </message>
    <message>
        <source>Click Cancel to quit.</source>
        <translation></translation>
    </message>
    <message>
        <source>Click Download to get a lower version of client software that matches the current VMS device.</source>
        <translation></translation>
    </message>
    <message>
        <source>Download</source>
        <translation></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
    <message>
        <source>A new VMS version (%1) is available. Please upgrade.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>LoginVerDlg</name>
    <message>
        <source>Upgrade</source>
        <translation></translation>
    </message>
    <message>
        <source>Download To</source>
        <translation></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation></translation>
    </message>
    <message>
        <source>Download</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation></translation>
    </message>
    <message>
        <source>A new version (%1) of client software is available. Please download and install.</source>
        <translation></translation>
    </message>
    <message>
        <source>Download Path</source>
        <translation></translation>
    </message>
    <message>
        <source>Failed to download.</source>
        <translation></translation>
    </message>
    <message>
        <source>You have no write permission to the directory. Please choose a different path.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>ManualSnap</name>
    <message>
        <source>Manual Snapshot</source>
        <translation></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation></translation>
    </message>
    <message>
        <source>Save Selected</source>
        <translation></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation></translation>
    </message>
    <message>
        <source>JPEG</source>
        <translation></translation>
    </message>
    <message>
        <source>BMP</source>
        <translation></translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation></translation>
    </message>
    <message>
        <source>The pictures cannot be saved into the folder that holds the captures.</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 picture(s) saved.</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 of %2 picture(s) saved.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>ManualSnapItem</name>
    <message>
        <source>Save</source>
        <translation></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation></translation>
    </message>
    <message>
        <source>Failed to save %1.</source>
        <translation></translation>
    </message>
    <message>
        <source>The pictures cannot be saved into the folder that holds the captures.</source>
        <translation></translation>
    </message>
    <message>
        <source>Picture saved.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>MapForm</name>
    <message>
        <source>Map</source>
        <translation></translation>
    </message>
    <message>
        <source>Edit Map</source>
        <translation></translation>
    </message>
    <message>
        <source>Picture Management</source>
        <translation></translation>
    </message>
    <message>
        <source>Add Hot Zone</source>
        <translation></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation></translation>
    </message>
    <message>
        <source>Select</source>
        <translation></translation>
    </message>
    <message>
        <source>Close All</source>
        <translation></translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation></translation>
    </message>
    <message>
        <source>Video</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation></translation>
    </message>
    <message>
        <source>Door Access Control</source>
        <translation></translation>
    </message>
    <message>
        <source>The channel is not added on any map.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>MapGraphicsItem</name>
    <message>
        <source>Color</source>
        <translation></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation></translation>
    </message>
    <message>
        <source>Live View</source>
        <translation></translation>
    </message>
    <message>
        <source>Playback</source>
        <translation></translation>
    </message>
    <message>
        <source>Show Alarm Info</source>
        <translation></translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation></translation>
    </message>
    <message>
        <source>Up to %1 channels of live video are allowed.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>MapPicAdd</name>
    <message>
        <source>Add Picture</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>MapPicDlg</name>
    <message>
        <source>Picture Management</source>
        <translation></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation></translation>
    </message>
    <message>
        <source>Close</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select at least one picture.</source>
        <translation></translation>
    </message>
    <message>
        <source>Deleting the picture will remove all related maps. Continue?</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>MapPicManage</name>
    <message>
        <source>Choose Map</source>
        <translation></translation>
    </message>
    <message>
        <source>Oversize file. Please use image under 20 M.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>MapPlaybackDlg</name>
    <message>
        <source>Playback</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>MapPointEdit</name>
    <message>
        <source>Hot Spot Info</source>
        <translation></translation>
    </message>
    <message>
        <source>Name</source>
        <translation></translation>
    </message>
    <message>
        <source>Link Channel</source>
        <translation></translation>
    </message>
    <message>
        <source>Color</source>
        <translation></translation>
    </message>
    <message>
        <source>OK</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
    <message>
        <source>Green</source>
        <translation></translation>
    </message>
    <message>
        <source>White</source>
        <translation></translation>
    </message>
    <message>
        <source>Red</source>
        <translation></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation></translation>
    </message>
    <message>
        <source>Gray</source>
        <translation></translation>
    </message>
    <message>
        <source>Black</source>
        <translation></translation>
    </message>
    <message>
        <source>Please enter the hot spot name.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>MapRelation</name>
    <message>
        <source>Map Resources</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>MapSelList</name>
    <message>
        <source>Live View</source>
        <translation></translation>
    </message>
    <message>
        <source>Playback</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>MapTreeWdt</name>
    <message>
        <source>Video</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation></translation>
    </message>
    <message>
        <source>Door Access Control</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>MapWidget</name>
    <message>
        <source>Add Map</source>
        <translation></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation></translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation></translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation></translation>
    </message>
    <message>
        <source>The channel already exists on the map.</source>
        <translation></translation>
    </message>
    <message>
        <source>Up to seven layers of maps are allowed.</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select one hot zone or spot.</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select at lease one hot zone or spot.</source>
        <translation></translation>
    </message>
    <message>
        <source>Do you want to delete it?</source>
        <translation></translation>
    </message>
    <message>
        <source>Up to %1 channels of live video are allowed.</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm cleared successfully.</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select the hot spot(s) where an alarm is being reported.</source>
        <translation></translation>
    </message>
    <message>
        <source>The channel is not added on any map.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>MapZoneEdit</name>
    <message>
        <source>Add Map</source>
        <translation></translation>
    </message>
    <message>
        <source>Map Name</source>
        <translation></translation>
    </message>
    <message>
        <source>Icon Color</source>
        <translation></translation>
    </message>
    <message>
        <source>OK</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
    <message>
        <source>Add</source>
        <translation></translation>
    </message>
    <message>
        <source>Please enter the map name.</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select a picture.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>ModuleBtn</name>
    <message>
        <source>Control Panel</source>
        <translation></translation>
    </message>
    <message>
        <source>Playback</source>
        <translation></translation>
    </message>
    <message>
        <source>E-map</source>
        <translation></translation>
    </message>
    <message>
        <source>PZ Video Wall</source>
        <translation></translation>
    </message>
    <message>
        <source>View</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Configuration</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Records</source>
        <translation></translation>
    </message>
    <message>
        <source>Sequence Resource</source>
        <translation></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation></translation>
    </message>
    <message>
        <source>People Counting</source>
        <translation></translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation></translation>
    </message>
    <message>
        <source>User Management</source>
        <translation></translation>
    </message>
    <message>
        <source>Recording Schedule</source>
        <translation></translation>
    </message>
    <message>
        <source>Operation Log</source>
        <translation></translation>
    </message>
    <message>
        <source>Live View(%1)</source>
        <translation></translation>
    </message>
    <message>
        <source>Live View</source>
        <translation></translation>
    </message>
    <message>
        <source>View live video and manage live view.</source>
        <translation></translation>
    </message>
    <message>
        <source>Search for and play back recordings.</source>
        <translation></translation>
    </message>
    <message>
        <source>Add, edit and delete e-maps.</source>
        <translation></translation>
    </message>
    <message>
        <source>Use and configure the video wall.</source>
        <translation></translation>
    </message>
    <message>
        <source>Add, edit and delete views.</source>
        <translation></translation>
    </message>
    <message>
        <source>Configure arming schedules and actions to trigger.</source>
        <translation></translation>
    </message>
    <message>
        <source>View alarms in real time when any exception occurs.</source>
        <translation></translation>
    </message>
    <message>
        <source>Client Configuration</source>
        <translation></translation>
    </message>
    <message>
        <source>Configure PC client system parameters.</source>
        <translation></translation>
    </message>
    <message>
        <source>Add, edit and delete sequence resource.</source>
        <translation></translation>
    </message>
    <message>
        <source>Two-way audio and broadcast.</source>
        <translation></translation>
    </message>
    <message>
        <source>Count people that entered/left during a certain period.</source>
        <translation></translation>
    </message>
    <message>
        <source>Add, edit, delete and configure devices.</source>
        <translation></translation>
    </message>
    <message>
        <source>Add, edit, delete and configure PC client user rights.</source>
        <translation></translation>
    </message>
    <message>
        <source>Configure recording schedules.</source>
        <translation></translation>
    </message>
    <message>
        <source>View and export user operation logs.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>MsgModel</name>
    <message>
        <source>Type</source>
        <translation></translation>
    </message>
    <message>
        <source>Time</source>
        <translation></translation>
    </message>
    <message>
        <source>Msg</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation></translation>
    </message>
    <message>
        <source>Message</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>MulitLineEdit</name>
    <message>
        <source>%1 to %2 characters</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>MultiDownloadWindow</name>
    <message>
        <source>Recording Download</source>
        <translation></translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation></translation>
    </message>
    <message>
        <source>End Time</source>
        <translation></translation>
    </message>
    <message>
        <source>Search</source>
        <translation></translation>
    </message>
    <message>
        <source>By Time</source>
        <translation></translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation></translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation></translation>
    </message>
    <message>
        <source>By File</source>
        <translation></translation>
    </message>
    <message>
        <source>Channel Name:</source>
        <translation></translation>
    </message>
    <message>
        <source>Recording Type:</source>
        <translation></translation>
    </message>
    <message>
        <source>Download Speed:</source>
        <translation></translation>
    </message>
    <message>
        <source>Top Speed</source>
        <translation></translation>
    </message>
    <message>
        <source>High Speed</source>
        <translation></translation>
    </message>
    <message>
        <source>Normal Speed</source>
        <translation></translation>
    </message>
    <message>
        <source>Download</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation></translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation></translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation></translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation></translation>
    </message>
    <message>
        <source>Recording Type</source>
        <translation></translation>
    </message>
    <message>
        <source>Up to %1 video channels are allowed at a time.</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select video channels.</source>
        <translation></translation>
    </message>
    <message>
        <source>The start time should be earlier than the end time.</source>
        <translation></translation>
    </message>
    <message>
        <source>The search time should not exceed one week.</source>
        <translation></translation>
    </message>
    <message>
        <source>No recording.</source>
        <translation></translation>
    </message>
    <message>
        <source>All</source>
        <translation></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation></translation>
    </message>
    <message>
        <source>Event</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation></translation>
    </message>
    <message>
        <source>Please search first.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>MultiSeqEditDlg</name>
    <message>
        <source>Sequence Display Interval(s)</source>
        <translation></translation>
    </message>
    <message>
        <source>OK</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>MyMessagBox</name>
    <message>
        <source>Message</source>
        <translation></translation>
    </message>
    <message>
        <source>OK</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation></translation>
    </message>
    <message>
        <source>No</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>OnLineDevModelEx</name>
    <message>
        <source>√</source>
        <translation></translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation></translation>
    </message>
    <message>
        <source>Model</source>
        <translation></translation>
    </message>
    <message>
        <source>Device Configuration</source>
        <translation></translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation></translation>
    </message>
    <message>
        <source>Version Info</source>
        <translation></translation>
    </message>
    <message>
        <source>Added</source>
        <translation></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation></translation>
    </message>
    <message>
        <source>No</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>OutsidePicture</name>
    <message>
        <source>The file is not a whole picture the client can read.</source>
        <translation></translation>
    </message>
    <message>
        <source>The picture file cannot be found or is not a regular file.</source>
        <translation></translation>
    </message>
    <message>
        <source>The picture file is too large.</source>
        <translation></translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2 pixels); at most %3 x %3 pixels and %4 million pixels.</source>
        <translation></translation>
    </message>
    <message>
        <source>The picture is written in more than %1 scans; cameras and programs write far fewer.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>PassengerForm</name>
    <message>
        <source>Realtime Statistics</source>
        <translation></translation>
    </message>
    <message>
        <source>Report Statistics</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>PassengerProgress</name>
    <message>
        <source>Stop</source>
        <translation></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>PassengerReal</name>
    <message>
        <source>Video Channel</source>
        <translation></translation>
    </message>
    <message>
        <source>Auto refresh frequency</source>
        <translation></translation>
    </message>
    <message>
        <source>People Remaining</source>
        <translation></translation>
    </message>
    <message>
        <source>People Entered</source>
        <translation></translation>
    </message>
    <message>
        <source>People Left</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select a device.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>PassengerRealPlayCtrl</name>
    <message>
        <source>Layout</source>
        <translation></translation>
    </message>
    <message>
        <source>Close All Windows</source>
        <translation></translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation></translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>PassengerReport</name>
    <message>
        <source>Video Channel</source>
        <translation></translation>
    </message>
    <message>
        <source>Counting Type</source>
        <translation></translation>
    </message>
    <message>
        <source>Count</source>
        <translation></translation>
    </message>
    <message>
        <source>Today</source>
        <translation></translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation></translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation></translation>
    </message>
    <message>
        <source>Switch to line chart</source>
        <translation></translation>
    </message>
    <message>
        <source>Switch to bar chart</source>
        <translation></translation>
    </message>
    <message>
        <source>Export</source>
        <translation></translation>
    </message>
    <message>
        <source>People Entered</source>
        <translation></translation>
    </message>
    <message>
        <source>People Left</source>
        <translation></translation>
    </message>
    <message>
        <source>By Minute</source>
        <translation></translation>
    </message>
    <message>
        <source>By Hour</source>
        <translation></translation>
    </message>
    <message>
        <source>By Day</source>
        <translation></translation>
    </message>
    <message>
        <source>By Month</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select at least one video channel.</source>
        <translation></translation>
    </message>
    <message>
        <source>The start time should be earlier than the end time.</source>
        <translation></translation>
    </message>
    <message>
        <source>The counting time should not exceed 60 time units (min/hour/day/month).</source>
        <translation></translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation></translation>
    </message>
    <message>
        <source>People counting statistics exported successfully.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>PatrolDlg</name>
    <message>
        <source>Sequence Resource Info</source>
        <translation></translation>
    </message>
    <message>
        <source>Name</source>
        <translation></translation>
    </message>
    <message>
        <source>Interval(s)</source>
        <translation></translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation></translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation></translation>
    </message>
    <message>
        <source>OK</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
    <message>
        <source>Enable Sequence Resource</source>
        <translation></translation>
    </message>
    <message>
        <source>Please enter sequence resource name.</source>
        <translation></translation>
    </message>
    <message>
        <source>Please add at least one video channel.</source>
        <translation></translation>
    </message>
    <message>
        <source>The number of selected video channels reached the upper limit.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>PatrolForm</name>
    <message>
        <source>Add</source>
        <translation></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select one item.</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation></translation>
    </message>
    <message>
        <source>Deleting the item(s) may affect existing services. Continue?</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>PatrolList</name>
    <message>
        <source>Main</source>
        <translation></translation>
    </message>
    <message>
        <source>Sub</source>
        <translation></translation>
    </message>
    <message>
        <source>Third</source>
        <translation></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation></translation>
    </message>
    <message>
        <source>Top</source>
        <translation></translation>
    </message>
    <message>
        <source>Up</source>
        <translation></translation>
    </message>
    <message>
        <source>Down</source>
        <translation></translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation></translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation></translation>
    </message>
    <message>
        <source>Stream</source>
        <translation></translation>
    </message>
    <message>
        <source>Preset</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select a stream type.</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select one item.</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>PatrolModel</name>
    <message>
        <source>Name</source>
        <translation></translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation></translation>
    </message>
    <message>
        <source>Status</source>
        <translation></translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation></translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>PatrolPanel</name>
    <message>
        <source>Play on Screen</source>
        <translation></translation>
    </message>
    <message>
        <source>Play on Wall</source>
        <translation></translation>
    </message>
    <message>
        <source>Add</source>
        <translation></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select one sequence resource.</source>
        <translation></translation>
    </message>
    <message>
        <source>Play</source>
        <translation></translation>
    </message>
    <message>
        <source>Menu</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select one item.</source>
        <translation></translation>
    </message>
    <message>
        <source>Do you want to delete it?</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>PlaceholderPage</name>
    <message>
        <source>not built yet</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>PlayBackForm</name>
    <message>
        <source>Device</source>
        <translation></translation>
    </message>
    <message>
        <source>Local</source>
        <translation></translation>
    </message>
    <message>
        <source>Enter Keywords</source>
        <translation></translation>
    </message>
    <message>
        <source>Search Time</source>
        <translation></translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation></translation>
    </message>
    <message>
        <source>yyyy/M/d H:mm:ss</source>
        <translation></translation>
    </message>
    <message>
        <source>End Time</source>
        <translation></translation>
    </message>
    <message>
        <source>Recording</source>
        <translation></translation>
    </message>
    <message>
        <source>Picture</source>
        <translation></translation>
    </message>
    <message>
        <source>Search</source>
        <translation></translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation></translation>
    </message>
    <message>
        <source>Switching the source will clear current search results. Continue?</source>
        <translation></translation>
    </message>
    <message>
        <source>Up to %1 video channels are allowed at a time.</source>
        <translation></translation>
    </message>
    <message>
        <source>You do not have permission for this operation.</source>
        <translation></translation>
    </message>
    <message>
        <source>The start time should be earlier than the end time.</source>
        <translation></translation>
    </message>
    <message>
        <source>The search time should not exceed one week.</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select video channels.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>PlayBackTimelineForm</name>
    <message>
        <source>Search</source>
        <translation></translation>
    </message>
    <message>
        <source>Center</source>
        <translation></translation>
    </message>
    <message>
        <source>Device</source>
        <translation></translation>
    </message>
    <message>
        <source>Backup</source>
        <translation></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation></translation>
    </message>
    <message>
        <source>Event</source>
        <translation></translation>
    </message>
    <message>
        <source>VCA</source>
        <translation></translation>
    </message>
    <message>
        <source>Smart</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>PlaySelectStream</name>
    <message>
        <source>Select Stream</source>
        <translation></translation>
    </message>
    <message>
        <source>Stream Type</source>
        <translation></translation>
    </message>
    <message>
        <source>OK</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select a stream.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>PlaybackCustomTag</name>
    <message>
        <source>Tag time</source>
        <translation></translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation></translation>
    </message>
    <message>
        <source>OK</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
    <message>
        <source>Add Tag</source>
        <translation></translation>
    </message>
    <message>
        <source>Please enter the tag name.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>PlaybackLockDetail</name>
    <message>
        <source>Details</source>
        <translation></translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation></translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation></translation>
    </message>
    <message>
        <source>yyyy/M/d H:mm:ss</source>
        <translation></translation>
    </message>
    <message>
        <source>End Time</source>
        <translation></translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation></translation>
    </message>
    <message>
        <source>OK</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
    <message>
        <source>Close</source>
        <translation></translation>
    </message>
    <message>
        <source>The start time should be earlier than the end time.</source>
        <translation></translation>
    </message>
    <message>
        <source>A maximum of 24 hours is allowed.</source>
        <translation></translation>
    </message>
    <message>
        <source>The minimum recording length is 10 seconds.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>PlaybackLockFile</name>
    <message>
        <source>Unlock</source>
        <translation></translation>
    </message>
    <message>
        <source>Details</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>PlaybackPlayctrl</name>
    <message>
        <source>Layout</source>
        <translation></translation>
    </message>
    <message>
        <source>Close All Windows</source>
        <translation></translation>
    </message>
    <message>
        <source>Snapshot All</source>
        <translation></translation>
    </message>
    <message>
        <source>Default Tag</source>
        <translation></translation>
    </message>
    <message>
        <source>Custom Tag</source>
        <translation></translation>
    </message>
    <message>
        <source>Motion Detection: Full Screen</source>
        <translation></translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation></translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation></translation>
    </message>
    <message>
        <source>Search</source>
        <translation></translation>
    </message>
    <message>
        <source>Synchronous Playback</source>
        <translation></translation>
    </message>
    <message>
        <source>Rewind by Frame</source>
        <translation></translation>
    </message>
    <message>
        <source>Play</source>
        <translation></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation></translation>
    </message>
    <message>
        <source>Forward by Frame</source>
        <translation></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation></translation>
    </message>
    <message>
        <source>Download</source>
        <translation></translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation></translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation></translation>
    </message>
    <message>
        <source>Normal Playback</source>
        <translation></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation></translation>
    </message>
    <message>
        <source>Motion Detection: Finish Drawing</source>
        <translation></translation>
    </message>
    <message>
        <source>Motion Detection: Draw Area</source>
        <translation></translation>
    </message>
    <message>
        <source>Stop Locking</source>
        <translation></translation>
    </message>
    <message>
        <source>Start Locking</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>PlaybackRightPanel</name>
    <message>
        <source>Recordings</source>
        <translation></translation>
    </message>
    <message>
        <source>Tags</source>
        <translation></translation>
    </message>
    <message>
        <source>Start Before(s)</source>
        <translation></translation>
    </message>
    <message>
        <source>Stop After(s)</source>
        <translation></translation>
    </message>
    <message>
        <source>Enter Keywords</source>
        <translation></translation>
    </message>
    <message>
        <source>Locked Recordings</source>
        <translation></translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>PlaybackTagView</name>
    <message>
        <source>Please select a tag.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>PopAlarmList</name>
    <message>
        <source>Alarm Time: %1</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Source: %1</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Type: %1</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Level: %1</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>PopInfo</name>
    <message>
        <source>Open Folder</source>
        <translation></translation>
    </message>
    <message>
        <source>History</source>
        <translation></translation>
    </message>
    <message>
        <source>Next</source>
        <translation></translation>
    </message>
    <message>
        <source>Operation succeeded.</source>
        <translation></translation>
    </message>
    <message>
        <source>View Task</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>PrivilegeModel</name>
    <message>
        <source>User Permissions</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>ProgressBarDialog</name>
    <message>
        <source>Stop</source>
        <translation></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Center</source>
        <translation></translation>
    </message>
    <message>
        <source>Device</source>
        <translation></translation>
    </message>
    <message>
        <source>Backup</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation></translation>
    </message>
    <message>
        <source>General</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>QStyledItemDelegate</name>
    <message>
        <source>Online</source>
        <translation></translation>
    </message>
    <message>
        <source>Offline</source>
        <translation></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation></translation>
    </message>
    <message>
        <source>No</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>Locate</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select a map first.</source>
        <translation></translation>
    </message>
    <message>
        <source>Deleting the map will remove all items on it. Continue?</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>RcdModelEx</name>
    <message>
        <source>Channel Name</source>
        <translation></translation>
    </message>
    <message>
        <source>Door No.</source>
        <translation></translation>
    </message>
    <message>
        <source>Name</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation></translation>
    </message>
    <message>
        <source>Time</source>
        <translation></translation>
    </message>
    <message>
        <source>Card Number</source>
        <translation></translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation></translation>
    </message>
    <message>
        <source>Company</source>
        <translation></translation>
    </message>
    <message>
        <source>Department</source>
        <translation></translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>RcdTypeComboBox</name>
    <message>
        <source>Normal Recording Playback</source>
        <translation></translation>
    </message>
    <message>
        <source>Smart Recording Playback</source>
        <translation></translation>
    </message>
    <message>
        <source>Event Recording Playback</source>
        <translation></translation>
    </message>
    <message>
        <source>Motion Detection</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation></translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation></translation>
    </message>
    <message>
        <source>VCA Recording Playback</source>
        <translation></translation>
    </message>
    <message>
        <source>Audio Detection</source>
        <translation></translation>
    </message>
    <message>
        <source>Face Detection</source>
        <translation></translation>
    </message>
    <message>
        <source>Cross Line Detection</source>
        <translation></translation>
    </message>
    <message>
        <source>Intrusion Detection</source>
        <translation></translation>
    </message>
    <message>
        <source>Defocus Detection</source>
        <translation></translation>
    </message>
    <message>
        <source>Scene Change</source>
        <translation></translation>
    </message>
    <message>
        <source>Auto Tracking</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>RecPlanCopyTo</name>
    <message>
        <source>Copy To</source>
        <translation></translation>
    </message>
    <message>
        <source>OK</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select a record.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>RecPlanEdit</name>
    <message>
        <source>Template</source>
        <translation></translation>
    </message>
    <message>
        <source>Select</source>
        <translation></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation></translation>
    </message>
    <message>
        <source>Edit Template</source>
        <translation></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation></translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation></translation>
    </message>
    <message>
        <source>Enable Plan</source>
        <translation></translation>
    </message>
    <message>
        <source>Save</source>
        <translation></translation>
    </message>
    <message>
        <source>Work Day</source>
        <translation></translation>
    </message>
    <message>
        <source>All Day</source>
        <translation></translation>
    </message>
    <message>
        <source>Template %1</source>
        <translation></translation>
    </message>
    <message>
        <source>The recording schedule has been changed. Save the settings?</source>
        <translation></translation>
    </message>
    <message>
        <source>All</source>
        <translation></translation>
    </message>
    <message>
        <source>The date already exists.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>RecPlanForm</name>
    <message>
        <source>Camera</source>
        <translation></translation>
    </message>
    <message>
        <source>Storage Capacity</source>
        <translation></translation>
    </message>
    <message>
        <source>Save</source>
        <translation></translation>
    </message>
    <message>
        <source>Copy To</source>
        <translation></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation></translation>
    </message>
    <message>
        <source>The recording schedule has been changed. Save the settings?</source>
        <translation></translation>
    </message>
    <message>
        <source>Configuration succeeded</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>RecPlanTableViewEx</name>
    <message>
        <source>Monday</source>
        <translation></translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation></translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation></translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation></translation>
    </message>
    <message>
        <source>Friday</source>
        <translation></translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation></translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation></translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation></translation>
    </message>
    <message>
        <source>A maximum of 8 time periods is allowed.</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select related patrol resource for %1.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>RecPlanTemplateRename</name>
    <message>
        <source>Rename Template</source>
        <translation></translation>
    </message>
    <message>
        <source>OK</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>RecPlanTimeSection</name>
    <message>
        <source>Copy To:</source>
        <translation></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation></translation>
    </message>
    <message>
        <source>The start time of the %1 time period should be earlier than the end time.</source>
        <translation></translation>
    </message>
    <message>
        <source>The %1 time period and the %2 time period overlap.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>RecordCut</name>
    <message>
        <source>Clip</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation></translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation></translation>
    </message>
    <message>
        <source>End Time</source>
        <translation></translation>
    </message>
    <message>
        <source>Download Speed</source>
        <translation></translation>
    </message>
    <message>
        <source>Top</source>
        <translation></translation>
    </message>
    <message>
        <source>High</source>
        <translation></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation></translation>
    </message>
    <message>
        <source>OK</source>
        <translation></translation>
    </message>
    <message>
        <source>The start time should be earlier than the end time.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>RecordDownload</name>
    <message>
        <source>Download Recording</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
    <message>
        <source>By File</source>
        <translation></translation>
    </message>
    <message>
        <source>By Time</source>
        <translation></translation>
    </message>
    <message>
        <source>By Tag</source>
        <translation></translation>
    </message>
    <message>
        <source>By Lock</source>
        <translation></translation>
    </message>
    <message>
        <source>Add</source>
        <translation></translation>
    </message>
    <message>
        <source>Download Speed</source>
        <translation></translation>
    </message>
    <message>
        <source>Top Speed</source>
        <translation></translation>
    </message>
    <message>
        <source>High Speed</source>
        <translation></translation>
    </message>
    <message>
        <source>Normal Speed</source>
        <translation></translation>
    </message>
    <message>
        <source>Remaining disk space</source>
        <translation></translation>
    </message>
    <message>
        <source>Download</source>
        <translation></translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation></translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation></translation>
    </message>
    <message>
        <source>End Time</source>
        <translation></translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation></translation>
    </message>
    <message>
        <source>Recording Type</source>
        <translation></translation>
    </message>
    <message>
        <source>Source</source>
        <translation></translation>
    </message>
    <message>
        <source>Operation</source>
        <translation></translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation></translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation></translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation></translation>
    </message>
    <message>
        <source>Start Before(s)</source>
        <translation></translation>
    </message>
    <message>
        <source>Stop After(s)</source>
        <translation></translation>
    </message>
    <message>
        <source>Description</source>
        <translation></translation>
    </message>
    <message>
        <source>The start time should be earlier than the end time.</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>RecordDownloadDelegate</name>
    <message>
        <source>Stop</source>
        <translation></translation>
    </message>
    <message>
        <source>Play</source>
        <translation></translation>
    </message>
    <message>
        <source>Resume</source>
        <translation></translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation></translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation></translation>
    </message>
    <message>
        <source>Finished</source>
        <translation></translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation></translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation></translation>
    </message>
    <message>
        <source>No Recording</source>
        <translation></translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation></translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>SearchEdit</name>
    <message>
        <source>Enter Keywords</source>
        <translation></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>SearchEditBox</name>
    <message>
        <source>Enter Keywords</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>SearchLineEdit</name>
    <message>
        <source>Enter Keywords</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>SoundTextEdit</name>
    <message>
        <source>%1 to %2 characters, excluding %3</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>SysConfigAlarm</name>
    <message>
        <source>Alarm Sound</source>
        <translation></translation>
    </message>
    <message>
        <source>TTS</source>
        <translation></translation>
    </message>
    <message>
        <source>Local Sound</source>
        <translation></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation></translation>
    </message>
    <message>
        <source>Test</source>
        <translation></translation>
    </message>
    <message>
        <source>Stop Playback After(s)</source>
        <translation></translation>
    </message>
    <message>
        <source>[0-86400]</source>
        <translation></translation>
    </message>
    <message>
        <source>Start Playback Before(s)</source>
        <translation></translation>
    </message>
    <message>
        <source>Motion Detection</source>
        <translation></translation>
    </message>
    <message>
        <source>Tampering Alarm</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation></translation>
    </message>
    <message>
        <source>Device Offline</source>
        <translation></translation>
    </message>
    <message>
        <source>Other Alarm</source>
        <translation></translation>
    </message>
    <message>
        <source>Repeat Times</source>
        <translation></translation>
    </message>
    <message>
        <source>1</source>
        <translation></translation>
    </message>
    <message>
        <source>3</source>
        <translation></translation>
    </message>
    <message>
        <source>5</source>
        <translation></translation>
    </message>
    <message>
        <source>10</source>
        <translation></translation>
    </message>
    <message>
        <source>Default</source>
        <translation></translation>
    </message>
    <message>
        <source>Enable Alarm Sound</source>
        <translation></translation>
    </message>
    <message>
        <source>Restore values to the defaults?</source>
        <translation></translation>
    </message>
    <message>
        <source>Failed to save client configurations.</source>
        <translation></translation>
    </message>
    <message>
        <source>Client configurations saved successfully.</source>
        <translation></translation>
    </message>
    <message>
        <source>Select Audio File</source>
        <translation></translation>
    </message>
    <message>
        <source>Failed to copy the audio file.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>SysConfigAudio</name>
    <message>
        <source>Audio Compression</source>
        <translation></translation>
    </message>
    <message>
        <source>Sampling Rate(KHz)</source>
        <translation></translation>
    </message>
    <message>
        <source>Default</source>
        <translation></translation>
    </message>
    <message>
        <source>G.711U</source>
        <translation></translation>
    </message>
    <message>
        <source>G.711A</source>
        <translation></translation>
    </message>
    <message>
        <source>AAC-LC</source>
        <translation></translation>
    </message>
    <message>
        <source>Restore values to the defaults?</source>
        <translation></translation>
    </message>
    <message>
        <source>Failed to save client configurations.</source>
        <translation></translation>
    </message>
    <message>
        <source>Client configurations saved successfully.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>SysConfigDlg</name>
    <message>
        <source>Client Configuration</source>
        <translation></translation>
    </message>
    <message>
        <source>OK</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation></translation>
    </message>
    <message>
        <source>Audio &amp; Video</source>
        <translation></translation>
    </message>
    <message>
        <source>Video</source>
        <translation></translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation></translation>
    </message>
    <message>
        <source>Recording</source>
        <translation></translation>
    </message>
    <message>
        <source>System</source>
        <translation></translation>
    </message>
    <message>
        <source>Startup</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation></translation>
    </message>
    <message>
        <source>Operation</source>
        <translation></translation>
    </message>
    <message>
        <source>Log</source>
        <translation></translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation></translation>
    </message>
    <message>
        <source>Service</source>
        <translation></translation>
    </message>
    <message>
        <source>Email</source>
        <translation></translation>
    </message>
    <message>
        <source>You do not have permission for this operation.</source>
        <translation></translation>
    </message>
    <message>
        <source>Failed to save client configurations.</source>
        <translation></translation>
    </message>
    <message>
        <source>Client configurations saved successfully.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>SysConfigLog</name>
    <message>
        <source>Save Operation Log For</source>
        <translation></translation>
    </message>
    <message>
        <source>Save Alarm Log For</source>
        <translation></translation>
    </message>
    <message>
        <source>Default</source>
        <translation></translation>
    </message>
    <message>
        <source>10 Days</source>
        <translation></translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation></translation>
    </message>
    <message>
        <source>60 Days</source>
        <translation></translation>
    </message>
    <message>
        <source>Permanent</source>
        <translation></translation>
    </message>
    <message>
        <source>Restore values to the defaults?</source>
        <translation></translation>
    </message>
    <message>
        <source>Failed to save system configurations.</source>
        <translation></translation>
    </message>
    <message>
        <source>System configurations saved successfully.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>SysConfigMail</name>
    <message>
        <source>SMTP Server</source>
        <translation></translation>
    </message>
    <message>
        <source>Port</source>
        <translation></translation>
    </message>
    <message>
        <source>Username</source>
        <translation></translation>
    </message>
    <message>
        <source>Password</source>
        <translation></translation>
    </message>
    <message>
        <source>Sender</source>
        <translation></translation>
    </message>
    <message>
        <source>Recipient1</source>
        <translation></translation>
    </message>
    <message>
        <source>Recipient2</source>
        <translation></translation>
    </message>
    <message>
        <source>Recipient3</source>
        <translation></translation>
    </message>
    <message>
        <source>Default</source>
        <translation></translation>
    </message>
    <message>
        <source>Send Test Email</source>
        <translation></translation>
    </message>
    <message>
        <source>Enable TLS/SSL</source>
        <translation></translation>
    </message>
    <message>
        <source>Enable Server Authentication</source>
        <translation></translation>
    </message>
    <message>
        <source>Please enter the SMTP server address.</source>
        <translation></translation>
    </message>
    <message>
        <source>Please enter the username.</source>
        <translation></translation>
    </message>
    <message>
        <source>Please enter the password.</source>
        <translation></translation>
    </message>
    <message>
        <source>Please enter the recipient&apos;s address.</source>
        <translation></translation>
    </message>
    <message>
        <source>This is a test mail.</source>
        <translation></translation>
    </message>
    <message>
        <source>Successfully sent mail to [%1].</source>
        <translation></translation>
    </message>
    <message>
        <source>Failed to send mail to [%1].(%2)</source>
        <translation></translation>
    </message>
    <message>
        <source>Restore values to the defaults?</source>
        <translation></translation>
    </message>
    <message>
        <source>Failed to save system configurations.</source>
        <translation></translation>
    </message>
    <message>
        <source>System configurations saved successfully.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>SysConfigPic</name>
    <message>
        <source>Snapshot Mode</source>
        <translation></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation></translation>
    </message>
    <message>
        <source>Continuous Snapshot Interval</source>
        <translation></translation>
    </message>
    <message>
        <source>Continuous Snapshots</source>
        <translation></translation>
    </message>
    <message>
        <source>Snapshot Format</source>
        <translation></translation>
    </message>
    <message>
        <source>JPEG</source>
        <translation></translation>
    </message>
    <message>
        <source>BMP</source>
        <translation></translation>
    </message>
    <message>
        <source>Image Save Path</source>
        <translation></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation></translation>
    </message>
    <message>
        <source>Default</source>
        <translation></translation>
    </message>
    <message>
        <source>1 second</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 pcs</source>
        <translation></translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation></translation>
    </message>
    <message>
        <source>The path is too long. Please select a valid one.</source>
        <translation></translation>
    </message>
    <message>
        <source>Restore values to the defaults?</source>
        <translation></translation>
    </message>
    <message>
        <source>Failed to save client configurations.</source>
        <translation></translation>
    </message>
    <message>
        <source>Client configurations saved successfully.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>SysConfigRec</name>
    <message>
        <source>Local Recording Format</source>
        <translation></translation>
    </message>
    <message>
        <source>Downloaded Recording Format</source>
        <translation></translation>
    </message>
    <message>
        <source>Local Recording Path</source>
        <translation></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation></translation>
    </message>
    <message>
        <source>Downloaded Recording Path</source>
        <translation></translation>
    </message>
    <message>
        <source>Default</source>
        <translation></translation>
    </message>
    <message>
        <source>The path is too long. Please select a valid one.</source>
        <translation></translation>
    </message>
    <message>
        <source>Restore values to the defaults?</source>
        <translation></translation>
    </message>
    <message>
        <source>Failed to save client configurations.</source>
        <translation></translation>
    </message>
    <message>
        <source>Client configurations saved successfully.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>SysConfigSerial</name>
    <message>
        <source>Port</source>
        <translation></translation>
    </message>
    <message>
        <source>Baud Rate(bit/s)</source>
        <translation></translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation></translation>
    </message>
    <message>
        <source>Keyboard Protocol</source>
        <translation></translation>
    </message>
    <message>
        <source>Default</source>
        <translation></translation>
    </message>
    <message>
        <source>None</source>
        <translation></translation>
    </message>
    <message>
        <source>COM1</source>
        <translation></translation>
    </message>
    <message>
        <source>COM2</source>
        <translation></translation>
    </message>
    <message>
        <source>COM3</source>
        <translation></translation>
    </message>
    <message>
        <source>Pelco-P</source>
        <translation></translation>
    </message>
    <message>
        <source>LC-K</source>
        <translation></translation>
    </message>
    <message>
        <source>Restore values to the defaults?</source>
        <translation></translation>
    </message>
    <message>
        <source>Failed to save client configurations.</source>
        <translation></translation>
    </message>
    <message>
        <source>Client configurations saved successfully.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>SysConfigService</name>
    <message>
        <source>Interval</source>
        <translation></translation>
    </message>
    <message>
        <source>Default</source>
        <translation></translation>
    </message>
    <message>
        <source>Enable Auto Time Sync</source>
        <translation></translation>
    </message>
    <message>
        <source>5 Minutes</source>
        <translation></translation>
    </message>
    <message>
        <source>15 Minutes</source>
        <translation></translation>
    </message>
    <message>
        <source>30 Minutes</source>
        <translation></translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation></translation>
    </message>
    <message>
        <source>2 Hours</source>
        <translation></translation>
    </message>
    <message>
        <source>4 Hours</source>
        <translation></translation>
    </message>
    <message>
        <source>8 Hours</source>
        <translation></translation>
    </message>
    <message>
        <source>12 Hours</source>
        <translation></translation>
    </message>
    <message>
        <source>24 Hours</source>
        <translation></translation>
    </message>
    <message>
        <source>The device time will sync with your PC. Continue?</source>
        <translation></translation>
    </message>
    <message>
        <source>Restore values to the defaults?</source>
        <translation></translation>
    </message>
    <message>
        <source>Failed to save system configurations.</source>
        <translation></translation>
    </message>
    <message>
        <source>System configurations saved successfully.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>SysConfigStart</name>
    <message>
        <source>Username</source>
        <translation></translation>
    </message>
    <message>
        <source>Password</source>
        <translation></translation>
    </message>
    <message>
        <source>Default</source>
        <translation></translation>
    </message>
    <message>
        <source>Enable Auto Login to %1</source>
        <translation></translation>
    </message>
    <message>
        <source>Enable Auto Login to Windows</source>
        <translation></translation>
    </message>
    <message>
        <source>Please enter the username.</source>
        <translation></translation>
    </message>
    <message>
        <source>Restore values to the defaults?</source>
        <translation></translation>
    </message>
    <message>
        <source>Failed to save client configurations.</source>
        <translation></translation>
    </message>
    <message>
        <source>Client configurations saved successfully.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>SysConfigVideo</name>
    <message>
        <source>Processing Mode</source>
        <translation></translation>
    </message>
    <message>
        <source>Display Mode</source>
        <translation></translation>
    </message>
    <message>
        <source>Stream Transmission Protocol</source>
        <translation></translation>
    </message>
    <message>
        <source>Stream Transmission Policy</source>
        <translation></translation>
    </message>
    <message>
        <source>Default</source>
        <translation></translation>
    </message>
    <message>
        <source>Note: The changed Display Mode takes effect after the program restarts.</source>
        <translation></translation>
    </message>
    <message>
        <source>Enable Short PTZ Control</source>
        <translation></translation>
    </message>
    <message>
        <source>Enable VCA Rule</source>
        <translation></translation>
    </message>
    <message>
        <source>Enable GPU Mode</source>
        <translation></translation>
    </message>
    <message>
        <source>Short Delay</source>
        <translation></translation>
    </message>
    <message>
        <source>Fluent</source>
        <translation></translation>
    </message>
    <message>
        <source>Ultra-low Delay</source>
        <translation></translation>
    </message>
    <message>
        <source>High Quality</source>
        <translation></translation>
    </message>
    <message>
        <source>Normal Quality</source>
        <translation></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation></translation>
    </message>
    <message>
        <source>UDP</source>
        <translation></translation>
    </message>
    <message>
        <source>TCP</source>
        <translation></translation>
    </message>
    <message>
        <source>Forwarding First</source>
        <translation></translation>
    </message>
    <message>
        <source>Direct Connection First</source>
        <translation></translation>
    </message>
    <message>
        <source>Restore values to the defaults?</source>
        <translation></translation>
    </message>
    <message>
        <source>Failed to save client configurations.</source>
        <translation></translation>
    </message>
    <message>
        <source>Client configurations saved successfully.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>SystemOpener</name>
    <message>
        <source>Failed to open.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>TableRowDataOsd</name>
    <message>
        <source>&lt;Custom&gt;</source>
        <translation></translation>
    </message>
    <message>
        <source>&lt;Date &amp; Time&gt;</source>
        <translation></translation>
    </message>
    <message>
        <source>&lt;PTZ Controller&gt;</source>
        <translation></translation>
    </message>
    <message>
        <source>&lt;PTZ Coordinates&gt;</source>
        <translation></translation>
    </message>
    <message>
        <source>&lt;Patrol&gt;</source>
        <translation></translation>
    </message>
    <message>
        <source>&lt;Zoom&gt;</source>
        <translation></translation>
    </message>
    <message>
        <source>&lt;Preset&gt;</source>
        <translation></translation>
    </message>
    <message>
        <source>&lt;Alarm&gt;</source>
        <translation></translation>
    </message>
    <message>
        <source>&lt;Encode&gt;</source>
        <translation></translation>
    </message>
    <message>
        <source>&lt;Serial Port&gt;</source>
        <translation></translation>
    </message>
    <message>
        <source>&lt;Direction&gt;</source>
        <translation></translation>
    </message>
    <message>
        <source>&lt;Name&gt;</source>
        <translation></translation>
    </message>
    <message>
        <source>&lt;Debug&gt;</source>
        <translation></translation>
    </message>
    <message>
        <source>&lt;People Counting&gt;</source>
        <translation></translation>
    </message>
    <message>
        <source>&lt;Network Port&gt;</source>
        <translation></translation>
    </message>
    <message>
        <source>&lt;Time&gt;</source>
        <translation></translation>
    </message>
    <message>
        <source>&lt;Date&gt;</source>
        <translation></translation>
    </message>
    <message>
        <source>&lt;Smart Content&gt;</source>
        <translation></translation>
    </message>
    <message>
        <source>&lt;Battery&gt;</source>
        <translation></translation>
    </message>
    <message>
        <source>&lt;Scroll OSD&gt;</source>
        <translation></translation>
    </message>
    <message>
        <source>&lt;Picture Overlay&gt;</source>
        <translation></translation>
    </message>
    <message>
        <source>&lt;Vehicle Flow&gt;</source>
        <translation></translation>
    </message>
    <message>
        <source>&lt;Non-Vehicle Flow&gt;</source>
        <translation></translation>
    </message>
    <message>
        <source>&lt;Pedestrian Flow&gt;</source>
        <translation></translation>
    </message>
    <message>
        <source>Area%1</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>TaskWindow</name>
    <message>
        <source>Task Management</source>
        <translation></translation>
    </message>
    <message>
        <source>Recording Download</source>
        <translation></translation>
    </message>
    <message>
        <source>Batch Configuration</source>
        <translation></translation>
    </message>
    <message>
        <source>Stop Download</source>
        <translation></translation>
    </message>
    <message>
        <source>Clear Finished Tasks</source>
        <translation></translation>
    </message>
    <message>
        <source>File Name</source>
        <translation></translation>
    </message>
    <message>
        <source>Start and End Time</source>
        <translation></translation>
    </message>
    <message>
        <source>Download Progress</source>
        <translation></translation>
    </message>
    <message>
        <source>Operation</source>
        <translation></translation>
    </message>
    <message>
        <source>Close</source>
        <translation></translation>
    </message>
    <message>
        <source>Recording download(%1) stopped.</source>
        <translation></translation>
    </message>
    <message>
        <source>Recording download(%1) completed.</source>
        <translation></translation>
    </message>
    <message>
        <source>A recording download task is created(%1).</source>
        <translation></translation>
    </message>
    <message>
        <source>Started to configure recording schedules.</source>
        <translation></translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation></translation>
    </message>
    <message>
        <source>Succeeded.</source>
        <translation></translation>
    </message>
    <message>
        <source>Failed to open.</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select at least one record.</source>
        <translation></translation>
    </message>
    <message>
        <source>Recording download(%1) failed: %2</source>
        <translation></translation>
    </message>
    <message>
        <source>Recording download(%1) stopped: %2</source>
        <translation></translation>
    </message>
    <message>
        <source>, </source>
        <translation></translation>
    </message>
</context>
<context>
    <name>TemplateDlg</name>
    <message>
        <source>Template Info</source>
        <translation></translation>
    </message>
    <message>
        <source>Configuration succeeded</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>TxtErrCode</name>
    <message>
        <source>Unknown error(%1).</source>
        <translation></translation>
    </message>
    <message>
        <source>Result: %1 succeeded, %2 failed.</source>
        <translation></translation>
    </message>
    <message>
        <source>Failed.</source>
        <translation></translation>
    </message>
    <message>
        <source>Invalid parameter.</source>
        <translation></translation>
    </message>
    <message>
        <source>System failed.</source>
        <translation></translation>
    </message>
    <message>
        <source>Function not supported.</source>
        <translation></translation>
    </message>
    <message>
        <source>Insufficient memory.</source>
        <translation></translation>
    </message>
    <message>
        <source>I/O failed.</source>
        <translation></translation>
    </message>
    <message>
        <source>The name already exists.</source>
        <translation></translation>
    </message>
    <message>
        <source>Object not found.</source>
        <translation></translation>
    </message>
    <message>
        <source>Timeout.</source>
        <translation></translation>
    </message>
    <message>
        <source>Not match.</source>
        <translation></translation>
    </message>
    <message>
        <source>The task is being processed.</source>
        <translation></translation>
    </message>
    <message>
        <source>Each process allows only one user to log in.</source>
        <translation></translation>
    </message>
    <message>
        <source>Server busy.</source>
        <translation></translation>
    </message>
    <message>
        <source>Range exceeded.</source>
        <translation></translation>
    </message>
    <message>
        <source>Storage in MJPEG and JPEG format is not supported. Please check the video compression format.</source>
        <translation></translation>
    </message>
    <message>
        <source>No more channels are allowed.</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select one video channel.</source>
        <translation></translation>
    </message>
    <message>
        <source>No more decoding channels are allowed.</source>
        <translation></translation>
    </message>
    <message>
        <source>No more devices are allowed.</source>
        <translation></translation>
    </message>
    <message>
        <source>Failed to connect to database.</source>
        <translation></translation>
    </message>
    <message>
        <source>Failed to operate database.</source>
        <translation></translation>
    </message>
    <message>
        <source>Auto submitting mode.</source>
        <translation></translation>
    </message>
    <message>
        <source>Database operation exception.</source>
        <translation></translation>
    </message>
    <message>
        <source>SDK initialization failed.</source>
        <translation></translation>
    </message>
    <message>
        <source>Failed to call SOAP.</source>
        <translation></translation>
    </message>
    <message>
        <source>Invalid device capability format.</source>
        <translation></translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation></translation>
    </message>
    <message>
        <source>Disconnected.</source>
        <translation></translation>
    </message>
    <message>
        <source>Invalid device serial code.</source>
        <translation></translation>
    </message>
    <message>
        <source>Device serial code expired.</source>
        <translation></translation>
    </message>
    <message>
        <source>Incorrect device password.</source>
        <translation></translation>
    </message>
    <message>
        <source>Device IP conflict.</source>
        <translation></translation>
    </message>
    <message>
        <source>Configuration not modified.</source>
        <translation></translation>
    </message>
    <message>
        <source>Server mode.</source>
        <translation></translation>
    </message>
    <message>
        <source>The content of the protocol is invalid.</source>
        <translation></translation>
    </message>
    <message>
        <source>The preset does not exist.</source>
        <translation></translation>
    </message>
    <message>
        <source>The camera does not exist.</source>
        <translation></translation>
    </message>
    <message>
        <source>Camera offline.</source>
        <translation></translation>
    </message>
    <message>
        <source>The camera is not a PTZ camera and you cannot add a preset.</source>
        <translation></translation>
    </message>
    <message>
        <source>Bandwidth not enough.</source>
        <translation></translation>
    </message>
    <message>
        <source>The user is offline.</source>
        <translation></translation>
    </message>
    <message>
        <source>Encoding capability not supported.</source>
        <translation></translation>
    </message>
    <message>
        <source>You do not have device or operate permission.</source>
        <translation></translation>
    </message>
    <message>
        <source>The view name already exists.</source>
        <translation></translation>
    </message>
    <message>
        <source>The emap name already exists.</source>
        <translation></translation>
    </message>
    <message>
        <source>The hot spot name already exists.</source>
        <translation></translation>
    </message>
    <message>
        <source>The hot zone name already exists.</source>
        <translation></translation>
    </message>
    <message>
        <source>The device name already exists.</source>
        <translation></translation>
    </message>
    <message>
        <source>The IP address already exists.</source>
        <translation></translation>
    </message>
    <message>
        <source>The device has been deleted.</source>
        <translation></translation>
    </message>
    <message>
        <source>Failed to connect to server.</source>
        <translation></translation>
    </message>
    <message>
        <source>The device name has already been registered.</source>
        <translation></translation>
    </message>
    <message>
        <source>The register code does not exist.</source>
        <translation></translation>
    </message>
    <message>
        <source>The device has already been registered.</source>
        <translation></translation>
    </message>
    <message>
        <source>The device has not been registered.</source>
        <translation></translation>
    </message>
    <message>
        <source>Failed to connect to the SMTP server. Please check server settings.</source>
        <translation></translation>
    </message>
    <message>
        <source>Failed to authenticate on the SMTP server. Please check the username or password.</source>
        <translation></translation>
    </message>
    <message>
        <source>Failed to send the email. Please check the recipient&apos;s address.</source>
        <translation></translation>
    </message>
    <message>
        <source>The decoding channel is already in use.</source>
        <translation></translation>
    </message>
    <message>
        <source>Channel occupied.</source>
        <translation></translation>
    </message>
    <message>
        <source>Failed to set layout.</source>
        <translation></translation>
    </message>
    <message>
        <source>Channel is not bound.</source>
        <translation></translation>
    </message>
    <message>
        <source>Cascade splice not supported.</source>
        <translation></translation>
    </message>
    <message>
        <source>Failed to set splice.</source>
        <translation></translation>
    </message>
    <message>
        <source>Cannot share with yourself.</source>
        <translation></translation>
    </message>
    <message>
        <source>Invalid keyboard number for the camera.</source>
        <translation></translation>
    </message>
    <message>
        <source>Invalid keyboard number for the decoder.</source>
        <translation></translation>
    </message>
    <message>
        <source>Invalid keyboard number for the window.</source>
        <translation></translation>
    </message>
    <message>
        <source>Invalid window number. </source>
        <translation></translation>
    </message>
    <message>
        <source>No match found.</source>
        <translation></translation>
    </message>
    <message>
        <source>Decoding device offline.</source>
        <translation></translation>
    </message>
    <message>
        <source>Video lost.</source>
        <translation></translation>
    </message>
    <message>
        <source>User has been locked.</source>
        <translation></translation>
    </message>
    <message>
        <source>Not within valid period.</source>
        <translation></translation>
    </message>
    <message>
        <source>Login failed. Please change the password into a strong one locally and try again.</source>
        <translation></translation>
    </message>
    <message>
        <source>Login failed. Please contact admin to set a strong password and then try again.</source>
        <translation></translation>
    </message>
    <message>
        <source>Your IP address is on the blacklist. Please contact admin.</source>
        <translation></translation>
    </message>
    <message>
        <source>The number of images reached the upper limit.</source>
        <translation></translation>
    </message>
    <message>
        <source>The root map already exists.</source>
        <translation></translation>
    </message>
    <message>
        <source>Register code already exists.</source>
        <translation></translation>
    </message>
    <message>
        <source>The channel has already been bound.</source>
        <translation></translation>
    </message>
    <message>
        <source>Failed to export.</source>
        <translation></translation>
    </message>
    <message>
        <source>The cache queue is full.</source>
        <translation></translation>
    </message>
    <message>
        <source>Recording saved.</source>
        <translation></translation>
    </message>
    <message>
        <source>Recording already opened.</source>
        <translation></translation>
    </message>
    <message>
        <source>The snapshot format is not supported.</source>
        <translation></translation>
    </message>
    <message>
        <source>Not enough disk space.</source>
        <translation></translation>
    </message>
    <message>
        <source>Single snapshot failed.</source>
        <translation></translation>
    </message>
    <message>
        <source>Playback ended abnormally.</source>
        <translation></translation>
    </message>
    <message>
        <source>Playback ended.</source>
        <translation></translation>
    </message>
    <message>
        <source>No more playback/download allowed.</source>
        <translation></translation>
    </message>
    <message>
        <source>The device does not support smart playback.</source>
        <translation></translation>
    </message>
    <message>
        <source>The person does not exist.</source>
        <translation></translation>
    </message>
    <message>
        <source>The person already exists.</source>
        <translation></translation>
    </message>
    <message>
        <source>The card already exists.</source>
        <translation></translation>
    </message>
    <message>
        <source>The card does not exist.</source>
        <translation></translation>
    </message>
    <message>
        <source>The number of cards reached the upper limit.</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm-triggered video is playing on video wall.</source>
        <translation></translation>
    </message>
    <message>
        <source>Switching video wall scene.</source>
        <translation></translation>
    </message>
    <message>
        <source>No more scenes allowed.</source>
        <translation></translation>
    </message>
    <message>
        <source>Sequence resource is playing on video wall.</source>
        <translation></translation>
    </message>
    <message>
        <source>Please open window(s) first.</source>
        <translation></translation>
    </message>
    <message>
        <source>Failure. Too may windows overlap.</source>
        <translation></translation>
    </message>
    <message>
        <source>You are using a temporary password. Please change it on the Web client first.</source>
        <translation></translation>
    </message>
    <message>
        <source>Temporary password is usable on LAN only.</source>
        <translation></translation>
    </message>
    <message>
        <source>The image size exceeded the upper limit.</source>
        <translation></translation>
    </message>
    <message>
        <source>No member in this face library.</source>
        <translation></translation>
    </message>
    <message>
        <source>No more face libraries allowed.</source>
        <translation></translation>
    </message>
    <message>
        <source>No more monitoring tasks allowed.</source>
        <translation></translation>
    </message>
    <message>
        <source>No more members allowed in this face library.</source>
        <translation></translation>
    </message>
    <message>
        <source>Empty ID number.</source>
        <translation></translation>
    </message>
    <message>
        <source>The ID number already exists.</source>
        <translation></translation>
    </message>
    <message>
        <source>The versions of face recognition algorithm do not match.</source>
        <translation></translation>
    </message>
    <message>
        <source>The face library is in use by a monitoring task.</source>
        <translation></translation>
    </message>
    <message>
        <source>The camera is in use by a monitoring task.</source>
        <translation></translation>
    </message>
    <message>
        <source>Operation failed.</source>
        <translation></translation>
    </message>
    <message>
        <source>Device stream full.</source>
        <translation></translation>
    </message>
    <message>
        <source>No more stream is allowed or the stream type is not enabled in the device.</source>
        <translation></translation>
    </message>
    <message>
        <source>Device stream terminated.</source>
        <translation></translation>
    </message>
    <message>
        <source>The device stream does not exist.</source>
        <translation></translation>
    </message>
    <message>
        <source>User password has been modified.</source>
        <translation></translation>
    </message>
    <message>
        <source>User has been deleted.</source>
        <translation></translation>
    </message>
    <message>
        <source>User mode changed.</source>
        <translation></translation>
    </message>
    <message>
        <source>Failed to obtain file/folder status.</source>
        <translation></translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation></translation>
    </message>
    <message>
        <source>User has not been authorized.</source>
        <translation></translation>
    </message>
    <message>
        <source>The number of users reached the upper limit.</source>
        <translation></translation>
    </message>
    <message>
        <source>The user does not exist.</source>
        <translation></translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation></translation>
    </message>
    <message>
        <source>User failed to keep alive.</source>
        <translation></translation>
    </message>
    <message>
        <source>SDK not initialized.</source>
        <translation></translation>
    </message>
    <message>
        <source>SDK has been initialized.</source>
        <translation></translation>
    </message>
    <message>
        <source>Failed to create thread.</source>
        <translation></translation>
    </message>
    <message>
        <source>Buffer for receiving data is too small.</source>
        <translation></translation>
    </message>
    <message>
        <source>Failed to create listening socket.</source>
        <translation></translation>
    </message>
    <message>
        <source>Cannot subscribe more.</source>
        <translation></translation>
    </message>
    <message>
        <source>Failed to send request.</source>
        <translation></translation>
    </message>
    <message>
        <source>Request timed out.</source>
        <translation></translation>
    </message>
    <message>
        <source>Only admin can upgrade.</source>
        <translation></translation>
    </message>
    <message>
        <source>Upgrade has not been started yet.</source>
        <translation></translation>
    </message>
    <message>
        <source>Upgrade in process.</source>
        <translation></translation>
    </message>
    <message>
        <source>Insufficient memory for upgrade.</source>
        <translation></translation>
    </message>
    <message>
        <source>Error occurred when opening image file.</source>
        <translation></translation>
    </message>
    <message>
        <source>FLASH upgrade error.</source>
        <translation></translation>
    </message>
    <message>
        <source>Cannot load multiple upgrade processes simultaneously.</source>
        <translation></translation>
    </message>
    <message>
        <source>Upgrade timed out.</source>
        <translation></translation>
    </message>
    <message>
        <source>IP address conflict.</source>
        <translation></translation>
    </message>
    <message>
        <source>Invalid configuration file.</source>
        <translation></translation>
    </message>
    <message>
        <source>No more audio service allowed.</source>
        <translation></translation>
    </message>
    <message>
        <source>The route is in use and cannot be deleted.</source>
        <translation></translation>
    </message>
    <message>
        <source>The serial port mode does not match.</source>
        <translation></translation>
    </message>
    <message>
        <source>The route does not exist.</source>
        <translation></translation>
    </message>
    <message>
        <source>The number of actions in mode route reached the upper limit.</source>
        <translation></translation>
    </message>
    <message>
        <source>Network error.</source>
        <translation></translation>
    </message>
    <message>
        <source>User already logged in.</source>
        <translation></translation>
    </message>
    <message>
        <source>Authorization failed.</source>
        <translation></translation>
    </message>
    <message>
        <source>Invalid IP.</source>
        <translation></translation>
    </message>
    <message>
        <source>Task full.</source>
        <translation></translation>
    </message>
    <message>
        <source>Stop when storage is full.</source>
        <translation></translation>
    </message>
    <message>
        <source>Read/write failed.</source>
        <translation></translation>
    </message>
    <message>
        <source>Service unavailable.</source>
        <translation></translation>
    </message>
    <message>
        <source>Service stopped.</source>
        <translation></translation>
    </message>
    <message>
        <source>Service running.</source>
        <translation></translation>
    </message>
    <message>
        <source>Port conflict.</source>
        <translation></translation>
    </message>
    <message>
        <source>The code already exists.</source>
        <translation></translation>
    </message>
    <message>
        <source>Device upgrade failed because the version number does not match.</source>
        <translation></translation>
    </message>
    <message>
        <source>Device upgrade failed because device type does not match.</source>
        <translation></translation>
    </message>
    <message>
        <source>Device upgrade failed possibly because memory application failed.</source>
        <translation></translation>
    </message>
    <message>
        <source>Live video established.</source>
        <translation></translation>
    </message>
    <message>
        <source>Media stream not ready.</source>
        <translation></translation>
    </message>
    <message>
        <source>Resource required by live video has been occupied.</source>
        <translation></translation>
    </message>
    <message>
        <source>Failed to set the preset.</source>
        <translation></translation>
    </message>
    <message>
        <source>Failed to query presets.</source>
        <translation></translation>
    </message>
    <message>
        <source>Invalid preset.</source>
        <translation></translation>
    </message>
    <message>
        <source>Failed to operate the PTZ.</source>
        <translation></translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation></translation>
    </message>
    <message>
        <source>Username already exists.</source>
        <translation></translation>
    </message>
    <message>
        <source>No write permission for the network disk.</source>
        <translation></translation>
    </message>
    <message>
        <source>Incorrect Username or Password.</source>
        <translation></translation>
    </message>
    <message>
        <source>Network Disconnected.</source>
        <translation></translation>
    </message>
    <message>
        <source>No more broadcast service allowed.</source>
        <translation></translation>
    </message>
    <message>
        <source>Audio channel occupied.</source>
        <translation></translation>
    </message>
    <message>
        <source>The preset is in use by auto guard. Please disable auto guard first.</source>
        <translation></translation>
    </message>
    <message>
        <source>The patrol route is in use by auto guard. Please disable auto guard first.</source>
        <translation></translation>
    </message>
    <message>
        <source>Failed to start recording route.</source>
        <translation></translation>
    </message>
    <message>
        <source>Failed to end recording route.</source>
        <translation></translation>
    </message>
    <message>
        <source>Failed to search the patrol route.</source>
        <translation></translation>
    </message>
    <message>
        <source>Failed to set the patrol route.</source>
        <translation></translation>
    </message>
    <message>
        <source>The set presets are not continuous.</source>
        <translation></translation>
    </message>
    <message>
        <source>The preset is in use by a route and cannot be deleted.</source>
        <translation></translation>
    </message>
    <message>
        <source>The PTZ is in use.</source>
        <translation></translation>
    </message>
    <message>
        <source>The system administrator cannot be deleted.</source>
        <translation></translation>
    </message>
    <message>
        <source>The function is not supported.</source>
        <translation></translation>
    </message>
    <message>
        <source>Insufficient bandwidth to receive streams.</source>
        <translation></translation>
    </message>
    <message>
        <source>Insufficient bandwidth to send streams.</source>
        <translation></translation>
    </message>
    <message>
        <source>Login timed out.</source>
        <translation></translation>
    </message>
    <message>
        <source>P2P access failed. Please contact technical support.</source>
        <translation></translation>
    </message>
    <message>
        <source>Failed to initialize player.</source>
        <translation></translation>
    </message>
    <message>
        <source>Failed to allocate player channel.</source>
        <translation></translation>
    </message>
    <message>
        <source>The player channel does not exist.</source>
        <translation></translation>
    </message>
    <message>
        <source>Player start stream failed.</source>
        <translation></translation>
    </message>
    <message>
        <source>Failed to start playing.</source>
        <translation></translation>
    </message>
    <message>
        <source>Remaining disk space lower than the threshold.</source>
        <translation></translation>
    </message>
    <message>
        <source>Insufficient free disk space.</source>
        <translation></translation>
    </message>
    <message>
        <source>No decoded images can be captured.</source>
        <translation></translation>
    </message>
    <message>
        <source>Snapshot failed in a continuous snapshot process.</source>
        <translation></translation>
    </message>
    <message>
        <source>Failed to write file.</source>
        <translation></translation>
    </message>
    <message>
        <source>File corrupted.</source>
        <translation></translation>
    </message>
    <message>
        <source>Media encoding format does not support recording.</source>
        <translation></translation>
    </message>
    <message>
        <source>Media data processing failed.</source>
        <translation></translation>
    </message>
    <message>
        <source>Stream resolution changed.</source>
        <translation></translation>
    </message>
    <message>
        <source>An error occurred during two-way audio or broadcast.</source>
        <translation></translation>
    </message>
    <message>
        <source>Audio device not ready.</source>
        <translation></translation>
    </message>
    <message>
        <source>Stop manually.</source>
        <translation></translation>
    </message>
    <message>
        <source>Slip by rule.</source>
        <translation></translation>
    </message>
    <message>
        <source>Capacity is full.</source>
        <translation></translation>
    </message>
    <message>
        <source>The storage stopped abnormally.</source>
        <translation></translation>
    </message>
    <message>
        <source>The array already exists.</source>
        <translation></translation>
    </message>
    <message>
        <source>Non-array mode.</source>
        <translation></translation>
    </message>
    <message>
        <source>No recording schedule for the channel.</source>
        <translation></translation>
    </message>
    <message>
        <source>No disk or disk abnormal.</source>
        <translation></translation>
    </message>
    <message>
        <source>Slot 1 disk is abnormal.</source>
        <translation></translation>
    </message>
    <message>
        <source>The system detected that slot 1 disk has been removed. Please insert the disk first.</source>
        <translation></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>TxtLogStr</name>
    <message>
        <source>User %1 login, result: succeeded</source>
        <translation></translation>
    </message>
    <message>
        <source>User %1 login, result: failed, cause: incorrect password (%2)</source>
        <translation></translation>
    </message>
    <message>
        <source>User %1 logout, result: succeeded</source>
        <translation></translation>
    </message>
    <message>
        <source>add device(%1)(%2)</source>
        <translation></translation>
    </message>
    <message>
        <source>edit device(%1)(%2)</source>
        <translation></translation>
    </message>
    <message>
        <source>delete device(%1)(%2)</source>
        <translation></translation>
    </message>
    <message>
        <source>add group(%1)</source>
        <translation></translation>
    </message>
    <message>
        <source>modify group(%1)</source>
        <translation></translation>
    </message>
    <message>
        <source>delete group(%1)</source>
        <translation></translation>
    </message>
    <message>
        <source>add user(%1)(%2)</source>
        <translation></translation>
    </message>
    <message>
        <source>delete user(%1)(%2)</source>
        <translation></translation>
    </message>
    <message>
        <source>edit user(%1)(%2)</source>
        <translation></translation>
    </message>
    <message>
        <source>alarm-triggered storage(%1)</source>
        <translation></translation>
    </message>
    <message>
        <source>alarm-triggered live view</source>
        <translation></translation>
    </message>
    <message>
        <source>alarm-triggered preset(%1)</source>
        <translation></translation>
    </message>
    <message>
        <source>alarm-triggered alarm output(%1)</source>
        <translation></translation>
    </message>
    <message>
        <source>alarm-triggered sending email(%1)</source>
        <translation></translation>
    </message>
    <message>
        <source>add alarm-triggered recording</source>
        <translation></translation>
    </message>
    <message>
        <source>delete alarm-triggered recording</source>
        <translation></translation>
    </message>
    <message>
        <source>add alarm record</source>
        <translation></translation>
    </message>
    <message>
        <source>acknowledge alarm</source>
        <translation></translation>
    </message>
    <message>
        <source>add %1 alarm-triggered %2 live view configuration</source>
        <translation></translation>
    </message>
    <message>
        <source>delete %1 alarm-triggered %2 live view configuration</source>
        <translation></translation>
    </message>
    <message>
        <source>modify %1 alarm-triggered %2 live view configuration</source>
        <translation></translation>
    </message>
    <message>
        <source>add %1 alarm-triggered %2 preset configuration</source>
        <translation></translation>
    </message>
    <message>
        <source>delete %1 alarm-triggered %2 preset configuration</source>
        <translation></translation>
    </message>
    <message>
        <source>modify %1 alarm-triggered %2 preset configuration</source>
        <translation></translation>
    </message>
    <message>
        <source>add %1 alarm-triggered %2 record configuration</source>
        <translation></translation>
    </message>
    <message>
        <source>delete %1 alarm-triggered %2 record configuration</source>
        <translation></translation>
    </message>
    <message>
        <source>modify %1 alarm-triggered %2 record configuration</source>
        <translation></translation>
    </message>
    <message>
        <source>add %1 alarm-triggered %2 alarm output configuration</source>
        <translation></translation>
    </message>
    <message>
        <source>delete %1 alarm-triggered %2 alarm output configuration</source>
        <translation></translation>
    </message>
    <message>
        <source>modify %1 alarm-triggered %2 alarm output configuration</source>
        <translation></translation>
    </message>
    <message>
        <source>add %1 alarm-triggered sending email configuration</source>
        <translation></translation>
    </message>
    <message>
        <source>delete %1 alarm-triggered sending email configuration</source>
        <translation></translation>
    </message>
    <message>
        <source>modify %1 alarm-triggered sending email configuration</source>
        <translation></translation>
    </message>
    <message>
        <source>add Storage Device(%1)</source>
        <translation></translation>
    </message>
    <message>
        <source>delete Storage Device(%1)</source>
        <translation></translation>
    </message>
    <message>
        <source>modify Storage Device(%1)</source>
        <translation></translation>
    </message>
    <message>
        <source>modify the system configuration items(%1)(%2)</source>
        <translation></translation>
    </message>
    <message>
        <source>save system configuration</source>
        <translation></translation>
    </message>
    <message>
        <source>add video records(%1)</source>
        <translation></translation>
    </message>
    <message>
        <source>start live view(%1)</source>
        <translation></translation>
    </message>
    <message>
        <source>start reqMode(%1)</source>
        <translation></translation>
    </message>
    <message>
        <source>play file(%1)</source>
        <translation></translation>
    </message>
    <message>
        <source>stop playing file</source>
        <translation></translation>
    </message>
    <message>
        <source>pause play</source>
        <translation></translation>
    </message>
    <message>
        <source>start downloading recording(%1)</source>
        <translation></translation>
    </message>
    <message>
        <source>stop downloading recording</source>
        <translation></translation>
    </message>
    <message>
        <source>snapshot(%1)</source>
        <translation></translation>
    </message>
    <message>
        <source>start local recording(%1)</source>
        <translation></translation>
    </message>
    <message>
        <source>start remote recording(%1)</source>
        <translation></translation>
    </message>
    <message>
        <source>start voice broadcast(%1)</source>
        <translation></translation>
    </message>
    <message>
        <source>stop voice broadcast(%1)</source>
        <translation></translation>
    </message>
    <message>
        <source>start two-way audio(%1)</source>
        <translation></translation>
    </message>
    <message>
        <source>stop two-way audio(%1)</source>
        <translation></translation>
    </message>
    <message>
        <source>set preset(%2) for device[%1]</source>
        <translation></translation>
    </message>
    <message>
        <source>delete preset(%2) for device[%1]</source>
        <translation></translation>
    </message>
    <message>
        <source>activate preset (%2) for device [%1]</source>
        <translation></translation>
    </message>
    <message>
        <source>set home position(%2) for device[%1] </source>
        <translation></translation>
    </message>
    <message>
        <source>cancel home position</source>
        <translation></translation>
    </message>
    <message>
        <source>set patrol route(%2) for device[%1]</source>
        <translation></translation>
    </message>
    <message>
        <source>delete patrol route(%2) for device[%1]</source>
        <translation></translation>
    </message>
    <message>
        <source>start recording patrol route(%2) for device[%1] </source>
        <translation></translation>
    </message>
    <message>
        <source>stop recording patrol route(%2) for device[%1] </source>
        <translation></translation>
    </message>
    <message>
        <source>start patrol route(%2) for device[%1] </source>
        <translation></translation>
    </message>
    <message>
        <source>stop patrol route(%2) for device[%1] </source>
        <translation></translation>
    </message>
    <message>
        <source>set patrol plan of device[%1]</source>
        <translation></translation>
    </message>
    <message>
        <source>start patrol plan of device[%1]</source>
        <translation></translation>
    </message>
    <message>
        <source>stop patrol plan of device[%1]</source>
        <translation></translation>
    </message>
    <message>
        <source>set System Time(%2) for device[%1]</source>
        <translation></translation>
    </message>
    <message>
        <source>set NTP Server(%2) for device[%1] </source>
        <translation></translation>
    </message>
    <message>
        <source>configure storage resource(%1) for camera(%2)</source>
        <translation></translation>
    </message>
    <message>
        <source>delete storage resource(%1) of camera(%2)</source>
        <translation></translation>
    </message>
    <message>
        <source>configure recording plan(%1) of camera(%2)</source>
        <translation></translation>
    </message>
    <message>
        <source>delete recording schedule(%1) of camera(%2)</source>
        <translation></translation>
    </message>
    <message>
        <source>add schedule template(%1)</source>
        <translation></translation>
    </message>
    <message>
        <source>modify schedule template(%1)</source>
        <translation></translation>
    </message>
    <message>
        <source>delete schedule template(%1)</source>
        <translation></translation>
    </message>
    <message>
        <source>add video wall(%1)</source>
        <translation></translation>
    </message>
    <message>
        <source>delete video wall(%1)</source>
        <translation></translation>
    </message>
    <message>
        <source>modify video wall(%1)</source>
        <translation></translation>
    </message>
    <message>
        <source>bind video wall(%1) channel</source>
        <translation></translation>
    </message>
    <message>
        <source>unbind video wall(%1) channel</source>
        <translation></translation>
    </message>
    <message>
        <source>set layout of video wall(%1)</source>
        <translation></translation>
    </message>
    <message>
        <source>stop live view(%1)</source>
        <translation></translation>
    </message>
    <message>
        <source>add e-map(%1)</source>
        <translation></translation>
    </message>
    <message>
        <source>delete e-map(%1)</source>
        <translation></translation>
    </message>
    <message>
        <source>modify e-map(%1)</source>
        <translation></translation>
    </message>
    <message>
        <source>add hot spot (%1)</source>
        <translation></translation>
    </message>
    <message>
        <source>delete hot spot(%1)</source>
        <translation></translation>
    </message>
    <message>
        <source>modify hot spot(%1)</source>
        <translation></translation>
    </message>
    <message>
        <source>clear hot spot(%1) alarm</source>
        <translation></translation>
    </message>
    <message>
        <source>add hot zone(%1)</source>
        <translation></translation>
    </message>
    <message>
        <source>delete hot zone(%1)</source>
        <translation></translation>
    </message>
    <message>
        <source>modify hot zone(%1)</source>
        <translation></translation>
    </message>
    <message>
        <source>modify the system configuration (Video)</source>
        <translation></translation>
    </message>
    <message>
        <source>modify the system configuration (Audio)</source>
        <translation></translation>
    </message>
    <message>
        <source>modify the system configuration (Picture)</source>
        <translation></translation>
    </message>
    <message>
        <source>modify the system configuration (Recording)</source>
        <translation></translation>
    </message>
    <message>
        <source>modify the system configuration (Startup)</source>
        <translation></translation>
    </message>
    <message>
        <source>modify the system configuration (Serial Port)</source>
        <translation></translation>
    </message>
    <message>
        <source>modify the system configuration (Log)</source>
        <translation></translation>
    </message>
    <message>
        <source>modify the system configuration (Alarm)</source>
        <translation></translation>
    </message>
    <message>
        <source>modify the system configuration (Service)</source>
        <translation></translation>
    </message>
    <message>
        <source>modify the system configuration (Email)</source>
        <translation></translation>
    </message>
    <message>
        <source>modify the system configuration (File Management)</source>
        <translation></translation>
    </message>
    <message>
        <source>modify the system configuration (Language)</source>
        <translation></translation>
    </message>
    <message>
        <source>add %1 alarm-triggered %2 playing on video wall configuration</source>
        <translation></translation>
    </message>
    <message>
        <source>delete %1 alarm-triggered %2 playing on video wall configuration</source>
        <translation></translation>
    </message>
    <message>
        <source>modify %1 alarm-triggered %2 playing on video wall configuration</source>
        <translation></translation>
    </message>
    <message>
        <source>alarm triggered playing on video wall(%1)</source>
        <translation></translation>
    </message>
    <message>
        <source>start playback(%1)(start time: %2 %3, end time: %4 %5)</source>
        <translation></translation>
    </message>
    <message>
        <source>stop playback(%1)</source>
        <translation></translation>
    </message>
    <message>
        <source>stop local recording(%1)</source>
        <translation></translation>
    </message>
    <message>
        <source>stop remote recording(%1)</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>TxtRc</name>
    <message>
        <source>Normal</source>
        <translation></translation>
    </message>
    <message>
        <source>Event</source>
        <translation></translation>
    </message>
    <message>
        <source>VCA</source>
        <translation></translation>
    </message>
    <message>
        <source>All</source>
        <translation></translation>
    </message>
    <message>
        <source>No Rights</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>UpgradeDelegate</name>
    <message>
        <source>Current Version</source>
        <translation></translation>
    </message>
    <message>
        <source>New Version</source>
        <translation></translation>
    </message>
    <message>
        <source>Recording Schedule Configuration(</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Configuration(</source>
        <translation></translation>
    </message>
    <message>
        <source> Items)</source>
        <translation></translation>
    </message>
    <message>
        <source> succeeded, </source>
        <translation></translation>
    </message>
    <message>
        <source> failed.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>UserForm</name>
    <message>
        <source>User Management</source>
        <translation></translation>
    </message>
    <message>
        <source>Add</source>
        <translation></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select one user.</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select one or more users.</source>
        <translation></translation>
    </message>
    <message>
        <source>Do you want to delete it?</source>
        <translation></translation>
    </message>
    <message>
        <source>Skip deleting user(%1), cause: users cannot delete themselves.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>UserInfo</name>
    <message>
        <source>User Info</source>
        <translation></translation>
    </message>
    <message>
        <source>User Level</source>
        <translation></translation>
    </message>
    <message>
        <source>Username</source>
        <translation></translation>
    </message>
    <message>
        <source>Password</source>
        <translation></translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation></translation>
    </message>
    <message>
        <source>OK</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
    <message>
        <source>Add</source>
        <translation></translation>
    </message>
    <message>
        <source>Super Administrator</source>
        <translation></translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation></translation>
    </message>
    <message>
        <source>Operator</source>
        <translation></translation>
    </message>
    <message>
        <source>Live View</source>
        <translation></translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation></translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation></translation>
    </message>
    <message>
        <source>Local Recording</source>
        <translation></translation>
    </message>
    <message>
        <source>Play Local Recordings &amp; Snapshots</source>
        <translation></translation>
    </message>
    <message>
        <source>Play Remote Recording</source>
        <translation></translation>
    </message>
    <message>
        <source>Download Remote Recording</source>
        <translation></translation>
    </message>
    <message>
        <source>Edit E-map</source>
        <translation></translation>
    </message>
    <message>
        <source>PZ Video Wall</source>
        <translation></translation>
    </message>
    <message>
        <source>Two-way Audio</source>
        <translation></translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation></translation>
    </message>
    <message>
        <source>Group Management</source>
        <translation></translation>
    </message>
    <message>
        <source>Encoding Device Management</source>
        <translation></translation>
    </message>
    <message>
        <source>Decoding Device Management</source>
        <translation></translation>
    </message>
    <message>
        <source>Storage Device Management</source>
        <translation></translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation></translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation></translation>
    </message>
    <message>
        <source>Device Configuration</source>
        <translation></translation>
    </message>
    <message>
        <source>Device Time Synchronization</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Configuration</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Acknowledgement</source>
        <translation></translation>
    </message>
    <message>
        <source>Recording Schedule</source>
        <translation></translation>
    </message>
    <message>
        <source>User Management</source>
        <translation></translation>
    </message>
    <message>
        <source>Client Configuration</source>
        <translation></translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation></translation>
    </message>
    <message>
        <source>People Counting</source>
        <translation></translation>
    </message>
    <message>
        <source>Please enter a username.</source>
        <translation></translation>
    </message>
    <message>
        <source>The passwords entered are not the same. Please try again.</source>
        <translation></translation>
    </message>
    <message>
        <source>The admin password must be set.</source>
        <translation></translation>
    </message>
    <message>
        <source>Camera</source>
        <translation></translation>
    </message>
    <message>
        <source>Device</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>UserModel</name>
    <message>
        <source>Username</source>
        <translation></translation>
    </message>
    <message>
        <source>User Level</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>UserRights</name>
    <message>
        <source>You do not have permission for this operation.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>VehicleAlarmRecordModel</name>
    <message>
        <source>Plate Image</source>
        <translation></translation>
    </message>
    <message>
        <source>Plate No.</source>
        <translation></translation>
    </message>
    <message>
        <source>Plate Color</source>
        <translation></translation>
    </message>
    <message>
        <source>Plate Type</source>
        <translation></translation>
    </message>
    <message>
        <source>Vehicle Type</source>
        <translation></translation>
    </message>
    <message>
        <source>Vehicle Color</source>
        <translation></translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation></translation>
    </message>
    <message>
        <source>Snapshot Time</source>
        <translation></translation>
    </message>
    <message>
        <source>Cause</source>
        <translation></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>VehicleConfigDlg</name>
    <message>
        <source>Task Name</source>
        <translation></translation>
    </message>
    <message>
        <source>Plate No.</source>
        <translation></translation>
    </message>
    <message>
        <source>Start and End Time</source>
        <translation></translation>
    </message>
    <message>
        <source>Cause</source>
        <translation></translation>
    </message>
    <message>
        <source>Vehicle Photo</source>
        <translation></translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation></translation>
    </message>
    <message>
        <source>OK</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
    <message>
        <source>Robbed Vehicle</source>
        <translation></translation>
    </message>
    <message>
        <source>Stolen Vehicle</source>
        <translation></translation>
    </message>
    <message>
        <source>Suspect Vehicle</source>
        <translation></translation>
    </message>
    <message>
        <source>Traffic Violation</source>
        <translation></translation>
    </message>
    <message>
        <source>Emergency Control</source>
        <translation></translation>
    </message>
    <message>
        <source>Image size up to 2M.</source>
        <translation></translation>
    </message>
    <message>
        <source>Add Monitoring Task</source>
        <translation></translation>
    </message>
    <message>
        <source>Edit Monitoring Task</source>
        <translation></translation>
    </message>
    <message>
        <source>Choose Vehicle Photo</source>
        <translation></translation>
    </message>
    <message>
        <source>Oversize file. Please use image under 2 M.</source>
        <translation></translation>
    </message>
    <message>
        <source>Please enter the task name.</source>
        <translation></translation>
    </message>
    <message>
        <source>Please enter the plate number.</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select a cause.</source>
        <translation></translation>
    </message>
    <message>
        <source>The start time should be earlier than the end time.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>VehicleConfigForm</name>
    <message>
        <source>Add</source>
        <translation></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation></translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation></translation>
    </message>
    <message>
        <source>Plate No.</source>
        <translation></translation>
    </message>
    <message>
        <source>Monitoring Start Time</source>
        <translation></translation>
    </message>
    <message>
        <source>Monitoring End Time</source>
        <translation></translation>
    </message>
    <message>
        <source>Cause</source>
        <translation></translation>
    </message>
    <message>
        <source>Description</source>
        <translation></translation>
    </message>
    <message>
        <source>Status</source>
        <translation></translation>
    </message>
    <message>
        <source>Operation</source>
        <translation></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select at least one monitoring task.</source>
        <translation></translation>
    </message>
    <message>
        <source>Do you want to delete it?</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>VehicleForm</name>
    <message>
        <source>Black</source>
        <translation></translation>
    </message>
    <message>
        <source>White</source>
        <translation></translation>
    </message>
    <message>
        <source>Gray</source>
        <translation></translation>
    </message>
    <message>
        <source>Red</source>
        <translation></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation></translation>
    </message>
    <message>
        <source>Orange</source>
        <translation></translation>
    </message>
    <message>
        <source>Brown</source>
        <translation></translation>
    </message>
    <message>
        <source>Green</source>
        <translation></translation>
    </message>
    <message>
        <source>Purple</source>
        <translation></translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation></translation>
    </message>
    <message>
        <source>Pink</source>
        <translation></translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation></translation>
    </message>
    <message>
        <source>Other</source>
        <translation></translation>
    </message>
    <message>
        <source>Large Vehicle</source>
        <translation></translation>
    </message>
    <message>
        <source>Small Vehicle</source>
        <translation></translation>
    </message>
    <message>
        <source>Embassy Vehicle</source>
        <translation></translation>
    </message>
    <message>
        <source>Consulate Vehicle</source>
        <translation></translation>
    </message>
    <message>
        <source>Common Motorcycle</source>
        <translation></translation>
    </message>
    <message>
        <source>Light Motorcycle</source>
        <translation></translation>
    </message>
    <message>
        <source>Embassy Motorcycle</source>
        <translation></translation>
    </message>
    <message>
        <source>Consulate Motorcycle</source>
        <translation></translation>
    </message>
    <message>
        <source>Low Speed Vehicle</source>
        <translation></translation>
    </message>
    <message>
        <source>Tractor</source>
        <translation></translation>
    </message>
    <message>
        <source>Trailer</source>
        <translation></translation>
    </message>
    <message>
        <source>Coach Vehicle</source>
        <translation></translation>
    </message>
    <message>
        <source>Coach Motorcycle</source>
        <translation></translation>
    </message>
    <message>
        <source>Temporary Entry Vehicle</source>
        <translation></translation>
    </message>
    <message>
        <source>Temporary Entry Motorcycle</source>
        <translation></translation>
    </message>
    <message>
        <source>Temporary Vehicle</source>
        <translation></translation>
    </message>
    <message>
        <source>Police Vehicle</source>
        <translation></translation>
    </message>
    <message>
        <source>Police Motorcycle</source>
        <translation></translation>
    </message>
    <message>
        <source>Border Crossing Vehicle (Hong Kong)</source>
        <translation></translation>
    </message>
    <message>
        <source>Border Crossing Vehicle (Macau)</source>
        <translation></translation>
    </message>
    <message>
        <source>Armed Police</source>
        <translation></translation>
    </message>
    <message>
        <source>Military</source>
        <translation></translation>
    </message>
    <message>
        <source>Tricycle</source>
        <translation></translation>
    </message>
    <message>
        <source>Bus</source>
        <translation></translation>
    </message>
    <message>
        <source>Robbed Vehicle</source>
        <translation></translation>
    </message>
    <message>
        <source>Stolen Vehicle</source>
        <translation></translation>
    </message>
    <message>
        <source>Suspect Vehicle</source>
        <translation></translation>
    </message>
    <message>
        <source>Traffic Violation</source>
        <translation></translation>
    </message>
    <message>
        <source>Emergency Control</source>
        <translation></translation>
    </message>
    <message>
        <source>ALL</source>
        <translation></translation>
    </message>
    <message>
        <source>km/h</source>
        <translation></translation>
    </message>
    <message>
        <source>mph</source>
        <translation></translation>
    </message>
    <message>
        <source>Realtime Monitoring</source>
        <translation></translation>
    </message>
    <message>
        <source>Pass-Thru Records</source>
        <translation></translation>
    </message>
    <message>
        <source>Vehicle Monitoring</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Records</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>VehicleLiveAlarmDetail</name>
    <message>
        <source>Details</source>
        <translation></translation>
    </message>
    <message>
        <source>Original Snapshot</source>
        <translation></translation>
    </message>
    <message>
        <source>Plate Image</source>
        <translation></translation>
    </message>
    <message>
        <source>Vehicle Photo</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Info</source>
        <translation></translation>
    </message>
    <message>
        <source>Snapshot Time</source>
        <translation></translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation></translation>
    </message>
    <message>
        <source>Plate No.</source>
        <translation></translation>
    </message>
    <message>
        <source>Plate Color</source>
        <translation></translation>
    </message>
    <message>
        <source>Plate Type</source>
        <translation></translation>
    </message>
    <message>
        <source>Vehicle Type</source>
        <translation></translation>
    </message>
    <message>
        <source>Vehicle Color</source>
        <translation></translation>
    </message>
    <message>
        <source>Cause</source>
        <translation></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation></translation>
    </message>
    <message>
        <source>Next</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>VehicleLiveForm</name>
    <message>
        <source>Video Channel</source>
        <translation></translation>
    </message>
    <message>
        <source>Snapshots</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Details</source>
        <translation></translation>
    </message>
    <message>
        <source>View Details</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Records</source>
        <translation></translation>
    </message>
    <message>
        <source>Select Camera</source>
        <translation></translation>
    </message>
    <message>
        <source>All</source>
        <translation></translation>
    </message>
    <message>
        <source>Current</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>VehicleLiveSnapDetail</name>
    <message>
        <source>Details</source>
        <translation></translation>
    </message>
    <message>
        <source>Original Snapshot</source>
        <translation></translation>
    </message>
    <message>
        <source>Plate Image</source>
        <translation></translation>
    </message>
    <message>
        <source>Snapshot Info</source>
        <translation></translation>
    </message>
    <message>
        <source>Snapshot Time</source>
        <translation></translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation></translation>
    </message>
    <message>
        <source>Plate No.</source>
        <translation></translation>
    </message>
    <message>
        <source>Plate Color</source>
        <translation></translation>
    </message>
    <message>
        <source>Plate Type</source>
        <translation></translation>
    </message>
    <message>
        <source>Vehicle Type</source>
        <translation></translation>
    </message>
    <message>
        <source>Vehicle Color</source>
        <translation></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation></translation>
    </message>
    <message>
        <source>Next</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>VehicleRecordAlarm</name>
    <message>
        <source>Start Time</source>
        <translation></translation>
    </message>
    <message>
        <source>End Time</source>
        <translation></translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation></translation>
    </message>
    <message>
        <source>Plate No.</source>
        <translation></translation>
    </message>
    <message>
        <source>Vehicle Type</source>
        <translation></translation>
    </message>
    <message>
        <source>Plate Color</source>
        <translation></translation>
    </message>
    <message>
        <source>Vehicle Color</source>
        <translation></translation>
    </message>
    <message>
        <source>Cause</source>
        <translation></translation>
    </message>
    <message>
        <source>Search</source>
        <translation></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation></translation>
    </message>
    <message>
        <source>Today</source>
        <translation></translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation></translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation></translation>
    </message>
    <message>
        <source>Export</source>
        <translation></translation>
    </message>
    <message>
        <source>Plate Image</source>
        <translation></translation>
    </message>
    <message>
        <source>Plate Type</source>
        <translation></translation>
    </message>
    <message>
        <source>Snapshot Time</source>
        <translation></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation></translation>
    </message>
    <message>
        <source>Total 0</source>
        <translation></translation>
    </message>
    <message>
        <source>Per Page</source>
        <translation></translation>
    </message>
    <message>
        <source>All</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 - %2 Total %3</source>
        <translation></translation>
    </message>
    <message>
        <source>The start time should be earlier than the end time.</source>
        <translation></translation>
    </message>
    <message>
        <source>Export Alarm Records</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Records</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Records(*.csv)</source>
        <translation></translation>
    </message>
    <message>
        <source>Export finished.</source>
        <translation></translation>
    </message>
    <message>
        <source>Failed to open file.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>VehicleRecordAlarmDetail</name>
    <message>
        <source>Details</source>
        <translation></translation>
    </message>
    <message>
        <source>Show Original Snapshot</source>
        <translation></translation>
    </message>
    <message>
        <source>Vehicle Photo</source>
        <translation></translation>
    </message>
    <message>
        <source>Show Vehicle Photo</source>
        <translation></translation>
    </message>
    <message>
        <source>Snapshot Time</source>
        <translation></translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation></translation>
    </message>
    <message>
        <source>Cause</source>
        <translation></translation>
    </message>
    <message>
        <source>Plate No.</source>
        <translation></translation>
    </message>
    <message>
        <source>Plate Color</source>
        <translation></translation>
    </message>
    <message>
        <source>Plate Type</source>
        <translation></translation>
    </message>
    <message>
        <source>Vehicle Type</source>
        <translation></translation>
    </message>
    <message>
        <source>Vehicle Color</source>
        <translation></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>VehicleRecordPassing</name>
    <message>
        <source>Start Time</source>
        <translation></translation>
    </message>
    <message>
        <source>End Time</source>
        <translation></translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation></translation>
    </message>
    <message>
        <source>Plate No.</source>
        <translation></translation>
    </message>
    <message>
        <source>Vehicle Type</source>
        <translation></translation>
    </message>
    <message>
        <source>Plate Color</source>
        <translation></translation>
    </message>
    <message>
        <source>Vehicle Color</source>
        <translation></translation>
    </message>
    <message>
        <source>Search</source>
        <translation></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation></translation>
    </message>
    <message>
        <source>Today</source>
        <translation></translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation></translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation></translation>
    </message>
    <message>
        <source>Export</source>
        <translation></translation>
    </message>
    <message>
        <source>Plate Image</source>
        <translation></translation>
    </message>
    <message>
        <source>Plate Type</source>
        <translation></translation>
    </message>
    <message>
        <source>Snapshot Time</source>
        <translation></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation></translation>
    </message>
    <message>
        <source>Total 0</source>
        <translation></translation>
    </message>
    <message>
        <source>Per Page</source>
        <translation></translation>
    </message>
    <message>
        <source>All</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 - %2 Total %3</source>
        <translation></translation>
    </message>
    <message>
        <source>The start time should be earlier than the end time.</source>
        <translation></translation>
    </message>
    <message>
        <source>Export Passing Records</source>
        <translation></translation>
    </message>
    <message>
        <source>Passing Records</source>
        <translation></translation>
    </message>
    <message>
        <source>Passing Records(*.csv)</source>
        <translation></translation>
    </message>
    <message>
        <source>Export finished.</source>
        <translation></translation>
    </message>
    <message>
        <source>Failed to open file.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>VehicleRecordPassingDetail</name>
    <message>
        <source>Details</source>
        <translation></translation>
    </message>
    <message>
        <source>Show Original Snapshot</source>
        <translation></translation>
    </message>
    <message>
        <source>Snapshot Time</source>
        <translation></translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation></translation>
    </message>
    <message>
        <source>Plate No.</source>
        <translation></translation>
    </message>
    <message>
        <source>Plate Color</source>
        <translation></translation>
    </message>
    <message>
        <source>Plate Type</source>
        <translation></translation>
    </message>
    <message>
        <source>Vehicle Type</source>
        <translation></translation>
    </message>
    <message>
        <source>Vehicle Color</source>
        <translation></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>VexAlarmConfigForm</name>
    <message>
        <source>Camera Alarm</source>
        <translation></translation>
    </message>
    <message>
        <source>Device Alarm</source>
        <translation></translation>
    </message>
    <message>
        <source>Device</source>
        <translation></translation>
    </message>
    <message>
        <source>Camera</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>VideoCameraInfo</name>
    <message>
        <source>Frame Rate</source>
        <translation></translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation></translation>
    </message>
    <message>
        <source>Bit Rate</source>
        <translation></translation>
    </message>
    <message>
        <source>Video Compression</source>
        <translation></translation>
    </message>
    <message>
        <source>Packet Loss Rate</source>
        <translation></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation></translation>
    </message>
    <message>
        <source>Close</source>
        <translation></translation>
    </message>
    <message>
        <source>Window %1</source>
        <translation></translation>
    </message>
    <message>
        <source>%1fps</source>
        <translation></translation>
    </message>
    <message>
        <source>Mbps</source>
        <translation></translation>
    </message>
    <message>
        <source>%1kbps</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>VideoManager</name>
    <message>
        <source>Window%1</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>VideoPlay</name>
    <message>
        <source>Window%1</source>
        <translation></translation>
    </message>
    <message>
        <source>No Video</source>
        <translation></translation>
    </message>
    <message>
        <source>No recording for the specified time.</source>
        <translation></translation>
    </message>
    <message>
        <source>Snapshot succeeded (%1).</source>
        <translation></translation>
    </message>
    <message>
        <source>Failed to start local recording due to insufficient CPU resources.</source>
        <translation></translation>
    </message>
    <message>
        <source>Central recording stopped.</source>
        <translation></translation>
    </message>
    <message>
        <source>Central recording started.</source>
        <translation></translation>
    </message>
    <message>
        <source>Still processing the request to start audio from %1. Please wait.</source>
        <translation></translation>
    </message>
    <message>
        <source>Still processing the request to close audio from %1. Please wait.</source>
        <translation></translation>
    </message>
    <message>
        <source>Two-way audio is in use with channel %1. Please stop it first.</source>
        <translation></translation>
    </message>
    <message>
        <source>Two-way audio is in use with channel %1. Stop now?</source>
        <translation></translation>
    </message>
    <message>
        <source>Broadcast is in use. Stop now?</source>
        <translation></translation>
    </message>
    <message>
        <source>Instant playback failed.</source>
        <translation></translation>
    </message>
    <message>
        <source>Select Recording</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>VideoPlayCtrl</name>
    <message>
        <source>Play</source>
        <translation></translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation></translation>
    </message>
    <message>
        <source>Start Local Recording</source>
        <translation></translation>
    </message>
    <message>
        <source>Fisheye Control</source>
        <translation></translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation></translation>
    </message>
    <message>
        <source>Enable Digital Zoom</source>
        <translation></translation>
    </message>
    <message>
        <source>Start Clipping</source>
        <translation></translation>
    </message>
    <message>
        <source>Instant Playback</source>
        <translation></translation>
    </message>
    <message>
        <source>Stop Instant Playback</source>
        <translation></translation>
    </message>
    <message>
        <source>Alarm Output Control</source>
        <translation></translation>
    </message>
    <message>
        <source>Video Setting</source>
        <translation></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>VideoPlayStatus</name>
    <message>
        <source>Instant Playback</source>
        <translation></translation>
    </message>
    <message>
        <source>Close</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>VideoPlayStatusBean</name>
    <message>
        <source>Stop Local Recording</source>
        <translation></translation>
    </message>
    <message>
        <source>Start Local Recording</source>
        <translation></translation>
    </message>
    <message>
        <source>Stop Clipping</source>
        <translation></translation>
    </message>
    <message>
        <source>Start Clipping</source>
        <translation></translation>
    </message>
    <message>
        <source>Turn Audio Off</source>
        <translation></translation>
    </message>
    <message>
        <source>Turn Audio On</source>
        <translation></translation>
    </message>
    <message>
        <source>Stop Two-way Audio</source>
        <translation></translation>
    </message>
    <message>
        <source>Start Two-way Audio</source>
        <translation></translation>
    </message>
    <message>
        <source>Disable Digital Zoom</source>
        <translation></translation>
    </message>
    <message>
        <source>Enable Digital Zoom</source>
        <translation></translation>
    </message>
    <message>
        <source>Play</source>
        <translation></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>VideoPlaybackMgr</name>
    <message>
        <source>Failed to get playing time.</source>
        <translation></translation>
    </message>
    <message>
        <source>Invalid parameters.</source>
        <translation></translation>
    </message>
    <message>
        <source>Nothing has been recorded since %1.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>VideoPtz</name>
    <message>
        <source>3D Positioning</source>
        <translation></translation>
    </message>
    <message>
        <source>Focus +</source>
        <translation></translation>
    </message>
    <message>
        <source>Focus -</source>
        <translation></translation>
    </message>
    <message>
        <source>Zoom +</source>
        <translation></translation>
    </message>
    <message>
        <source>Zoom -</source>
        <translation></translation>
    </message>
    <message>
        <source>Start Patrol</source>
        <translation></translation>
    </message>
    <message>
        <source>Record Patrol</source>
        <translation></translation>
    </message>
    <message>
        <source>Go to Preset</source>
        <translation></translation>
    </message>
    <message>
        <source>Delete Preset</source>
        <translation></translation>
    </message>
    <message>
        <source>Delete Patrol Route</source>
        <translation></translation>
    </message>
    <message>
        <source>Add Preset</source>
        <translation></translation>
    </message>
    <message>
        <source>Set Patrol</source>
        <translation></translation>
    </message>
    <message>
        <source>Stop Patrol</source>
        <translation></translation>
    </message>
    <message>
        <source>Finish Recording</source>
        <translation></translation>
    </message>
    <message>
        <source>Preset</source>
        <translation></translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation></translation>
    </message>
    <message>
        <source>Auto Guard</source>
        <translation></translation>
    </message>
    <message>
        <source>Add Patrol</source>
        <translation></translation>
    </message>
    <message>
        <source>Edit Preset Patrol</source>
        <translation></translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation></translation>
    </message>
    <message>
        <source>Light Off</source>
        <translation></translation>
    </message>
    <message>
        <source>Light On</source>
        <translation></translation>
    </message>
    <message>
        <source>Wiper Off</source>
        <translation></translation>
    </message>
    <message>
        <source>Wiper On</source>
        <translation></translation>
    </message>
    <message>
        <source>IR Off</source>
        <translation></translation>
    </message>
    <message>
        <source>IR On</source>
        <translation></translation>
    </message>
    <message>
        <source>Heater Off</source>
        <translation></translation>
    </message>
    <message>
        <source>Heater On</source>
        <translation></translation>
    </message>
    <message>
        <source>Snow Removal Off</source>
        <translation></translation>
    </message>
    <message>
        <source>Snow Removal On</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select a preset.</source>
        <translation></translation>
    </message>
    <message>
        <source>Recorded Patrol</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select a valid patrol route.</source>
        <translation></translation>
    </message>
    <message>
        <source>Do you want to delete it?</source>
        <translation></translation>
    </message>
    <message>
        <source>Patrol route recorded successfully.</source>
        <translation></translation>
    </message>
    <message>
        <source>The patrol route number should not be greater than %1.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>VideoVolume</name>
    <message>
        <source>Volume</source>
        <translation></translation>
    </message>
    <message>
        <source>Turn MIC Off</source>
        <translation></translation>
    </message>
    <message>
        <source>Turn MIC On</source>
        <translation></translation>
    </message>
    <message>
        <source>Turn Audio Off</source>
        <translation></translation>
    </message>
    <message>
        <source>Turn Audio On</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>ViewConfigDlg</name>
    <message>
        <source>View Info</source>
        <translation></translation>
    </message>
    <message>
        <source>Name</source>
        <translation></translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation></translation>
    </message>
    <message>
        <source>Batch Add</source>
        <translation></translation>
    </message>
    <message>
        <source>Sequence Resource</source>
        <translation></translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation></translation>
    </message>
    <message>
        <source>OK</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select a window.</source>
        <translation></translation>
    </message>
    <message>
        <source>Please enter the view name.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>ViewConfigForm</name>
    <message>
        <source>Add</source>
        <translation></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select one item.</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation></translation>
    </message>
    <message>
        <source>Deleting the item(s) may affect existing services. Continue?</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>ViewConfigModel</name>
    <message>
        <source>Name</source>
        <translation></translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>ViewConfigPane</name>
    <message>
        <source>Sequence: %1</source>
        <translation></translation>
    </message>
    <message>
        <source>Live: %1</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>ViewLayout</name>
    <message>
        <source>Layout</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>ViewPanel</name>
    <message>
        <source>Add</source>
        <translation></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation></translation>
    </message>
    <message>
        <source>1-Split</source>
        <translation></translation>
    </message>
    <message>
        <source>4-Split</source>
        <translation></translation>
    </message>
    <message>
        <source>9-Split</source>
        <translation></translation>
    </message>
    <message>
        <source>16-Split</source>
        <translation></translation>
    </message>
    <message>
        <source>25-Split</source>
        <translation></translation>
    </message>
    <message>
        <source>Default View</source>
        <translation></translation>
    </message>
    <message>
        <source>Custom View</source>
        <translation></translation>
    </message>
    <message>
        <source>Menu</source>
        <translation></translation>
    </message>
    <message>
        <source>Play</source>
        <translation></translation>
    </message>
    <message>
        <source>Add View</source>
        <translation></translation>
    </message>
    <message>
        <source>Sequence Display</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select one item.</source>
        <translation></translation>
    </message>
    <message>
        <source>Cannot edit or delete a default view.</source>
        <translation></translation>
    </message>
    <message>
        <source>Edit View Name</source>
        <translation></translation>
    </message>
    <message>
        <source>View modified successfully.</source>
        <translation></translation>
    </message>
    <message>
        <source>Do you want to delete it?</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>ViewSaveDlg</name>
    <message>
        <source>Save View</source>
        <translation></translation>
    </message>
    <message>
        <source>Save</source>
        <translation></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation></translation>
    </message>
    <message>
        <source>Name</source>
        <translation></translation>
    </message>
    <message>
        <source>OK</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
    <message>
        <source>Save (%1)</source>
        <translation></translation>
    </message>
    <message>
        <source>The name cannot be empty.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>WallAddWallBtn</name>
    <message>
        <source>Edit</source>
        <translation></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation></translation>
    </message>
    <message>
        <source>Deleting the video wall may affect existing services. Continue?</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>WallArea</name>
    <message>
        <source>Please select a window.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>WallCfgPane</name>
    <message>
        <source>Please select resolution.</source>
        <translation></translation>
    </message>
    <message>
        <source>This channel has been bound to a screen.</source>
        <translation></translation>
    </message>
    <message>
        <source>Not Bound</source>
        <translation></translation>
    </message>
    <message>
        <source>Channel Offline</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>WallChnPanel</name>
    <message>
        <source>Play on Screen</source>
        <translation></translation>
    </message>
    <message>
        <source>Play on Wall</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>WallConfigDlg</name>
    <message>
        <source>Video Wall  Info</source>
        <translation></translation>
    </message>
    <message>
        <source>Name</source>
        <translation></translation>
    </message>
    <message>
        <source>Size</source>
        <translation></translation>
    </message>
    <message>
        <source>Resolution </source>
        <translation></translation>
    </message>
    <message>
        <source>Auto-Bind Channel</source>
        <translation></translation>
    </message>
    <message>
        <source>Decoding Channel</source>
        <translation></translation>
    </message>
    <message>
        <source>OK</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
    <message>
        <source>Video Wall %1</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select resolution.</source>
        <translation></translation>
    </message>
    <message>
        <source>Please enter the video wall name.</source>
        <translation></translation>
    </message>
    <message>
        <source>Please bind decoding channel(s).</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>WallContral</name>
    <message>
        <source>Serial Port</source>
        <translation></translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation></translation>
    </message>
    <message>
        <source>Turn On/Off Screen Automatically</source>
        <translation></translation>
    </message>
    <message>
        <source>Turn On At</source>
        <translation></translation>
    </message>
    <message>
        <source>Turn Off At</source>
        <translation></translation>
    </message>
    <message>
        <source>Save</source>
        <translation></translation>
    </message>
    <message>
        <source>Turn On Screen</source>
        <translation></translation>
    </message>
    <message>
        <source>Turn Off Screen</source>
        <translation></translation>
    </message>
    <message>
        <source>min(s)</source>
        <translation></translation>
    </message>
    <message>
        <source>A timer has been set.</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
    <message>
        <source>Operation succeeded.</source>
        <translation></translation>
    </message>
    <message>
        <source>Turn Off In</source>
        <translation></translation>
    </message>
    <message>
        <source>The turn on/off times must be different.</source>
        <translation></translation>
    </message>
    <message>
        <source>Please set a timer to turn off the screen.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>WallCtrlLed</name>
    <message>
        <source>Virtual LED</source>
        <translation></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>WallCtrlPanel</name>
    <message>
        <source>Save Scene</source>
        <translation></translation>
    </message>
    <message>
        <source>Open Window</source>
        <translation></translation>
    </message>
    <message>
        <source>Open Window by Coordinates</source>
        <translation></translation>
    </message>
    <message>
        <source>Close All Windows</source>
        <translation></translation>
    </message>
    <message>
        <source>Splice Screens</source>
        <translation></translation>
    </message>
    <message>
        <source>Enable All LEDs</source>
        <translation></translation>
    </message>
    <message>
        <source>Disable All LEDs</source>
        <translation></translation>
    </message>
    <message>
        <source>Lock All Windows</source>
        <translation></translation>
    </message>
    <message>
        <source>Unlock All Windows</source>
        <translation></translation>
    </message>
    <message>
        <source>Start All Decoding</source>
        <translation></translation>
    </message>
    <message>
        <source>Stop All Decoding</source>
        <translation></translation>
    </message>
    <message>
        <source>Renumber Windows</source>
        <translation></translation>
    </message>
    <message>
        <source>Window</source>
        <translation></translation>
    </message>
    <message>
        <source>Virtual LED</source>
        <translation></translation>
    </message>
    <message>
        <source>Base Map</source>
        <translation></translation>
    </message>
    <message>
        <source>Window opening is not allowed on areas that are not bound to any decoding channel.</source>
        <translation></translation>
    </message>
    <message>
        <source>Delete All LEDs</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>WallCtrlWindow</name>
    <message>
        <source>More Layout</source>
        <translation></translation>
    </message>
    <message>
        <source>Start Decoding</source>
        <translation></translation>
    </message>
    <message>
        <source>Stop Decoding</source>
        <translation></translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation></translation>
    </message>
    <message>
        <source>Lock</source>
        <translation></translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation></translation>
    </message>
    <message>
        <source>Live View</source>
        <translation></translation>
    </message>
    <message>
        <source>Playback</source>
        <translation></translation>
    </message>
    <message>
        <source>Status</source>
        <translation></translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation></translation>
    </message>
    <message>
        <source>Play</source>
        <translation></translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation></translation>
    </message>
    <message>
        <source>Select a window on the wall first.</source>
        <translation></translation>
    </message>
    <message>
        <source>The window&apos;s decoder does not offer this split.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>WallCustomMenu</name>
    <message>
        <source>Add DC Video Wall</source>
        <translation></translation>
    </message>
    <message>
        <source>Add PZ Video Wall</source>
        <translation></translation>
    </message>
    <message>
        <source>Add Decoding Card Video Wall</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>WallForm</name>
    <message>
        <source>Operation</source>
        <translation></translation>
    </message>
    <message>
        <source>Screen Control</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>WallInfo</name>
    <message>
        <source>Video Wall Info</source>
        <translation></translation>
    </message>
    <message>
        <source>Row</source>
        <translation></translation>
    </message>
    <message>
        <source>Column</source>
        <translation></translation>
    </message>
    <message>
        <source>Small Pixel Pitch LED</source>
        <translation></translation>
    </message>
    <message>
        <source>LED Width</source>
        <translation></translation>
    </message>
    <message>
        <source>LED Height</source>
        <translation></translation>
    </message>
    <message>
        <source>Special LED Width</source>
        <translation></translation>
    </message>
    <message>
        <source>Special LED Height</source>
        <translation></translation>
    </message>
    <message>
        <source>OK</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
    <message>
        <source>The row or column cannot be empty.</source>
        <translation></translation>
    </message>
    <message>
        <source>Special LED width and height cannot be empty.</source>
        <translation></translation>
    </message>
    <message>
        <source>Please enter an even number.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>WallLayout</name>
    <message>
        <source>Unbind All</source>
        <translation></translation>
    </message>
    <message>
        <source>Bind All</source>
        <translation></translation>
    </message>
    <message>
        <source>Splice</source>
        <translation></translation>
    </message>
    <message>
        <source>Unsplice</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>WallLedInfo</name>
    <message>
        <source>LED Configuration</source>
        <translation></translation>
    </message>
    <message>
        <source>X Coordinate</source>
        <translation></translation>
    </message>
    <message>
        <source>Width</source>
        <translation></translation>
    </message>
    <message>
        <source>Y Coordinate</source>
        <translation></translation>
    </message>
    <message>
        <source>Height</source>
        <translation></translation>
    </message>
    <message>
        <source>Content</source>
        <translation></translation>
    </message>
    <message>
        <source>Font</source>
        <translation></translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation></translation>
    </message>
    <message>
        <source>Font Spacing</source>
        <translation></translation>
    </message>
    <message>
        <source>Font Alignment</source>
        <translation></translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation></translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation></translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation></translation>
    </message>
    <message>
        <source>Moving Speed</source>
        <translation></translation>
    </message>
    <message>
        <source>Moving Mode</source>
        <translation></translation>
    </message>
    <message>
        <source>OK</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation></translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation></translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation></translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation></translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation></translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation></translation>
    </message>
    <message>
        <source>Static</source>
        <translation></translation>
    </message>
    <message>
        <source>From Left to Right</source>
        <translation></translation>
    </message>
    <message>
        <source>From Right to Left</source>
        <translation></translation>
    </message>
    <message>
        <source>From Top to Bottom</source>
        <translation></translation>
    </message>
    <message>
        <source>From Bottom to Top</source>
        <translation></translation>
    </message>
    <message>
        <source>%1x</source>
        <translation></translation>
    </message>
    <message>
        <source>Please complete the settings.</source>
        <translation></translation>
    </message>
    <message>
        <source>The content cannot be empty.</source>
        <translation></translation>
    </message>
    <message>
        <source>Width/height exceeds the range.</source>
        <translation></translation>
    </message>
    <message>
        <source>SimSun</source>
        <translation></translation>
    </message>
    <message>
        <source>SimHei</source>
        <translation></translation>
    </message>
    <message>
        <source>KaiTi</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>WallOperateForm</name>
    <message>
        <source>Video Wall</source>
        <translation></translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation></translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation></translation>
    </message>
    <message>
        <source>Signal Source</source>
        <translation></translation>
    </message>
    <message>
        <source>Sequence Resource</source>
        <translation></translation>
    </message>
    <message>
        <source>Scene</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select a window.</source>
        <translation></translation>
    </message>
    <message>
        <source>Please open window(s) first.</source>
        <translation></translation>
    </message>
    <message>
        <source>No more video walls allowed.</source>
        <translation></translation>
    </message>
    <message>
        <source>No more decoding card video walls allowed.</source>
        <translation></translation>
    </message>
    <message>
        <source>When the video wall is modified, all current settings of the video wall will be lost. Click OK to continue, or click Cancel to return.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>WallPane</name>
    <message>
        <source>Preview</source>
        <translation></translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation></translation>
    </message>
    <message>
        <source>Set Alarming Window</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel Alarming Window</source>
        <translation></translation>
    </message>
    <message>
        <source>Resume Previous Video</source>
        <translation></translation>
    </message>
    <message>
        <source>Window Info</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>WallPatrolProgress</name>
    <message>
        <source>Stop</source>
        <translation></translation>
    </message>
    <message>
        <source>Resume</source>
        <translation></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>WallQueryRecord</name>
    <message>
        <source>Search Recording</source>
        <translation></translation>
    </message>
    <message>
        <source>Play</source>
        <translation></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation></translation>
    </message>
    <message>
        <source>Playback Start Time</source>
        <translation></translation>
    </message>
    <message>
        <source>OK</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
    <message>
        <source>No recording for the specified time.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>WallScene</name>
    <message>
        <source>Not Bound</source>
        <translation></translation>
    </message>
    <message>
        <source>Channel Offline</source>
        <translation></translation>
    </message>
    <message>
        <source>Right-click and drag to open a window.</source>
        <translation></translation>
    </message>
    <message>
        <source>No more LEDs allowed.</source>
        <translation></translation>
    </message>
    <message>
        <source>Cannot create LED on areas not bound to a decoding channel.</source>
        <translation></translation>
    </message>
    <message>
        <source>Cannot overlap LEDs.</source>
        <translation></translation>
    </message>
    <message>
        <source>Window opening is not supported.</source>
        <translation></translation>
    </message>
    <message>
        <source>Overlapping windows is not supported.</source>
        <translation></translation>
    </message>
    <message>
        <source>Window opening is not allowed on areas that are not bound to any decoding channel.</source>
        <translation></translation>
    </message>
    <message>
        <source>No more windows allowed.</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select a window.</source>
        <translation></translation>
    </message>
    <message>
        <source>The number of windows exceeds the upper limit.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>WallSceneEdit</name>
    <message>
        <source>Scene Info</source>
        <translation></translation>
    </message>
    <message>
        <source>Name</source>
        <translation></translation>
    </message>
    <message>
        <source>OK</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
    <message>
        <source>The scene name cannot be empty.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>WallScenePanel</name>
    <message>
        <source>Add</source>
        <translation></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select a scene.</source>
        <translation></translation>
    </message>
    <message>
        <source>Start</source>
        <translation></translation>
    </message>
    <message>
        <source>Do you want to delete it?</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>WallScreen</name>
    <message>
        <source>Bottom</source>
        <translation></translation>
    </message>
    <message>
        <source>Lock</source>
        <translation></translation>
    </message>
    <message>
        <source>Full</source>
        <translation></translation>
    </message>
    <message>
        <source>The wall&apos;s decoder offers no split layouts.</source>
        <translation></translation>
    </message>
    <message>
        <source>A window larger than one screen cannot be split on this wall.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>WallScreenInfo</name>
    <message>
        <source>Window Info</source>
        <translation></translation>
    </message>
    <message>
        <source>X Coordinate</source>
        <translation></translation>
    </message>
    <message>
        <source>Y Coordinate</source>
        <translation></translation>
    </message>
    <message>
        <source>Width</source>
        <translation></translation>
    </message>
    <message>
        <source>Height</source>
        <translation></translation>
    </message>
    <message>
        <source>OK</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
    <message>
        <source>Please complete the settings.</source>
        <translation></translation>
    </message>
    <message>
        <source>Width/height exceeds the range.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>WallSelectDlg</name>
    <message>
        <source>Select Video Wall</source>
        <translation></translation>
    </message>
    <message>
        <source>Video Wall</source>
        <translation></translation>
    </message>
    <message>
        <source>OK</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select a window that is bound to a decoding channel.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>WallSplitDlg</name>
    <message>
        <source>Splice Screens</source>
        <translation></translation>
    </message>
    <message>
        <source>Note: Press Ctrl or drag your mouse to select.</source>
        <translation></translation>
    </message>
    <message>
        <source>OK</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>WallVideoWall</name>
    <message>
        <source>Save Scene</source>
        <translation></translation>
    </message>
    <message>
        <source>This scene name is already in use. Overwrite the scene?</source>
        <translation></translation>
    </message>
    <message>
        <source>No more scenes allowed.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>WallWnd</name>
    <message>
        <source>Please select one screen.</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select more than one screen to splice.</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select screen which is not spliced.</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select screens bound to channels of same DC.</source>
        <translation></translation>
    </message>
    <message>
        <source>Please select matrix of screen to splice.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>WallWndInfo</name>
    <message>
        <source>Window Info</source>
        <translation></translation>
    </message>
    <message>
        <source>Window ID</source>
        <translation></translation>
    </message>
    <message>
        <source>Split ID</source>
        <translation></translation>
    </message>
    <message>
        <source>Task ID</source>
        <translation></translation>
    </message>
    <message>
        <source>Stream Status</source>
        <translation></translation>
    </message>
    <message>
        <source>Stream Source</source>
        <translation></translation>
    </message>
    <message>
        <source>Source Port</source>
        <translation></translation>
    </message>
    <message>
        <source>Encoding Device</source>
        <translation></translation>
    </message>
    <message>
        <source>Encoding Channel</source>
        <translation></translation>
    </message>
    <message>
        <source>Decoding Device</source>
        <translation></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation></translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation></translation>
    </message>
    <message>
        <source>Video</source>
        <translation></translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation></translation>
    </message>
    <message>
        <source>Stream</source>
        <translation></translation>
    </message>
    <message>
        <source>Camera Packet Loss Rate</source>
        <translation></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation></translation>
    </message>
    <message>
        <source>No Stream</source>
        <translation></translation>
    </message>
    <message>
        <source>Established</source>
        <translation></translation>
    </message>
    <message>
        <source>Establishing</source>
        <translation></translation>
    </message>
    <message>
        <source>ReEstablishing</source>
        <translation></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation></translation>
    </message>
    <message>
        <source>Insufficient decoding capacity</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>sysConfig_Maintenance</name>
    <message>
        <source>Import Configuration</source>
        <translation></translation>
    </message>
    <message>
        <source>Export Configuration</source>
        <translation></translation>
    </message>
    <message>
        <source>Select File</source>
        <translation></translation>
    </message>
    <message>
        <source>Configuration files imported successfully. The new configuration will take effect after your next login.</source>
        <translation></translation>
    </message>
    <message>
        <source>Failed to import configuration files.</source>
        <translation></translation>
    </message>
    <message>
        <source>Save File</source>
        <translation></translation>
    </message>
    <message>
        <source>Configuration files exported successfully.</source>
        <translation></translation>
    </message>
    <message>
        <source>Failed to export configuration files.</source>
        <translation></translation>
    </message>
</context>
</TS>
