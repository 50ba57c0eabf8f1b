// The peak memory of reading a game record of the largest size Orvane opens, for records of
// several shapes: a match file of many games, one long comment, and the shapes that give the
// reader the most to keep for their size (empty nodes, games, properties and values, many
// variations, a comment in ISO-8859-1 that doubles in UTF-8).
//
//   record-memory [folder]   writes each record to the folder (default /tmp) and reads each in a
//                            process of its own, printing its size and the peak memory it took.
//   record-memory --read FILE   reads one and prints the peak in bytes above the start.
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

#include "core/game_record.h"

using namespace orvane::view;

namespace {

// The largest record Orvane opens.
constexpr size_t kLargest = 4 << 20;

long PeakBytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss * 1024L;
}

// A record of `head`, then as many `unit`s as fit, then `tail`.
std::string Filled(const std::string& head, const std::string& unit, const std::string& tail) {
  std::string text = head;
  while (text.size() + unit.size() + tail.size() <= kLargest)
    text += unit;
  return text + tail;
}

struct Shape {
  const char* name;
  std::function<std::string()> text;
};

const Shape kShapes[] = {
    {"match of full games",
     [] {
       // Forty moves on the top rows, each colour in a pattern that makes no five.
       std::string cells[2];
       for (int32_t k = 0; k < 40; ++k) {
         const int32_t row = k / kSide, column = k % kSide;
         cells[(row + 2 * column) % 4 < 2 ? 0 : 1] +=
             std::string{static_cast<char>('a' + column), static_cast<char>('a' + row)};
       }
       std::string game = "(;FF[4]GM[4]SZ[15]PB[alpha]PW[beta]RE[B+]";
       const size_t moves = std::min(cells[0].size(), cells[1].size()) / 2;
       for (size_t k = 0; k < moves; ++k) {
         game += ";B[" + cells[0].substr(2 * k, 2) + "]C[0.2s]";
         game += ";W[" + cells[1].substr(2 * k, 2) + "]C[0.3s]";
       }
       return Filled("", game + ")\n", "");
     }},
    {"one long comment", [] { return Filled("(;GM[4]C[", "a note ", "])"); }},
    {"empty nodes", [] { return Filled("(;GM[4]", ";", ")"); }},
    {"empty games", [] { return Filled("", "(;)", ""); }},
    {"empty properties", [] { return Filled("(;GM[4]", "A[]", ")"); }},
    {"empty values", [] { return Filled("(;GM[4]A", "[]", ")"); }},
    {"variations", [] { return Filled("(;GM[4];B[hh]", "(;W[aa])", ")"); }},
    {"ISO-8859-1 comment", [] { return Filled("(;CA[ISO-8859-1]GM[4]C[", "\xE9", "])"); }},
};

int ReadOne(const char* path) {
  const long before = PeakBytes();
  const RecordReading reading = ReadRecordFile(path);
  if (!reading.error.empty()) {
    std::fprintf(stderr, "%s\n", reading.error.c_str());
    return 1;
  }
  std::printf("%ld\n", PeakBytes() - before);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--read") return ReadOne(argv[2]);
  const std::string folder = argc == 2 ? argv[1] : "/tmp";
  std::printf("| record | size | peak above start | peak / size |\n|---|---|---|---|\n");
  int failures = 0;
  for (const Shape& shape : kShapes) {
    const std::string path = folder + "/orvane-record-memory.sgf";
    const std::string text = shape.text();
    std::ofstream(path, std::ios::binary) << text;
    const std::string command = std::string(argv[0]) + " --read '" + path + "'";
    FILE* reader = popen(command.c_str(), "r");
    long peak = -1;
    if (reader == nullptr || std::fscanf(reader, "%ld", &peak) != 1) peak = -1;
    if (reader != nullptr) pclose(reader);
    const double ratio = static_cast<double>(peak) / static_cast<double>(text.size());
    std::printf("| %s | %zu | %ld | %.1f |\n", shape.name, text.size(), peak, ratio);
    failures += peak < 0 || ratio > 10 ? 1 : 0;
    std::remove(path.c_str());
  }
  return failures == 0 ? 0 : 1;
}
