#pragma once
// The list of users: the names split from the stored list text, the current
// user, and the changes the user dialog makes.
#include <array>
#include <string>

#include "practice/data/user_name.h"

constexpr int MaxUsers = 200;
extern const char* const SystemUserName;  // "abc"

struct TUserList {
  std::array<std::string, MaxUsers + 1> UserNames;  // 1-based; [0] unused
  int UserCount = 0;
  std::string UserListText;  // every name followed by ";"
  std::string CurrentUser;
};

// How a stored list text was taken.
struct TListReading {
  bool Cut = false;         // more than 200 names: the first 200 are held
  int Mended = 0;           // names that were no user names (IsUserName), held as AsUserName makes them
  std::string FirstMended;  // the first of them, as stored
  // The text was taken as it is.
  explicit operator bool() const { return !Cut && Mended == 0; }
};

// The names of `text`: each ends at a ";" (the last one may lack it), empty
// names are skipped, a name that is no user name is mended (AsUserName; left
// out when nothing is left), and the system user "abc" is put first (moved
// there when it stands elsewhere). UserListText := the names, each followed
// by ";". More than 200 names: the list holds the first 200. The current
// user is left as it is.
TListReading SplitUserList(TUserList& list, const std::string& text);
// The name is in the list (compared exactly).
bool HasUser(const TUserList& list, const std::string& name);

// The main window's caption for the current user.
std::string UserCaption(const std::string& designCaption, const std::string& currentUser);

enum class TAddUserResult {
  Added, EmptyName, BlankName, ListFull, NameTooLong, NameHasSeparator, NameHasControl, NameTaken
};
// Appends the typed name, blanks at either end dropped, and makes it the
// current user. A name that is still no user name (IsUserName), or is
// already in the list (compared exactly), is refused.
TAddUserResult AddUser(TUserList& list, const std::string& typed);

enum class TDeleteUserResult { Deleted, SystemUser, NoSuchRow };
// Deletes the name in list row `row` (0-based; row r is UserNames[r + 1]).
// Row 0 is the system user and is refused. Deleting the current user makes
// "abc" current. The names and the list text are rebuilt in list order.
TDeleteUserResult DeleteUser(TUserList& list, int row);

// Makes the name in list row `row` current; false (nothing changes) for no row.
bool LogInUser(TUserList& list, int row);
