// The window probe's hook, loaded by the system into the calculator's process while the probe watches
// it: every WM_WINDOWPOSCHANGED the main window's procedure has handled is copied into memory the probe
// shares, so that the probe sees each real move and size of the frame, not only where it ends.
#include "probehook.h"

#include <windows.h>

extern "C" __declspec(dllexport) LRESULT CALLBACK WatchFrame(int code, WPARAM wParam, LPARAM lParam) {
    const auto* sent = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION && sent->message == WM_WINDOWPOSCHANGED) {
        if (HANDLE mapping = OpenFileMappingW(FILE_MAP_WRITE, FALSE, kFrameChangesName)) {
            if (auto* changes = static_cast<FrameChanges*>(
                    MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, sizeof(FrameChanges)))) {
                if (sent->hwnd == reinterpret_cast<HWND>(changes->window) &&
                    changes->count < kMaxFrameChanges)
                    changes->at[changes->count++] = *reinterpret_cast<const WINDOWPOS*>(sent->lParam);
                UnmapViewOfFile(changes);
            }
            CloseHandle(mapping);
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
