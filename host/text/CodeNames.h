// The names of result codes, as the output and the scene spell them.
#ifndef CodeNames_h
#define CodeNames_h

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kevhost {

// The name of a result code, as the output and the scene spell it: "S_OK",
// "S_FALSE", "E_NOTIMPL", "E_NOINTERFACE", "E_FAIL", "E_OUTOFMEMORY",
// "E_UNEXPECTED", or 0x%08X for any other.
std::string CodeName(int32_t code);

// The code of one of those names; none for any other text.
std::optional<int32_t> CodeOfName(std::string_view name);

}  // namespace kevhost

#endif
