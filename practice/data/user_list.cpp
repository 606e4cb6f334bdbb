/*
 * Keeps the user list: UserNames is 1-based with UserCount entries, UserListText holds each name
 * followed by ';', and CurrentUser is the active name. Every change to the names ends in
 * RebuildListText, so the text always matches them. SplitUserList reads stored text, puts the
 * system user "abc" first, and reports mended names and a cut. AddUser, DeleteUser and LogInUser
 * take 0-based rows, so row r is UserNames[r+1]. Row 0, the system user, cannot be deleted.
 */
#include "practice/data/user_list.h"

#include <algorithm>
#include <vector>

const char* const SystemUserName = "abc";

namespace {

void RebuildListText(TUserList& list) {
  list.UserListText.clear();
  // For example, names abc and li give "abc;li;".
  for (int i = 1; i <= list.UserCount; ++i) list.UserListText += list.UserNames[i] + ";";
}

// The non-empty names of `text`, mended (a mended name already listed is
// dropped), at most `limit` of them.
std::vector<std::string> NamesOf(const std::string& text, std::size_t limit, TListReading& reading) {
  std::vector<std::string> names;
  std::size_t start = 0;
  while (start < text.size() && names.size() < limit) {
    // Empty pieces, from ";;" or a trailing ';', are skipped, and start passing the end stops the
    // loop.
    std::size_t end = text.find(';', start);
    if (end == std::string::npos) end = text.size();
    if (end > start) {
      std::string name = text.substr(start, end - start);
      const bool mended = !IsUserName(name);
      if (mended) {
        // Mended counts every mended piece, even one dropped below; FirstMended keeps the piece as
        // stored.
        if (reading.Mended++ == 0) reading.FirstMended = name;
        name = AsUserName(name);
      }
      const bool listed = std::find(names.begin(), names.end(), name) != names.end();
      // A mended name equal to one already listed is dropped, as is one that mends to empty.
      if (!name.empty() && !(mended && listed)) names.push_back(name);
    }
    start = end + 1;
  }
  return names;
}

// The system user first: moved there, or put there.
void SystemUserFirst(std::vector<std::string>& names) {
  if (!names.empty() && names.front() == SystemUserName) return;
  auto it = std::find(names.begin(), names.end(), SystemUserName);
  if (it != names.end()) names.erase(it);
  // Inserting can take the count past MaxUsers. For example, 201 names without "abc" become 202,
  // and SplitUserList then cuts them to 200.
  names.insert(names.begin(), SystemUserName);
}

void Assign(TUserList& list, const std::vector<std::string>& names) {
  // Every slot is cleared so names beyond the new count do not linger.
  for (std::string& name : list.UserNames) name.clear();
  list.UserCount = static_cast<int>(names.size());
  for (int i = 1; i <= list.UserCount; ++i) list.UserNames[i] = names[i - 1];
  RebuildListText(list);
}

TAddUserResult Refusal(TUserNameProblem problem) {
  switch (problem) {
    case TUserNameProblem::None: return TAddUserResult::Added;
    case TUserNameProblem::Empty: return TAddUserResult::EmptyName;
    case TUserNameProblem::Separator: return TAddUserResult::NameHasSeparator;
    case TUserNameProblem::ControlCharacter: return TAddUserResult::NameHasControl;
    case TUserNameProblem::BlankAtEnd: return TAddUserResult::BlankName;  // not after trimming
    case TUserNameProblem::TooLong: return TAddUserResult::NameTooLong;
  }
  // Reached only for a value outside the enumerators.
  return TAddUserResult::EmptyName;
}

}  // namespace

TListReading SplitUserList(TUserList& list, const std::string& text) {
  TListReading reading;
  // One name more than the list holds tells an over-long list.
  std::vector<std::string> names = NamesOf(text, MaxUsers + 1, reading);
  SystemUserFirst(names);
  reading.Cut = names.size() > static_cast<std::size_t>(MaxUsers);
  if (reading.Cut) names.resize(MaxUsers);
  Assign(list, names);
  return reading;
}

bool HasUser(const TUserList& list, const std::string& name) {
  for (int i = 1; i <= list.UserCount; ++i)
    if (list.UserNames[i] == name) return true;
  return false;
}

std::string UserCaption(const std::string& designCaption, const std::string& currentUser) {
  return designCaption + "----" + currentUser;
}

TAddUserResult AddUser(TUserList& list, const std::string& typed) {
  const std::string name = TrimUserName(typed);
  // Input made only of blanks is reported as BlankName, where the trimmed empty name would
  // otherwise give EmptyName.
  if (name.empty() && !typed.empty()) return TAddUserResult::BlankName;
  if (TAddUserResult problem = Refusal(UserNameProblem(name)); problem != TAddUserResult::Added) return problem;
  if (HasUser(list, name)) return TAddUserResult::NameTaken;
  // A taken name is reported before a full list.
  if (list.UserCount >= MaxUsers) return TAddUserResult::ListFull;
  ++list.UserCount;
  list.UserNames[list.UserCount] = name;
  // The added user becomes the current user.
  list.CurrentUser = name;
  RebuildListText(list);
  return TAddUserResult::Added;
}

TDeleteUserResult DeleteUser(TUserList& list, int row) {
  if (row < 0 || row >= list.UserCount) return TDeleteUserResult::NoSuchRow;
  if (row == 0) return TDeleteUserResult::SystemUser;
  // Deleting the current user makes the system user current.
  if (list.UserNames[row + 1] == list.CurrentUser) list.CurrentUser = SystemUserName;
  // Later names move down one slot, and the old last slot is then cleared.
  for (int i = row + 1; i < list.UserCount; ++i) list.UserNames[i] = list.UserNames[i + 1];
  list.UserNames[list.UserCount].clear();
  --list.UserCount;
  RebuildListText(list);
  return TDeleteUserResult::Deleted;
}

bool LogInUser(TUserList& list, int row) {
  if (row < 0 || row >= list.UserCount) return false;
  list.CurrentUser = list.UserNames[row + 1];
  return true;
}
