#include "practice/data/quoted.h"

#include "toolkit/base/sysutils.h"

std::string QuotedValue(const std::string& text) {
  // GBK trail bytes are 0x40 and above: a byte below 0x20 is a control character.
  std::size_t end = 0;
  while (end < text.size() && end <= kQuotedValueBytes && static_cast<unsigned char>(text[end]) >= 0x20) ++end;
  std::string shown = CutGbk(text.substr(0, end), kQuotedValueBytes);
  if (shown.size() < text.size()) shown += "…";
  return Quoted(shown);
}
