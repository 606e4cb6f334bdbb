#pragma once
// What a user name may be. The score file gives a name back trimmed and
// refuses control characters, so a name with blanks at either end or a
// control character would lose its runs; the user dialog and the stored
// list hold only names that come back as they are.
#include <string>

// A name is recorded in the score file's user column of this width.
constexpr int MaxUserNameLength = 100;

enum class TUserNameProblem { None, Empty, Separator, ControlCharacter, BlankAtEnd, TooLong };

// Why `name` is not a user name: empty, a ";" (the list's separator), a
// control character, a blank at either end, more than MaxUserNameLength bytes.
TUserNameProblem UserNameProblem(const std::string& name);
inline bool IsUserName(const std::string& name) { return UserNameProblem(name) == TUserNameProblem::None; }

// Blanks at either end dropped.
std::string TrimUserName(const std::string& name);

// A stored name made one: control characters become blanks, it is cut to
// MaxUserNameLength bytes (never inside a character) and trimmed. Empty when
// nothing is left; a ";" stays (the list splits at it).
std::string AsUserName(const std::string& stored);
