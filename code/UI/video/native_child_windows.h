#pragma once
// The X windows of native child widgets (a pane's video area and the controls over it).
//
// Qt 5 moves the window of a native widget along with its parent only when that parent is
// native too: when an alien ancestor moves without a resize, the window stays where it was,
// and when it goes under another window, the window stays under the old one. The follower
// installed here puts such windows where their widgets are after each move of an alien
// ancestor, and hands them to the window they belong in.
//
// Qt 5's X11 plugin also treats a child window as if others could move it: after each
// geometry change it waits for the X server, and the configure event that echoes the change
// costs four to six more round trips (it walks up the window tree for a frame a child never
// has). Only Qt moves a child widget's window, and the widget's geometry is already set when
// the echo arrives (an older echo would even move it back), so the echoes of child widgets'
// windows are dropped and the wait is skipped. Sixty-four panes changing layout cost some
// three hundred round trips less, each a wait for an X server that shares the cores with the
// players. GUI thread only.

namespace NativeChildWindows {

// Installs the follower and the echo filter once for the application.
void Install();

} // namespace NativeChildWindows
