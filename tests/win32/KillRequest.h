#pragma once

#include <windows.h>

#include <string>

// A child that is to die at a chosen point asks its parent to kill it, and the parent
// ends it from outside with TerminateProcess, as a crash comes. A process that ends
// itself under Wine has once reached its parent with another exit status than the one
// it gave; a process ended by another reaches it with the status given.

// The environment variable that names the parent's event to the child.
inline constexpr const char* kKillRequestVariable = "REDAZO_KILL_EVENT";

// The parent's side: an event of its own, named for the child's environment.
class KillRequest {
  public:
    KillRequest();
    ~KillRequest();
    KillRequest(const KillRequest&) = delete;
    KillRequest& operator=(const KillRequest&) = delete;

    // False when the event could not be made.
    explicit operator bool() const { return event_ != nullptr; }
    const std::string& Name() const { return name_; }

    // Waits up to `milliseconds` for the end of `process`, or for its request, on which
    // it ends the process with `status`. Returns once the process has ended, or false
    // after the time without either (the process then still runs).
    bool WaitForEnd(HANDLE process, DWORD milliseconds, UINT status) const;

  private:
    std::string name_;
    HANDLE event_ = nullptr;
};

// The child's side: asks the parent named in kKillRequestVariable to end this process and
// waits for it; with no parent to ask, ends this process itself with `status`.
[[noreturn]] void AskToBeKilled(UINT status);
