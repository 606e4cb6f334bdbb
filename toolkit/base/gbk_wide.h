#pragma once
// Text at the Win32 boundary: the program's strings are GBK (code page 936);
// wide Win32 calls get them converted explicitly, whatever the system's code
// page. Windows only.
#include <string>

std::wstring GbkToWide(const std::string& gbk);
std::string WideToGbk(const std::wstring& wide);

// A GBK path that reaches the file or folder `path` names: its GBK text, or,
// where the path holds a character GBK lacks (an account named "Göran"), its
// short name. Empty when neither reaches it (the path does not exist, or its
// volume keeps no short names).
std::string GbkPath(const std::wstring& path);
