#include "practice/data/user_name.h"

#include <algorithm>

#include "toolkit/base/sysutils.h"

namespace {
// A GBK trail byte is 0x40 or above and never 0x7F: these bytes are always characters of their own.
bool IsControl(char c) {
  const unsigned char b = static_cast<unsigned char>(c);
  return b < 0x20 || b == 0x7F;
}
}  // namespace

TUserNameProblem UserNameProblem(const std::string& name) {
  if (name.empty()) return TUserNameProblem::Empty;
  if (name.find(';') != std::string::npos) return TUserNameProblem::Separator;
  if (std::any_of(name.begin(), name.end(), IsControl)) return TUserNameProblem::ControlCharacter;
  if (name.front() == ' ' || name.back() == ' ') return TUserNameProblem::BlankAtEnd;
  if (name.size() > static_cast<std::size_t>(MaxUserNameLength)) return TUserNameProblem::TooLong;
  return TUserNameProblem::None;
}

std::string TrimUserName(const std::string& name) {
  const std::size_t begin = name.find_first_not_of(' ');
  if (begin == std::string::npos) return "";
  return name.substr(begin, name.find_last_not_of(' ') - begin + 1);
}

std::string AsUserName(const std::string& stored) {
  std::string name = stored;
  std::replace_if(name.begin(), name.end(), IsControl, ' ');
  // Cut after the leading blanks go, so that they take no room.
  return TrimUserName(CutGbk(TrimUserName(name), static_cast<std::size_t>(MaxUserNameLength)));
}
