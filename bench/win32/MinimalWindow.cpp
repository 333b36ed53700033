// The yardstick of the Windows start-up figure (bench/startup/run-windows): the least a
// Win32 program that shows text does to show a window of Redazo's size and kind.
//
// One top-level window of its own class, styled as Redazo's: borderless (WS_POPUP),
// always on top, 325 x 375 client pixels, centred on the primary screen. It holds one
// child window of its own class that draws a line of text in the default GUI font.
// Text is set up before the window shows, as any form sets up its labels: the child
// measures its line with GDI in that font when it is made, and takes the line's size
// (Redazo's window loads its font and measures its captions before it shows, too).
// The line is drawn on the child's first WM_PAINT, after the mapping, as the text of
// Redazo's buttons is. Esc ends the program.
#include <windows.h>

namespace {

constexpr int kClientWidth = 325;
constexpr int kClientHeight = 375;
constexpr wchar_t kTitle[] = L"Start-up yardstick";
constexpr wchar_t kText[] = L"Start-up yardstick";
constexpr int kTextLength = static_cast<int>(sizeof kText / sizeof kText[0]) - 1;
constexpr wchar_t kWindowClass[] = L"RedazoStartupYardstick";
constexpr wchar_t kLineClass[] = L"RedazoStartupYardstickLine";

HFONT DefaultFont() {
    return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

// The size of the line in the default GUI font, measured on the screen's device context.
SIZE MeasureLine(HWND window) {
    SIZE size{};
    const HDC dc = GetDC(window);
    const HGDIOBJ old = SelectObject(dc, DefaultFont());
    GetTextExtentPoint32W(dc, kText, kTextLength, &size);
    SelectObject(dc, old);
    ReleaseDC(window, dc);
    return size;
}

LRESULT CALLBACK LineProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        const HDC dc = BeginPaint(window, &paint);
        const HGDIOBJ old = SelectObject(dc, DefaultFont());
        RECT bounds;
        GetClientRect(window, &bounds);
        SetBkMode(dc, TRANSPARENT);
        DrawTextW(dc, kText, kTextLength, &bounds, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        SelectObject(dc, old);
        EndPaint(window, &paint);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE: {
            const SIZE line = MeasureLine(window);
            const HWND child = CreateWindowExW(
                0, kLineClass, kText, WS_CHILD | WS_VISIBLE, (kClientWidth - line.cx) / 2,
                (kClientHeight - line.cy) / 2, line.cx, line.cy, window, nullptr,
                reinterpret_cast<const CREATESTRUCTW*>(lParam)->hInstance, nullptr);
            return child ? 0 : -1;
        }
        case WM_KEYDOWN:
            if (wParam == VK_ESCAPE) {
                DestroyWindow(window);
            }
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcW(window, message, wParam, lParam);
    }
}

bool RegisterClasses(HINSTANCE instance) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = WindowProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kWindowClass;
    if (RegisterClassExW(&windowClass) == 0) {
        return false;
    }
    windowClass.lpfnWndProc = LineProcedure;
    windowClass.lpszClassName = kLineClass;
    return RegisterClassExW(&windowClass) != 0;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    if (!RegisterClasses(instance)) {
        return 1;
    }
    const DWORD style = WS_POPUP | WS_CLIPCHILDREN;
    const DWORD extendedStyle = WS_EX_TOPMOST | WS_EX_APPWINDOW;
    RECT bounds{0, 0, kClientWidth, kClientHeight};
    AdjustWindowRectEx(&bounds, style, FALSE, extendedStyle);
    const int width = bounds.right - bounds.left;
    const int height = bounds.bottom - bounds.top;
    const HWND window = CreateWindowExW(extendedStyle, kWindowClass, kTitle, style,
                                        (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                                        (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width, height,
                                        nullptr, nullptr, instance, nullptr);
    if (!window) {
        return 1;
    }
    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);
    SetForegroundWindow(window);
    SetFocus(window);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
