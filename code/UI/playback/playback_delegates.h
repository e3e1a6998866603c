#pragma once
// Installs the painters of the playback trees into TreeModel: kind 1 recording files,
// kind 2 recording tags. Safe to call more than once.

void InstallPlaybackDelegates();
