#pragma once
// One copy of the program per Windows session: a second start shows the
// running copy and ends without a window of its own or touching a file.

// True when this copy may run: no other copy runs in this session, or the
// one that ran ended while this one waited. This copy then holds the
// session's mutex until it ends. Otherwise the running copy's window (waited
// for while that copy starts) is brought to the front and false is returned.
bool ClaimRunningCopy();
