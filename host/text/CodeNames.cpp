#include "CodeNames.h"

#include <cstdio>

namespace kevhost {
namespace {

struct NamedCode {
  const char* name;
  int32_t code;
};
constexpr NamedCode kCodes[] = {
    {"S_OK", 0},
    {"S_FALSE", 1},
    {"E_NOTIMPL", static_cast<int32_t>(0x80004001u)},
    {"E_NOINTERFACE", static_cast<int32_t>(0x80004002u)},
    {"E_FAIL", static_cast<int32_t>(0x80004005u)},
    {"E_OUTOFMEMORY", static_cast<int32_t>(0x8007000Eu)},
    {"E_UNEXPECTED", static_cast<int32_t>(0x8000FFFFu)},
};

}  // namespace

std::string CodeName(int32_t code) {
  for (const NamedCode& c : kCodes)
    if (c.code == code) return c.name;
  char text[16];
  std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(code));
  return text;
}

std::optional<int32_t> CodeOfName(std::string_view name) {
  for (const NamedCode& c : kCodes)
    if (name == c.name) return c.code;
  return std::nullopt;
}

}  // namespace kevhost
