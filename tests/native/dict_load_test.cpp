/*
 * Tests the dictionary loader against dictionary folders built on disk. WriteValidSet fills a
 * folder with one passing file of each of the eleven kinds, and each test then breaks one file or
 * path and calls LoadDictionaries or LoadTextDictionary. A failed load must name the file, leave
 * every buffer and table empty (checked by ExpectEmpty), and leave no temporary file behind.
 * Temporary files go beside the dictionaries, or to a spare folder where the program folder
 * refuses them. Table capacities, indexing from 1, and how the first forty pinyin records are
 * grouped are checked directly.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <algorithm>
#include <random>
#include <stdexcept>
#include "dict_test_util.h"
#include "practice/data/dict_load.h"

namespace {
// Pads with spaces up to width and never shortens, so a longer string comes back unchanged.
std::string Pad(std::string s, std::size_t width) {
  s.resize(std::max(s.size(), width), ' ');
  return s;
}

// Padding puts each field at a fixed column; here the character starts at byte 23.
const std::string kWbOneLine = Pad("vbg vb  vbg vb", 23) + "好";
const std::string kPYsLine = Pad("hǎo", 12) + "好   hao3";
const std::string kPYTwoLine = Pad(Pad(Pad("zhongguo", 12) + Pad("中国", 6) + "zhōng guó", 39), 39) + "zhong1 guo2";
const std::string kPYMultiLine = Pad(Pad("zhongguoren", 12) + Pad("中国人", 20) + "zhōng guó rén", 84) + "zhong1 guo2 ren2";

// Twenty-five code letters. Records cycle through them with k % 25, so record 24 ends in 'x' and
// record 25 starts again at 'g'.
const char kKeys[] = "gfdsahjklmtrewqyuiopnbvcx";

// `count` short-code records of each file as stored: "一g", "一f"... and "五gg", "五gf"...
std::string Wb1Records(int count) {
  std::string bytes;
  // As the test offsets count them, each wb1 record takes 5 bytes: two character bytes, one code
  // letter, then CR LF. Twenty-five records therefore make 125 bytes.
  for (int k = 0; k < count; ++k) bytes += std::string("一") + kKeys[k % 25] + "\r\n";
  return bytes;
}
std::string Wb2Records(int count) {
  std::string bytes;
  // Each wb2 record takes 18 bytes: two character bytes, code letters at bytes 2 and 3, spaces at
  // 4 to 14, the picture number '1' at 15, then CR LF.
  for (int k = 0; k < count; ++k) bytes += std::string("五g") + kKeys[k % 25] + "    " + Pad("", 7) + "1\r\n";
  return bytes;
}

// One small, valid file of each kind (the short-code files as small as they may be).
void WriteValidSet(const TDictFolder& d) {
  // The short-code files get exactly their minimum record counts, which the cut-short cases below
  // put at 25 each.
  d.WritePlain("wb1.dat", Wb1Records(kWb1MinRecords));
  d.WritePlain("wb2.dat", Wb2Records(kWb2MinRecords));
  // wbzg.dat is the only short-code file written enciphered. Two records are the fewest it may
  // hold, since one fails below.
  d.WriteEnciphered("wbzg.dat", "王g\r\n土f\r\n");
  d.WriteLines("wbOne.dat", {kWbOneLine});
  d.WriteLines("wbs.dat", {kWbOneLine + "   1"});
  d.WriteLines("wbTwo.dat", {"khlg        中国"});
  d.WriteLines("wbMulti.dat", {"khlw        中国人"});
  d.WriteLines("PYs.dat", {kPYsLine});
  d.WriteLines("PYOne.dat", {kPYsLine});
  d.WriteLines("PYTwo.dat", {kPYTwoLine});
  d.WriteLines("PYMulti.dat", {kPYMultiLine});
}

// Tables are indexed from 1 (index 0 throws), so an empty first slot in pinyin group 1 shows that
// the groups were cleared too.
void ExpectEmpty(const TDictionaries& d) {
  EXPECT_FALSE(d.Loaded);
  EXPECT_EQ(d.Wb1Buffer.Count + d.Wb2Buffer.Count + d.WbzgBuffer.Count, 0);
  EXPECT_TRUE(d.Wb1Buffer.Data.empty());
  EXPECT_EQ(d.WbOneTable.Count() + d.WbsTable.Count() + d.WbTwoTable.Count() + d.WbMultiTable.Count() +
                d.PYsTable.Count() + d.PYOneTable.Count() + d.PYTwoTable.Count() + d.PYMultiTable.Count(),
            0);
  EXPECT_TRUE(d.PinyinGroups[1].Pinyins[1].empty());
}

int CountLines(const TDictFolder& dir, const std::string& name, int minLength) {
  // The handler accepts every line, so the result is the number of lines read before the table
  // ended.
  return LoadTextDictionary(dir.Path(), name, minLength, [](const std::string&) { return true; });
}
}  // namespace

TEST(DictLoadTest, LoadsEveryFileAndLeavesNoTemporaryFile) {
  TDictFolder dir;
  WriteValidSet(dir);
  TDictionaries d;
  TDictLoadResult r = LoadDictionaries(dir.Path(), d);
  ASSERT_EQ(r.Status, TDictLoadStatus::Ok) << r.Message();
  EXPECT_TRUE(d.Loaded);
  EXPECT_EQ(d.Wb1Buffer.Count, 25);
  EXPECT_EQ(d.Wb2Buffer.Count, 25);
  EXPECT_EQ(std::string(d.Wb1Buffer.Record(24, kWb1RecordSize), 3), "一x");
  EXPECT_EQ(d.WbzgBuffer.Count, 2);
  EXPECT_EQ(std::string(d.Wb2Buffer.Record(0, kWb2RecordSize), 4), "五gg");
  EXPECT_EQ(std::string(d.WbzgBuffer.Record(1, kWbzgRecordSize), 3), "土f");
  EXPECT_EQ(d.WbOneTable[1].Character, "好");
  EXPECT_EQ(d.WbsTable[1].PictureNo, 1);
  EXPECT_EQ(d.WbMultiTable[1].Word, "中国人");
  EXPECT_EQ(d.PYOneTable[1].SoundName, "MyPyWAVhao3");
  EXPECT_EQ(d.PYTwoTable[1].SoundNames[2], "MyPyWAVguo2");
  EXPECT_EQ(d.PYMultiTable[1].SoundNames[3], "MyPyWAVren2");
  EXPECT_EQ(d.PinyinGroups[1].Pinyins[1], "hao");
  // Exactly the eleven dictionary files remain, so no temporary file survived the load.
  EXPECT_EQ(dir.Files().size(), 11u);

  d.FreeBuffers();
  EXPECT_TRUE(d.Wb1Buffer.Data.empty());
  EXPECT_EQ(d.WbzgBuffer.Count, 0);
}

TEST(DictLoadTest, ShortCodeFilesThatDoNotOpen) {
  struct {
    std::vector<std::string> missing;
    const char* reported;
  } cases[] = {{{"wb1.dat"}, "wb1.dat"}, {{"wb2.dat"}, "wb2.dat"}, {{"wb1.dat", "wb2.dat"}, "wb1.dat"}};
  for (const auto& c : cases) {
    TDictFolder dir;
    WriteValidSet(dir);
    for (const auto& f : c.missing) std::remove((dir.Path() + f).c_str());
    TDictionaries d;
    TDictLoadResult r = LoadDictionaries(dir.Path(), d);
    EXPECT_EQ(r.Status, TDictLoadStatus::ShortCodesNotOpened);
    EXPECT_EQ(r.FileName, c.reported);
    ExpectEmpty(d);
  }
}

// A missing or unusable file fails the whole load, names the file and leaves
// nothing loaded, even over tables a previous load filled.
TEST(DictLoadTest, FailuresNameTheFileAndLeaveNothingHalfLoaded) {
  // Some replaced contents fail for their own reasons. wbTwo.dat has no lines, though only four
  // text tables may be empty. PYs.dat's first line is empty, ending the table before any record.
  // PYTwo.dat holds only a PYs.dat line.
  struct {
    const char* file;
    bool remove;            // else replaced by `content`
    std::string content;    // plain for wb1/wb2, deciphered text otherwise
  } cases[] = {
      {"wbzg.dat", true, ""},    {"wbOne.dat", true, ""}, {"wbs.dat", true, ""},    {"wbTwo.dat", true, ""},
      {"wbMulti.dat", true, ""}, {"PYs.dat", true, ""},   {"PYOne.dat", true, ""},  {"PYTwo.dat", true, ""},
      {"PYMulti.dat", true, ""}, {"wb1.dat", false, ""},  {"wb2.dat", false, "0123456789abcdefg"},
      {"wbzg.dat", false, "王g\r\n"},  // one record: the last is never used
      {"wbs.dat", false, "short\r\n"},   {"wbTwo.dat", false, ""},
      {"PYs.dat", false, "\r\n" + kPYsLine + "\r\n"}, {"PYTwo.dat", false, kPYsLine + "\r\n"},
  };
  for (const auto& c : cases) {
    TDictFolder dir;
    WriteValidSet(dir);
    TDictionaries d;
    // Each case loads the valid set into d first, so the failing load must also clear tables it
    // did not fill itself.
    ASSERT_EQ(LoadDictionaries(dir.Path(), d).Status, TDictLoadStatus::Ok);
    std::string name = c.file;
    if (c.remove) std::remove((dir.Path() + name).c_str());
    else if (name == "wb1.dat" || name == "wb2.dat") dir.WritePlain(name, c.content);
    else dir.WriteEnciphered(name, c.content);
    TDictLoadResult r = LoadDictionaries(dir.Path(), d);
    EXPECT_EQ(r.Status, TDictLoadStatus::Failed) << name << " " << c.remove;
    EXPECT_EQ(r.FileName, name);
    EXPECT_FALSE(r.Reason.empty());
    ExpectEmpty(d);
    // A removed file leaves ten files and a replaced one eleven; either way no temporary file
    // remains.
    EXPECT_EQ(dir.Files().size(), c.remove ? 10u : 11u) << name;
  }
}

// `bytes` with byte `at` replaced by `c`.
std::string With(std::string bytes, std::size_t at, char c) {
  bytes[at] = c;
  return bytes;
}

// 125 bytes of noise: the size of a whole "wb1.dat".
std::string Noise() {
  std::minstd_rand random(125);
  std::string bytes;
  for (int i = 0; i < 125; ++i) bytes += static_cast<char>(random() & 0xFF);
  return bytes;
}

// A short-code file cut short (41 of the 125 bytes of "wb1.dat" used to run
// the level-1 drill on the eight records left), holding fewer records than
// its drill needs, or with a record that is not a character and its code
// (125 bytes of noise showed "4z ? 種 ?" in the level-1 drill; a garbled
// "wb2.dat" was told only when its drill started) is damaged, as a damaged
// enciphered file is.
TEST(DictLoadTest, ShortCodeFilesCutShortTooSmallOrGarbledAreDamaged) {
  // Offsets count records from 0. 5 * 24 + 2 is the code letter of the 25th wb1 record, and 5 * 3
  // and 5 * 3 + 1 are the character bytes of the fourth. 18 * 7 + 3 is the eighth wb2 record's
  // second code letter, and 18 * 7 + 15 its picture number. Whole extra records load (26, 616); a
  // trailing partial record does not.
  struct {
    const char* file;
    std::string bytes;
    bool whole;
  } cases[] = {
      {"wb1.dat", Wb1Records(25).substr(0, 41), false},
      {"wb1.dat", Wb1Records(25).substr(0, 124), false},
      {"wb1.dat", Wb1Records(24), false},
      {"wb1.dat", Wb1Records(25) + "一", false},
      {"wb1.dat", Wb1Records(26), true},
      {"wb2.dat", Wb2Records(25).substr(0, 25 * 18 - 1), false},
      {"wb2.dat", Wb2Records(24), false},
      {"wb2.dat", Wb2Records(616) + "五gg", false},
      {"wb2.dat", Wb2Records(616), true},
      {"wb1.dat", Noise(), false},
      {"wb1.dat", With(Wb1Records(25), 5 * 24 + 2, '?'), false},    // no code letter
      {"wb1.dat", With(Wb1Records(25), 5 * 3 + 1, '\x7F'), false},  // no GBK character
      {"wb1.dat", With(Wb1Records(25), 5 * 3, 'x'), false},
      {"wb2.dat", With(Wb2Records(25), 18 * 7 + 3, ' '), false},
      {"wb2.dat", With(Wb2Records(25), 18 * 7 + 15, 'x'), false},  // picture number
      {"wb2.dat", With(Wb2Records(25), 18 * 7 + 15, ' '), false},
      {"wb2.dat", With(With(Wb2Records(25), 18 * 7 + 2, 'G'), 18 * 7 + 14, '2'), true},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE("case " + std::to_string(++n) + ": " + c.file + " of " + std::to_string(c.bytes.size()) + " bytes");
    TDictFolder dir;
    WriteValidSet(dir);
    dir.WritePlain(c.file, c.bytes);
    TDictionaries d;
    TDictLoadResult r = LoadDictionaries(dir.Path(), d);
    if (c.whole) {
      EXPECT_EQ(r.Status, TDictLoadStatus::Ok) << r.Message();
      continue;
    }
    EXPECT_EQ(r.Status, TDictLoadStatus::Failed);
    // Every kind of damage gives the same message: the file name followed by the damaged-file
    // text.
    EXPECT_EQ(r.Message(), std::string(c.file) + ": 文件已损坏");
    ExpectEmpty(d);
  }
}

TEST(DictLoadTest, TablesOnlyScannedByHintsMayBeEmpty) {
  // Only these four text tables may be empty.
  for (const char* f : {"wbOne.dat", "wbMulti.dat", "PYOne.dat", "PYMulti.dat"}) {
    TDictFolder dir;
    WriteValidSet(dir);
    dir.WriteEnciphered(f, "");
    TDictionaries d;
    EXPECT_EQ(LoadDictionaries(dir.Path(), d).Status, TDictLoadStatus::Ok) << f;
  }
}

TEST(DictLoadTest, ReadingStopsAtTheFirstShortLine) {
  TDictFolder dir;
  struct {
    std::string text;
    int lines;
  } cases[] = {
      {"abcdefgh\r\n\r\nabcdefgh\r\n", 1},           // an empty line ends the table
      {"abcdefgh\r\nabc\r\nabcdefgh\r\n", 1},        // so does a short one
      {"abcdefgh\r\nabcdefgh\r\n", 2},
      {"", 0},
      {"abcd\r\n", 0},
  };
  for (const auto& c : cases) {
    // A minimum length of 8 makes "abcd" end the table before any line, giving 0.
    dir.WriteEnciphered("x.dat", c.text);
    EXPECT_EQ(CountLines(dir, "x.dat", 8), c.lines) << c.text;
  }
  // Lines reach the handler without their CR LF.
  dir.WriteEnciphered("x.dat", "abcdefgh\r\nij\r\n");
  std::vector<std::string> seen;
  // With a minimum of 2, "ij" counts. The comma expression records the line and then returns true.
  LoadTextDictionary(dir.Path(), "x.dat", 2, [&](const std::string& l) { return seen.push_back(l), true; });
  ASSERT_GE(seen.size(), 2u);
  EXPECT_EQ(seen[0], "abcdefgh");
  EXPECT_EQ(seen[1], "ij");
}

TEST(DictLoadTest, DamagedTextIsAnErrorAndMakesNoTemporaryFile) {
  TDictFolder dir;
  std::string garbage;
  // Worked: i = 1 gives 132 and i = 2 gives 263 % 251 + 1 = 13. Every byte lies between 1 and 251,
  // so none is zero.
  for (int i = 0; i < 400; ++i) garbage += char(i * 131 % 251 + 1);
  const std::string cases[] = {"abcdefgh\r\nabcdefgh", garbage};
  for (const auto& text : cases) {
    // Enciphered text whose last line lacks CR LF is an error, not a short last line.
    dir.WriteEnciphered("PYOne.dat", text);
    try {
      CountLines(dir, "PYOne.dat", 8);
      ADD_FAILURE() << "no error";
    } catch (const EDictionaryError& e) {
      EXPECT_EQ(e.FileName, "PYOne.dat");
    }
  }
  // Plain text that was never enciphered, and a file cut short inside a block.
  dir.WritePlain("PYOne.dat", kPYsLine + "\r\n");
  // Plain text fails to decipher. The same text passed through EncipherBytes reads as one line,
  // but losing its last 3 bytes is an error.
  EXPECT_THROW(CountLines(dir, "PYOne.dat", 16), EDictionaryError);
  const std::string text = kPYsLine + "\r\n";
  TBytes whole = EncipherBytes(TBytes(text.begin(), text.end()));
  dir.WritePlain("PYOne.dat", std::string(whole.begin(), whole.end()));
  EXPECT_EQ(CountLines(dir, "PYOne.dat", 16), 1);
  dir.WritePlain("PYOne.dat", std::string(whole.begin(), whole.end() - 3));
  EXPECT_THROW(CountLines(dir, "PYOne.dat", 16), EDictionaryError);
  // Only PYOne.dat remains, so no temporary file outlived the errors.
  EXPECT_EQ(dir.Files().size(), 1u);

  WriteValidSet(dir);
  dir.WritePlain("PYOne.dat", garbage);
  TDictionaries d;
  TDictLoadResult r = LoadDictionaries(dir.Path(), d);
  EXPECT_EQ(r.Status, TDictLoadStatus::Failed);
  EXPECT_EQ(r.FileName, "PYOne.dat");
  ExpectEmpty(d);
}

TEST(DictLoadTest, TablesStopAtTheirCapacity) {
  TDictFolder dir;
  WriteValidSet(dir);
  std::vector<std::string> many(TPYMultiTable::Capacity + 5, kPYMultiLine);
  dir.WriteLines("PYMulti.dat", many);
  std::vector<std::string> words(TWbMultiTable::Capacity + 1, "khlw        中国人");
  dir.WriteLines("wbMulti.dat", words);
  std::vector<std::string> chars(TWbsTable::Capacity + 2, kWbOneLine + "   1");
  dir.WriteLines("wbs.dat", chars);
  TDictionaries d;
  ASSERT_EQ(LoadDictionaries(dir.Path(), d).Status, TDictLoadStatus::Ok);
  // Lines beyond each capacity are dropped without failing the load, keeping 1500, 1500 and 3000
  // records.
  EXPECT_EQ(d.PYMultiTable.Count(), 1500);
  EXPECT_EQ(d.WbMultiTable.Count(), 1500);
  EXPECT_EQ(d.WbsTable.Count(), 3000);
  // Valid indexes run from 1 to Count, so both 0 and 3001 fail the assertion.
  EXPECT_THROW(d.WbsTable[3001], EAssertionFailed);
  EXPECT_THROW(d.WbsTable[0], EAssertionFailed);

  TPYsTable t;
  // Add returns false once the table is full, and Count stays at 3300.
  for (int i = 0; i < TPYsTable::Capacity; ++i) ASSERT_TRUE(t.Add(svlcharsetPYs()));
  EXPECT_FALSE(t.Add(svlcharsetPYs()));
  EXPECT_EQ(t.Count(), 3300);
}

TEST(DictLoadTest, TemporaryFileGoesOnEveryPath) {
  TDictFolder dir;
  dir.WriteLines("wbTwo.dat", {"khlg        中国", "khlg        中国"});
  bool sawTemp = false;
  // The handler throws mid-read. The temporary file existed while the handler ran and is removed
  // on the way out.
  EXPECT_THROW(LoadTextDictionary(dir.Path(), "wbTwo.dat", 12,
                                  [&](const std::string&) -> bool {
                                    sawTemp = FileExists(dir.Path() + "wbTwoTemp.dat");
                                    throw std::runtime_error("handler failed");
                                  }),
               std::runtime_error);
  EXPECT_TRUE(sawTemp);
  EXPECT_FALSE(FileExists(dir.Path() + "wbTwoTemp.dat"));

  // A temporary file that cannot be written is named in the error.
  std::string blocker = dir.Path() + "wbTwoTemp.dat";
  // A non-empty folder under the temporary name makes that file unwritable. The error then names
  // the temporary file, and the dictionary itself is kept.
  ASSERT_EQ(mkdir(blocker.c_str(), 0700), 0);
  ASSERT_TRUE(WriteFileBytes(blocker + "/keep", "x", 1));
  try {
    CountLines(dir, "wbTwo.dat", 12);
    ADD_FAILURE() << "no error";
  } catch (const EDictionaryError& e) {
    EXPECT_EQ(e.FileName, "wbTwoTemp.dat");
  }
  std::remove((blocker + "/keep").c_str());
  rmdir(blocker.c_str());
  EXPECT_TRUE(FileExists(dir.Path() + "wbTwo.dat"));
}

namespace {
const char* const kTextFiles[] = {"wbOne.dat", "wbs.dat",   "wbTwo.dat", "wbMulti.dat",
                                  "PYs.dat",   "PYOne.dat", "PYTwo.dat", "PYMulti.dat"};

// A folder that refuses the temporary files, even to root: each name is taken by a folder.
struct TRefusingFolder {
  explicit TRefusingFolder(const TDictFolder& dir) : dir_(dir) {
    // Each temporary name is taken by a folder, and no file can be created over a folder whatever
    // the permissions.
    for (const char* f : kTextFiles) EXPECT_EQ(mkdir((dir.Path() + TempDictionaryName(f)).c_str(), 0700), 0) << f;
  }
  ~TRefusingFolder() {
    // dir_ is a reference, so the TDictFolder must outlive this object.
    for (const char* f : kTextFiles) rmdir((dir_.Path() + TempDictionaryName(f)).c_str());
  }
  const TDictFolder& dir_;
};
}  // namespace

// A program folder the user may only read: the texts go through the spare
// (the user's temporary) folder, and nothing is left in either.
TEST(DictLoadTest, TemporaryFilesGoToTheSpareFolderWhereTheProgramFolderRefusesThem) {
  TDictFolder dir, spare;
  WriteValidSet(dir);
  TRefusingFolder refusing(dir);
  TDictionaries d;
  TDictLoadResult r = LoadDictionaries(dir.Path(), d);
  // Without a spare folder, wbOne.dat's temporary name is the one refused and named, so it is the
  // first text file read.
  EXPECT_EQ(r.Status, TDictLoadStatus::Failed) << "no spare folder";
  EXPECT_EQ(r.Message(), "wbOneTemp.dat: 无法写入临时文件");

  r = LoadDictionaries(dir.Path(), d, spare.Path());
  ASSERT_EQ(r.Status, TDictLoadStatus::Ok) << r.Message();
  EXPECT_EQ(d.WbOneTable[1].Character, "好");
  EXPECT_EQ(d.PYMultiTable[1].SoundNames[3], "MyPyWAVren2");
  EXPECT_EQ(d.PinyinGroups[1].Pinyins[1], "hao");
  EXPECT_TRUE(spare.Files().empty());
  // The eight blocking folders remain beside the eleven files, and the spare folder is empty
  // again.
  EXPECT_EQ(dir.Files().size(), 11u + 8u);

  bool inSpare = false;
  // The last argument names the spare folder. The temporary file exists there while lines are
  // handled.
  EXPECT_EQ(LoadTextDictionary(dir.Path(), "wbTwo.dat", 12,
                               [&](const std::string&) {
                                 inSpare = FileExists(spare.Path() + "wbTwoTemp.dat");
                                 return true;
                               },
                               spare.Path()),
            1);
  EXPECT_TRUE(inSpare);
  EXPECT_TRUE(spare.Files().empty());

  // A spare folder that refuses too: the temporary file is named.
  const std::string noFolder = dir.Path() + "wb1.dat/";
  r = LoadDictionaries(dir.Path(), d, noFolder);
  EXPECT_EQ(r.Message(), "wbOneTemp.dat: 无法写入临时文件");
  ExpectEmpty(d);
}

// Where the program folder takes the temporary file, it stays beside the
// dictionaries and the spare folder is not touched.
TEST(DictLoadTest, TemporaryFileStaysBesideTheDictionariesWhereItCan) {
  TDictFolder dir, spare;
  dir.WriteLines("wbTwo.dat", {"khlg        中国"});
  // Both flags start opposite to the expected outcome, so the expectations hold only if the
  // handler ran.
  bool inFolder = false, inSpare = true;
  LoadTextDictionary(dir.Path(), "wbTwo.dat", 12,
                     [&](const std::string&) {
                       inFolder = FileExists(dir.Path() + "wbTwoTemp.dat");
                       inSpare = FileExists(spare.Path() + "wbTwoTemp.dat");
                       return true;
                     },
                     spare.Path());
  EXPECT_TRUE(inFolder);
  EXPECT_FALSE(inSpare);
  // After the read only wbTwo.dat remains in the folder.
  EXPECT_EQ(dir.Files().size(), 1u);
}

TEST(DictLoadTest, PinyinGroupsFromTheFirstForty) {
  TPYsTable pys;
  for (int r = 1; r <= 40; ++r) {
    svlcharsetPYs rec;
    rec.Pinyin = "p" + std::to_string(r);
    rec.HintSpelling = "h" + std::to_string(r);
    rec.SoundName = "MyPyWAVs" + std::to_string(r);
    pys.Add(rec);
  }
  // Groups are indexed from 1, with 19 the last one the test uses.
  svlcharsetpy2 groups[kPinyinGroupCount + 1];
  BuildPinyinGroups(pys, groups);
  // Groups 1 to 17 take two records each; group 17 holds records 33 and 34 and leaves its third
  // slot empty. Groups 18 and 19 take three each, records 35 to 40.
  EXPECT_EQ(groups[1].Pinyins[1], "p1");
  EXPECT_EQ(groups[1].Pinyins[2], "p2");
  EXPECT_EQ(groups[17].HintSpellings[1], "h33");
  EXPECT_EQ(groups[17].SoundNames[2], "MyPyWAVs34");
  EXPECT_EQ(groups[17].Pinyins[3], "");
  EXPECT_EQ(groups[18].Pinyins[1], "p35");
  EXPECT_EQ(groups[18].Pinyins[3], "p37");
  EXPECT_EQ(groups[19].Pinyins[1], "p38");
  EXPECT_EQ(groups[19].SoundNames[3], "MyPyWAVs40");

  // Fewer than 40 records leave the later slots empty.
  TPYsTable few;
  for (int r = 1; r <= 5; ++r) few.Add(pys[r]);
  // Rebuilding into the same array clears the slots that the forty-record build filled.
  BuildPinyinGroups(few, groups);
  EXPECT_EQ(groups[3].Pinyins[1], "p5");
  EXPECT_EQ(groups[3].Pinyins[2], "");
  EXPECT_EQ(groups[4].Pinyins[1], "");
  EXPECT_EQ(groups[19].SoundNames[1], "");

  struct {
    int record, group;
  } owners[] = {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {34, 17}, {35, 18}, {37, 18}, {38, 19}, {40, 19}, {41, 0}};
  // Record numbers outside 1 to 40 belong to group 0.
  for (const auto& o : owners) EXPECT_EQ(PinyinGroupOfRecord(o.record), o.group) << o.record;
}
