// A fault of the reader in the words a message gives it.
#ifndef FaultWords_h
#define FaultWords_h

#include "ReadFault.h"

#include <string>
#include <string_view>

namespace kevhost {

// What the fault is, echoing what the text holds there (a token cut as long
// keys are, the byte found).
std::string FaultWords(std::string_view text, const ReadFault& fault);

}  // namespace kevhost

#endif
