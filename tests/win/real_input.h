#pragma once
// Input as the user makes it, through the system's input queue: the pointer
// moved, its left button pressed and released, keys struck. Pumped a little
// after each, so that it has reached its window.
#include <windows.h>

#include "services_pump.h"

// The pointer to screen point p.
inline void MovePointerTo(POINT p) {
  INPUT in{};
  in.type = INPUT_MOUSE;
  in.mi.dx = (p.x * 65535 + GetSystemMetrics(SM_CXSCREEN) / 2) / (GetSystemMetrics(SM_CXSCREEN) - 1);
  in.mi.dy = (p.y * 65535 + GetSystemMetrics(SM_CYSCREEN) / 2) / (GetSystemMetrics(SM_CYSCREEN) - 1);
  in.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  SendInput(1, &in, sizeof in);
  PumpFor(50);
}

// The pointer to the screen's bottom right corner, away from the tests' windows.
inline void MovePointerAway() { MovePointerTo(POINT{GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1}); }

// Moves the pointer away when it goes, so that later tests find none of their windows under it.
struct TPointerAwayAfter {
  ~TPointerAwayAfter() { MovePointerAway(); }
};

// The left button pressed (down) or released where the pointer is.
inline void LeftButton(bool down) {
  INPUT in{};
  in.type = INPUT_MOUSE;
  in.mi.dwFlags = down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
  SendInput(1, &in, sizeof in);
  PumpFor(50);
}

// A key pressed (down) or released, left in the input queue.
inline void SendKey(WORD vk, bool down) {
  INPUT in{};
  in.type = INPUT_KEYBOARD;
  in.ki.wVk = vk;
  in.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
  SendInput(1, &in, sizeof in);
}

// A key pressed (down) or released.
inline void KeyInput(WORD vk, bool down) {
  SendKey(vk, down);
  PumpFor(50);
}

// A key struck: pressed and released.
inline void StrikeKey(WORD vk) {
  KeyInput(vk, true);
  KeyInput(vk, false);
}
