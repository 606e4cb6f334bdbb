/*
 * Reads a compressed skin container into a table of named entries. Load decompresses the whole
 * stream with the LZH decoder. It then checks the header (version and names length), a block whose
 * length depends on the version, a names text, one 32-bit size per name and the entries stored
 * back to back. Only when every check passes does it replace the previous table. GetEntry and
 * FindEntry copy one entry's bytes out of the kept decoded stream. Failures go to OnReport and
 * leave the old table in place.
 */
#include "skin/portable/skin_reader.h"

#include <algorithm>
#include <string_view>

#include "skin/portable/lzh.h"
#include "toolkit/base/classes.h"
#include "toolkit/base/sysutils.h"

namespace {
class ESkinDamaged : public Exception {
public:
  using Exception::Exception;
};

// Reads a little-endian 32-bit value: bytes 01 00 00 00 give 1. The caller must make sure four
// bytes are there.
std::int32_t Int32At(const std::uint8_t* p) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                                   static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24);
}

// The entry names, lower-cased: one per line, lines end in CR, LF or CR LF, an
// empty last line is no entry. Stops with false at a name past `limit`, so a
// damaged names text costs no more than the table can hold.
bool SplitNames(std::string_view text, std::size_t limit, std::vector<std::string>& names) {
  std::size_t at = 0;
  while (at < text.size()) {
    // Checked before each push, so at most `limit` names are kept and one more name fails.
    if (names.size() == limit) return false;
    const std::size_t end = std::min(text.find_first_of("\r\n", at), text.size());
    names.push_back(LowerCase(std::string(text.substr(at, end - at))));
    // Steps over CR LF as one break, else over a single CR or LF; "a\r\nb" gives "a" then "b", and
    // at the end `at` passes the size, ending the loop.
    at = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return true;
}

// Bytes 0–3 hold the version and 4–7 the names length; the rest of the 16 bytes is not read.
constexpr std::int64_t kHeaderSize = 16;
}  // namespace

// Each known version has a fixed block length after the header; -1 marks any other version, which
// Load reports as OldVersionMessage without touching the table.
int TSkinReader::ExtraBlockLength(int version) {
  switch (version) {
    case 20000: return 0;
    case 30000: return 256;
    case 40000: return 80;
    case 50000: return 48;
    case 60000: return 117;
    case 70000: return 69;
    default: return -1;
  }
}

void TSkinReader::Decompress(TMemoryStream& source, TMemoryStream& destination) {
  source.SetPosition(0);
  destination.Clear();
  std::uint8_t header[4];
  if (source.Read(header, 4) != 4) throw ESkinDamaged("the container is shorter than its header");
  const std::int32_t size = Int32At(header);
  // Room for the result at once, but never more than the code stream can
  // produce (at most one match of F bytes per bit), whatever the size claims.
  const std::int64_t reachable = (source.Size() - 4 + 2) * 8 * 60;
  // With no positive size, nothing is reserved ahead of decoding.
  if (size > 0) {
    destination.SetSize(std::min<std::int64_t>({size, reachable, TLZH::MaxDecodedSize}));
    destination.SetPosition(0);
  }
  TLZH lzh;
  // The decoder pulls code bytes through the second callback and pushes output through the first;
  // each callback reports how many bytes actually moved.
  lzh.Decode(
      size,
      [&destination](void* buffer, int count, int& moved) {
        moved = static_cast<int>(destination.Write(buffer, count));
      },
      [&source](void* buffer, int count, int& moved) {
        moved = static_cast<int>(source.Read(buffer, count));
      });
  // Rewound so that readers start at the first decoded byte.
  destination.SetPosition(0);
}

bool TSkinReader::Load(TMemoryStream& source) {
  std::string failure;
  try {
    // Decoded into a fresh stream, so a failure leaves decoded_ and the current table untouched.
    auto decoded = std::make_unique<TMemoryStream>();
    Decompress(source, *decoded);
    const std::uint8_t* bytes = decoded->Memory();
    const std::int64_t total = decoded->Size();
    if (total < kHeaderSize) throw ESkinDamaged("the entry table is missing");
    const int version = Int32At(bytes);
    const int extra = ExtraBlockLength(version);
    if (extra < 0) {
      if (OnReport) OnReport(OldVersionMessage);
      return false;
    }
    const std::int32_t namesLength = Int32At(bytes + 4);
    std::int64_t at = kHeaderSize + extra;
    // namesLength is signed, so a negative value is refused before it can move `at` backwards.
    if (namesLength < 0 || at + namesLength > total) throw ESkinDamaged("the names do not fit the data");
    std::vector<std::string> names;
    if (!SplitNames(std::string_view(reinterpret_cast<const char*>(bytes + at), static_cast<std::size_t>(namesLength)),
                    MaxEntries, names))
      throw ESkinDamaged("it names more than 1001 entries");
    at += namesLength;
    const std::int64_t n = static_cast<std::int64_t>(names.size());
    // For example, 3 names need 12 size bytes right after the names text.
    if (at + 4 * n > total) throw ESkinDamaged("the entry sizes do not fit the data");
    std::vector<std::int32_t> sizes;
    std::vector<std::int64_t> offsets;
    std::int64_t sum = 0;
    for (std::int64_t i = 0; i < n; ++i) {
      std::int32_t s = Int32At(bytes + at + 4 * i);
      if (s < 0) throw ESkinDamaged("an entry has a negative size");
      // An entry starts after all the sizes plus the entries before it: sizes 5 and 7 give offsets
      // at+4n and at+4n+5.
      offsets.push_back(at + 4 * n + sum);
      sizes.push_back(s);
      sum += s;
    }
    at += 4 * n;
    // Bytes past the last entry are allowed; only a shortfall fails.
    if (sum > total - at) throw ESkinDamaged("the entries are larger than the data");

    // Everything checked: the new table replaces the old one.
    decoded_ = std::move(decoded);
    version_ = version;
    namesLength_ = namesLength;
    names_ = std::move(names);
    sizes_ = std::move(sizes);
    offsets_ = std::move(offsets);
    return true;
  } catch (const ElzhException& e) {
    failure = e.Message();
  } catch (const ESkinDamaged& e) {
    failure = e.Message();
  } catch (const EStreamError& e) {
    failure = e.Message();
  }
  if (OnReport) OnReport("The skin is damaged: " + failure);
  return false;
}

// An empty entry writes nothing but still leaves `out` rewound.
void TSkinReader::CopyEntry(std::size_t index, TMemoryStream& out) const {
  if (sizes_[index] > 0) out.WriteBuffer(decoded_->Memory() + offsets_[index], sizes_[index]);
  out.SetPosition(0);
}

// Matching ignores case because the names were lower-cased when split. The first equal name wins,
// and `out` stays cleared when no name matches.
bool TSkinReader::GetEntry(const std::string& name, TMemoryStream& out) const {
  out.Clear();
  const std::string wanted = LowerCase(name);
  for (std::size_t i = 0; i < names_.size(); ++i) {
    if (names_[i] == wanted) {
      CopyEntry(i, out);
      return true;
    }
  }
  return false;
}

// `fragment` is compared as given against the lower-cased names. The first name containing it
// wins, and its name is handed back.
bool TSkinReader::FindEntry(const std::string& fragment, TMemoryStream& out, std::string& name) const {
  out.Clear();
  for (std::size_t i = 0; i < names_.size(); ++i) {
    if (names_[i].find(fragment) != std::string::npos) {
      CopyEntry(i, out);
      name = names_[i];
      return true;
    }
  }
  return false;
}
