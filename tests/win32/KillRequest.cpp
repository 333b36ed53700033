/*
 * The parent makes a manual-reset event whose name the child finds in its environment. The child
 * sets it and sleeps, and the parent, which waits on the child and the event together, then
 * terminates the child with the given status.
 */
#include "win32/KillRequest.h"

#include <cstdlib>

#include "platform/win32/Utf16.h"

KillRequest::KillRequest() {
    // The counter keeps the names of objects in the same process apart.
    static unsigned long made = 0;
    name_ = "Local\\redazo-kill-" + std::to_string(GetCurrentProcessId()) + "-" +
            std::to_string(++made);
    event_ = CreateEventW(nullptr, TRUE, FALSE, platform::Utf8ToWide(name_).c_str());
}

KillRequest::~KillRequest() {
    if (event_) {
        CloseHandle(event_);
    }
}

bool KillRequest::WaitForEnd(HANDLE process, DWORD milliseconds, UINT status) const {
    const HANDLE ends[] = {process, event_};
    const DWORD first = WaitForMultipleObjects(2, ends, FALSE, milliseconds);
    // Index 1 is the event: the child asked.
    if (first == WAIT_OBJECT_0 + 1) {
        TerminateProcess(process, status);
        WaitForSingleObject(process, INFINITE);
        return true;
    }
    return first == WAIT_OBJECT_0;
}

void AskToBeKilled(UINT status) {
    wchar_t name[256];
    const DWORD length =
        GetEnvironmentVariableW(platform::Utf8ToWide(kKillRequestVariable).c_str(), name, 256);
    // A length of 256 or more is the size the name would need, so no request is made.
    if (length > 0 && length < 256) {
        if (const HANDLE asked = OpenEventW(EVENT_MODIFY_STATE, FALSE, name)) {
            if (SetEvent(asked)) {
                for (;;) {
                    Sleep(INFINITE);
                }
            }
        }
    }
    // Reached when there is no event to set, so the process ends itself.
    TerminateProcess(GetCurrentProcess(), status);
    std::abort();  // not reached
}
