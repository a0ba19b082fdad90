#include "CodeNames.h"

#include "QORPlatformTypes.h"

#include <cstdio>

namespace kevhost {
namespace {

struct NamedCode {
  const char* name;
  int32_t code;
};
// The values are the contracts' own.
constexpr NamedCode kCodes[] = {
    {"S_OK", S_OK},
    {"S_FALSE", S_FALSE},
    {"E_NOTIMPL", E_NOTIMPL},
    {"E_NOINTERFACE", E_NOINTERFACE},
    {"E_FAIL", E_FAIL},
    {"E_OUTOFMEMORY", E_OUTOFMEMORY},
    {"E_UNEXPECTED", E_UNEXPECTED},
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
