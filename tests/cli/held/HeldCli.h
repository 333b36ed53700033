#pragma once

#include <string>
#include <string_view>
#include <vector>

// held-cli: redazo-cli that stops inside its work until the test that started it lets it
// go on, for tests of what another switch does meanwhile.
//
//   held-cli <redazo-cli's arguments>
//
// It writes a line on standard output at each stop and goes on when a byte comes on
// standard input (or the input ends): "paused" before its first file is renamed into
// place, "started" once it has started the simulator. When the command has ended it
// writes "done <exit status>", waits for its input to end (a simulator it started on
// Windows lives as long as it does), then exits with that status. The command's own
// output goes to standard error.

// Runs the command with those stops; its exit status.
int RunHeld(const std::vector<std::string>& arguments, const std::string& argv0);

// What each system does: a line to the test, and waiting for its byte (false when the
// input has ended).
void TellTest(std::string_view line);
bool AwaitTest();
