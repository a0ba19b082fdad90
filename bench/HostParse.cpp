// kevbench_parse SCENE: reads a scene file into simdjson's padded string and
// parses it with simdjson's DOM parser, the fastest JSON parse on this
// machine, then touches every value of the document: the baseline the
// host's run and check are measured against, in time and in peak memory.
#include <simdjson.h>

#include <cstdint>
#include <cstdio>

namespace {

// Visits every value below `element`; answers how many there were, so that
// no part of the document can be left unread.
uint64_t Touch(simdjson::dom::element element) {
  uint64_t count = 1;
  switch (element.type()) {
    case simdjson::dom::element_type::ARRAY: {
      const simdjson::dom::array array = element.get_array().value_unsafe();
      for (simdjson::dom::element e : array) count += Touch(e);
      break;
    }
    case simdjson::dom::element_type::OBJECT: {
      const simdjson::dom::object object = element.get_object().value_unsafe();
      for (simdjson::dom::key_value_pair member : object)
        count += member.key.size() + Touch(member.value);
      break;
    }
    default:
      break;
  }
  return count;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: kevbench_parse SCENE\n");
    return 2;
  }
  simdjson::padded_string text;
  if (simdjson::padded_string::load(argv[1]).get(text)) {
    std::fprintf(stderr, "kevbench_parse: cannot read %s\n", argv[1]);
    return 1;
  }
  simdjson::dom::parser parser;
  simdjson::dom::element scene;
  if (parser.parse(text).get(scene)) return 1;
  std::printf("%llu\n", static_cast<unsigned long long>(Touch(scene)));
  return 0;
}
