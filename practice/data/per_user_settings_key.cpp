/*
 * Reads fall back from the user's key to the machine's key when the user's key returns Absent, and
 * every write or rename goes only to the user's key. This object owns both keys.
 */
#include "practice/data/per_user_settings_key.h"

#include <utility>

TPerUserSettingsKey::TPerUserSettingsKey(std::unique_ptr<TSettingsKey> user, std::unique_ptr<TSettingsKey> machine)
    : user_(std::move(user)), machine_(std::move(machine)) {}

TStoredValue TPerUserSettingsKey::Read(const std::string& name) {
  TStoredValue own = user_->Read(name);
  return own.Kind != TStoredValue::TKind::Absent ? own : machine_->Read(name);
}

bool TPerUserSettingsKey::WriteInteger(const std::string& name, int value) { return user_->WriteInteger(name, value); }

bool TPerUserSettingsKey::WriteString(const std::string& name, const std::string& value) {
  return user_->WriteString(name, value);
}

bool TPerUserSettingsKey::RenameValue(const std::string& from, const std::string& to) {
  return user_->RenameValue(from, to);
}

std::string TPerUserSettingsKey::Holder(const std::string& name) {
  // Re-reads the user's key to find out whether it holds the value, so the answer follows the same
  // Absent test that Read uses.
  return user_->Read(name).Kind != TStoredValue::TKind::Absent ? user_->Name() : machine_->Name();
}
