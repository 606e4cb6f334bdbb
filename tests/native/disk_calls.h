#pragma once
// The flushes and moves of files as the program makes them, recorded by the
// tests that stand in for the system's calls (natively and under Wine):
// "flush PATH" (a file or a folder) and "move FROM TO", full paths.
#include <gtest/gtest.h>

#include <string>
#include <vector>

struct TDiskCalls {
  std::vector<std::string> Calls;

  // `path` itself was flushed.
  bool Flushed(const std::string& path) const {
    for (const std::string& c : Calls)
      if (c == "flush " + path) return true;
    return false;
  }

  // `path` took its name from a file that was flushed before the move, and,
  // where `folder` is given, that folder was flushed after it.
  ::testing::AssertionResult ArrivedWhole(const std::string& path, const std::string& folder = "") const {
    const std::string ending = " " + path;
    for (std::size_t i = 0; i < Calls.size(); ++i) {
      const std::string& c = Calls[i];
      if (c.rfind("move ", 0) != 0 || c.size() <= ending.size() + 5 ||
          c.compare(c.size() - ending.size(), ending.size(), ending) != 0)
        continue;
      const std::string from = c.substr(5, c.size() - ending.size() - 5);
      bool flushed = false, named = folder.empty();
      for (std::size_t j = 0; j < i; ++j) flushed = flushed || Calls[j] == "flush " + from;
      for (std::size_t j = i + 1; j < Calls.size(); ++j) named = named || Calls[j] == "flush " + folder;
      if (flushed && named) return ::testing::AssertionSuccess();
      return ::testing::AssertionFailure() << path << " took its name from " << from
                                           << (flushed ? "" : ", never flushed")
                                           << (named ? "" : ", its folder not flushed after");
    }
    return ::testing::AssertionFailure() << path << " was not moved into place (written under its own name?)";
  }
};
