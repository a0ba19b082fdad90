#include "Workers.h"

#include "Failure.h"

namespace kevhost {

// Windows has no fork: the host starts no worker, and ^C ends it as it comes.
InterruptScope::InterruptScope() {}
InterruptScope::~InterruptScope() {}

bool Channel::Send(const std::string&) { return false; }

Workers::Workers(const std::vector<Body>&, const std::string& source) : _source(source) {
  throw Failure(kTrouble, source, "", "the Windows build starts no worker process");
}

Workers::~Workers() {}

std::optional<Workers::Message> Workers::Next() { return std::nullopt; }

void Workers::Stop() {}

bool Workers::Finish() { return true; }

int ProcessorCount() { return 1; }

}  // namespace kevhost
