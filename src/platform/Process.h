#pragma once
// Which program wrote a file that other programs of the same user read: its machine, the machine's boot,
// its process number and the moment it started, so that a number reused by a later process, or after a
// restart, never counts as the same program.

#include "platform/Object.h"

namespace Process {
// This program's identity as one line of text without "/" in its parts: host/boot/number/start.
String identity();
// A short text of the identity that can go into a file name (letters, digits, "-" and ".").
String identityForName();
// Whether the program of that identity still runs. A program of another machine cannot be seen from here:
// it counts as running.
bool isRunning(const String& identity);
// Whether the program whose identityForName() that is still runs. A name of this machine since its last
// start gives the identity back; one of this machine before that start is gone. Another machine's name
// cannot be cut into its parts: it counts as running. A name of another form names no program.
bool isRunningNamed(const String& name);
}  // namespace Process
