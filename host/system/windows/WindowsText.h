// What the Windows side of the host's seams shares: the system speaks UTF-16
// and says why in error codes; the host speaks UTF-8.
#ifndef WindowsText_h
#define WindowsText_h

#include <string>

namespace kevhost {

std::wstring Wide(const std::string& utf8);
std::string Utf8(const std::wstring& wide);
// The system's text for an error code (GetLastError), without its line end.
std::string ErrorText(unsigned long code);

}  // namespace kevhost

#endif
