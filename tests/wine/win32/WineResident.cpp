// A Windows program that only stays: while it runs in the test prefix, Wine's server and
// background services stay up, so each test program starts in a fraction of a second
// instead of starting them again, and none of them is left holding ctest's output.
// It waits in the message loop of a message-only window (it needs no display: without
// one Wine refuses every other window); "ready" on standard output says the window exists.
// wine-resident.sh starts it and ends it by its process id.
#include <windows.h>

int wmain() {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = L"RedazoWineResident";
    if (RegisterClassW(&windowClass) == 0) {
        return 1;
    }
    HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"Redazo test prefix", 0, 0, 0, 0,
                                  0, HWND_MESSAGE, nullptr, instance, nullptr);
    if (window == nullptr) {
        return 1;
    }

    const char ready[] = "ready\n";
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), ready, sizeof ready - 1, &written, nullptr);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        DispatchMessageW(&message);
    }
    return 0;
}
