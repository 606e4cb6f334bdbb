/*
 * Tests whether raw bytes of a "wb1.dat" or "wb2.dat" record look like a record: a GBK double-byte
 * character, then a code letter. A wb2-sized record also needs a second letter and an integer
 * picture number in bytes 8 to 15.
 */
#include "practice/data/short_code_record.h"

#include <string>

#include "practice/data/dict_records.h"
#include "toolkit/base/sysutils.h"

namespace {
bool IsGbkCharacter(const char* p) {
  return IsLeadByte(static_cast<unsigned char>(p[0])) && IsGbkTrailByte(static_cast<unsigned char>(p[1]));
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
}  // namespace

bool IsShortCodeRecord(const char* record, int recordSize) {
  if (!IsGbkCharacter(record) || !IsLetter(record[2])) return false;
  // A record of any other size needs only the character and the first letter.
  if (recordSize != kWb2RecordSize) return true;
  int no = 0;
  return IsLetter(record[3]) && Wb2PictureNo(record, no);
}

bool Wb2PictureNo(const char* record, int& no) { return TryStrToInt(Trim(std::string(record + 8, 8)), no); }
