#pragma once
// How the learner's messages set off a name, a path or a value: in Chinese
// quotation marks.
#include <string>

inline std::string Quoted(const std::string& text) { return "“" + text + "”"; }

// A stored value, which may be of any length: quoted up to its first control
// character and at most kQuotedValueBytes bytes (never cut inside a
// character), with "…" where it was cut.
constexpr std::size_t kQuotedValueBytes = 40;
std::string QuotedValue(const std::string& text);
