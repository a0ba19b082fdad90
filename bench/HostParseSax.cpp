// kevbench_parse_sax SCENE: reads a scene file and parses it with
// RapidJSON's SAX reader as kevhost reads scenes (in place, UTF-8
// validated, each number converted from its text), handing each value to
// a handler that only counts; the benchmark shows it beside the fastest
// parse.
#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string>

namespace {

struct Counter : rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Counter> {
  uint64_t values = 0;
  double sum = 0;
  bool Default() { return ++values > 0; }
  bool RawNumber(const char* text, rapidjson::SizeType length, bool) {
    double value = 0;
    std::from_chars(text, text + length, value);
    sum += value;
    return Default();
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: kevbench_parse_sax SCENE\n");
    return 2;
  }
  std::FILE* file = std::fopen(argv[1], "rb");
  if (!file) {
    std::fprintf(stderr, "kevbench_parse_sax: cannot read %s\n", argv[1]);
    return 1;
  }
  std::string text;
  char block[1 << 16];
  for (size_t n; (n = std::fread(block, 1, sizeof block, file)) > 0;) text.append(block, n);
  std::fclose(file);
  Counter counter;
  rapidjson::InsituStringStream stream(text.data());
  rapidjson::Reader reader;
  constexpr unsigned kFlags = rapidjson::kParseInsituFlag | rapidjson::kParseValidateEncodingFlag |
                              rapidjson::kParseNumbersAsStringsFlag;
  if (reader.Parse<kFlags>(stream, counter).IsError()) return 1;
  std::printf("%llu %g\n", static_cast<unsigned long long>(counter.values), counter.sum);
  return 0;
}
