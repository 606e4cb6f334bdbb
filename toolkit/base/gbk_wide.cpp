/*
 * Converts text between GBK byte strings and wide strings, naming code page 936 explicitly. Each
 * converter first asks for the needed length with a null buffer, then converts into a string of
 * that size. GbkPath keeps a GBK form only if converting it back gives the same wide text.
 */
#ifdef _WIN32
#include "toolkit/base/gbk_wide.h"

#include <windows.h>

std::wstring GbkToWide(const std::string& gbk) {
  if (gbk.empty()) return std::wstring();
  int n = MultiByteToWideChar(936, 0, gbk.data(), static_cast<int>(gbk.size()), nullptr, 0);
  std::wstring w(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(936, 0, gbk.data(), static_cast<int>(gbk.size()), &w[0], n);
  return w;
}

std::string WideToGbk(const std::wstring& wide) {
  if (wide.empty()) return std::string();
  int n = WideCharToMultiByte(936, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
  std::string s(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(936, 0, wide.data(), static_cast<int>(wide.size()), &s[0], n, nullptr, nullptr);
  return s;
}

std::string GbkPath(const std::wstring& path) {
  std::string gbk = WideToGbk(path);
  if (GbkToWide(gbk) == path) return gbk;
  std::wstring shortPath(MAX_PATH, L'\0');
  for (;;) {
    // When the buffer is too small, the call returns the size it needs with the terminator
    // counted, so the loop grows the buffer and tries again. When the name fits, the call returns
    // the length without the terminator, which is then below the buffer size.
    const DWORD n = GetShortPathNameW(path.c_str(), &shortPath[0], static_cast<DWORD>(shortPath.size()));
    if (n == 0) return std::string();
    if (n < shortPath.size()) {
      shortPath.resize(n);
      break;
    }
    shortPath.resize(n);  // n counts the terminator
  }
  gbk = WideToGbk(shortPath);
  return GbkToWide(gbk) == shortPath ? gbk : std::string();
}
#endif
