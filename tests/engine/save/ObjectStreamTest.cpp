/*
 * Pins down the binary save format from both sides. Small helpers spell out streams byte by byte;
 * the writer must produce exactly those bytes, and the reader must accept the sound ones and throw
 * StreamError for the malformed ones. Round trips cover the field types, and files stored by the
 * fuzzer are replayed through the same probe it uses.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "fuzz/StreamProbe.h"

namespace engine {
namespace {

using namespace std::string_literals;
using fuzz::Colour, fuzz::Specimen, fuzz::SpecimenList, fuzz::SpecimenMap;

// Fields takes self as a template parameter, so the same list serves a const record being written
// and a mutable one being read. The order of the calls is the order of the fields in the stream.
struct Score {
  static constexpr std::string_view kRecordName = "Score";
  static void Fields(auto& self, auto&& field) {
    field("points", self.points);
    field("who", self.who);
  }
  bool operator==(const Score&) const = default;
  int points = 0;
  std::string who;
};

// The pieces of a stream, spelt out without the writer's help.
std::string Int(std::int32_t number) { return {reinterpret_cast<const char*>(&number), sizeof number}; }
// One length byte is enough only below 128 characters; longer lengths go on in further bytes of 7
// bits each.
std::string Text(const std::string& text) { return static_cast<char>(text.size()) + text; }
std::string Reference(int id) { return "\x09" + Int(id); }
// Writes only the head; the caller must add as many element records as the length says.
std::string Array(int id, int length) { return "\x10" + Int(id) + Int(length); }
std::string Stream(const std::string& records, int libraryId = 900) {
  // The s suffix keeps the zero byte: without it the literal would count as an empty string.
  return "\x00"s + Int(1) + Int(-1) + Int(1) + Int(0) + "\x0C" + Int(libraryId) + Text("Gridhold") + records +
         "\x0B";
}

// Picks values at the edges: the smallest int, a number beyond 32 bits, text outside ASCII, and
// strings whose lengths take three bytes (20000) and two (128). The boxed 5 occurs as int and as
// int64, which must not be confused.
const SpecimenList kSpecimens{
    {true, -2, std::numeric_limits<int>::min(), 1ll << 60, 0.6f, Colour::Green, "Игрок", 5},
    {.text = std::string(20000, 'x'), .boxed = std::string(128, 'y')},
    {.boxed = true},
    {.boxed = 1.5f},
    {.boxed = std::int64_t{5}},
    {},
};

TEST(ObjectStream, WritesTheRecordsOfTheFormat) {
  // The ids tell the layout: root 1, scores 2 and 3, their array 4, library 5, strings 6 and 7.
  // The root refers to array 4 before it appears.
  const std::string root = "\x05" + Int(1) + Text("ListOfScore") + Int(2) + Text("items") + Text("check") +
                           "\x05\x00\x09"s + Int(5) + Reference(4);
  const std::string first = "\x05" + Int(2) + Text("Score") + Int(2) + Text("points") + Text("who") +
                            "\x00\x01\x08"s + Int(5) + Int(70) + "\x06" + Int(6) + Text("Ida");
  // Object 3 names object 2 as its model, so the class and field names aren't repeated.
  const std::string second = "\x01" + Int(3) + Int(2) + Int(-1) + "\x06" + Int(7) + Text("");
  const auto stream = [&](std::uint64_t check) {
    // The 64-bit check goes in as two halves, the low one first.
    return Stream(root + Int(static_cast<int>(check)) + Int(static_cast<int>(check >> 32)) + first + second +
                      Array(4, 2) + Reference(2) + Reference(3),
                  5);
  };
  // The checksum is taken over the stream with zeros in its own place and then put there.
  EXPECT_EQ(WriteRecords(std::vector<Score>{{70, "Ida"}, {-1, ""}}), stream(Checksum(stream(0))));
}

// A map from before maps carried a checksum still reads, with only its records to check their values;
// one written now refuses a changed value.
TEST(ObjectStream, ChecksAMapUnlessItWasWrittenWithoutAChecksum) {
  using Scores = std::map<int, Score>;
  const std::string root = "\x05" + Int(1) + Text("MapOfScore") + Int(2) + Text("keys") + Text("values") +
                           "\x05\x05"s + Int(5) + Reference(2) + Reference(3);
  const std::string score = "\x05" + Int(4) + Text("Score") + Int(2) + Text("points") + Text("who") +
                            "\x00\x01\x08"s + Int(5) + Int(70) + "\x06" + Int(6) + Text("Ida");
  // The first Int(4) is the map's key; the 4 in the reference is the id of the score that follows.
  const std::string unchecked =
      Stream(root + Array(2, 1) + "\x08\x08"s + Int(4) + Array(3, 1) + Reference(4) + score, 5);
  const Scores scores{{4, {70, "Ida"}}};
  EXPECT_EQ(ReadRecords<Scores>(unchecked), scores);

  std::string checked = WriteRecords(scores);
  EXPECT_EQ(ReadRecords<Scores>(checked), scores);
  // The byte of the string record that follows makes the match more specific than the number
  // alone.
  const std::size_t points = checked.find(Int(70) + "\x06");
  // Replacing at npos would throw an exception of another kind and hide the reason.
  ASSERT_NE(points, std::string::npos);
  // Four bytes replace four, so the stream is still well formed and only the checksum can tell.
  checked.replace(points, 4, Int(71));
  EXPECT_THROW(ReadRecords<Scores>(checked), StreamError);
}

TEST(ObjectStream, CarriesEveryTypeOfField) {
  EXPECT_EQ(ReadRecords<SpecimenList>(WriteRecords(kSpecimens)), kSpecimens);
  // Colour{77} is made from a bare number, which has to come back unchanged.
  const SpecimenMap map{{Colour::Red, kSpecimens[0]}, {Colour{77}, kSpecimens[3]}};
  EXPECT_EQ(ReadRecords<SpecimenMap>(WriteRecords(map)), map);
}

TEST(ObjectStream, RefusesAnotherKindOfContentEvenWhenEmpty) {
  // The root record names its kind of content even when it holds no items, so a wrong type is
  // noticed.
  const std::string bytes = WriteRecords(SpecimenList{});
  EXPECT_THAT(ReadRecords<SpecimenList>(bytes), testing::IsEmpty());
  EXPECT_THROW(ReadRecords<std::vector<Score>>(bytes), StreamError);
  EXPECT_THROW(ReadRecords<SpecimenMap>(bytes), StreamError);
}

TEST(ObjectStream, RefusesHostileStreams) {
  constexpr int kHuge = std::numeric_limits<int>::max();
  // A sound stream from the same pieces must pass first; otherwise a mistake in the helpers could
  // make the cases below throw for the wrong reason.
  ASSERT_NO_THROW(ReadObjectStream(Stream(Array(1, 1) + Reference(2) + Array(2, 0))));
  // Most cases spoil a single thing. In the last one the one-byte elements fill the array exactly,
  // so that only the total size is at fault. An object may be referred to once at most, which
  // rules out sharing as well as cycles.
  const std::pair<const char*, std::string> cases[] = {
      {"no root", Stream("")},
      {"bytes after the end", Stream(Array(1, 0)) + "\x0B"},
      {"huge array", Stream(Array(1, kHuge))},
      {"negative length", Stream(Array(1, -1))},
      {"huge class", Stream("\x05" + Int(1) + Text("A") + Int(kHuge))},
      {"huge string", Stream(Array(1, 1) + "\x06" + Int(2) + "\xFF\xFF\xFF\xFF\x07")},
      {"endless string length", Stream(Array(1, 1) + "\x06" + Int(2) + std::string(20, '\x80'))},
      {"dangling reference", Stream(Array(1, 1) + Reference(2))},
      {"cycle through the root", Stream(Array(1, 1) + Reference(1))},
      {"cycle below the root", Stream(Array(1, 1) + Reference(2) + Array(2, 1) + Reference(2))},
      {"shared object", Stream(Array(1, 2) + Reference(2) + Reference(2) + Array(2, 0))},
      {"id used twice", Stream(Array(1, 0) + Array(1, 0))},
      {"like itself", Stream("\x01" + Int(1) + Int(1))},
      {"like an array", Stream(Array(2, 0) + "\x01" + Int(1) + Int(2))},
      {"flag of 2", Stream(Array(1, 1) + "\x08\x01\x02")},
      {"too long", Stream(Array(1, kMaxStreamBytes) + std::string(kMaxStreamBytes, '\x0A'))},
  };
  for (const auto& [name, bytes] : cases) EXPECT_THROW(ReadObjectStream(bytes), StreamError) << name;
}

TEST(ObjectStream, ReadsAnyDepthWithoutRecursing) {
  constexpr int kDepth = 70000;
  std::string records;
  for (int id = 1; id < kDepth; ++id) records += Array(id, 1) + Reference(id + 1);
  // The library takes id -5 because the usual 900 would clash with one of the 70000 arrays.
  EXPECT_EQ(ReadObjectStream(Stream(records + Array(kDepth, 0), -5)).objects.size(), kDepth);
}

TEST(ObjectStream, DoesNotWriteWhatItCouldNotRead) {
  // The text alone uses up the limit, so any byte around it is too much.
  EXPECT_THROW(WriteRecords(std::vector<Score>{{.who = std::string(kMaxStreamBytes, 'x')}}), StreamError);
}

TEST(ObjectStream, ReplaysTheFuzzersCorpus) {
  int replayed = 0;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(GRIDHOLD_TESTS_DIR) / "fuzz/corpus")) {
    std::ifstream file(entry.path(), std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(file), {});
    // The file name holds the verdict: names starting with "good" must be accepted, the others
    // refused.
    EXPECT_EQ(fuzz::ProbeStream(bytes), entry.path().filename().string().starts_with("good")) << entry.path();
    ++replayed;
  }
  // An empty folder would otherwise pass without testing anything.
  EXPECT_GT(replayed, 0);
}

}  // namespace
}  // namespace engine
