// Whether this build has what the checks need: the stand-in's ledger and
// fault injection, which a build may leave out (QOR_STANDIN_CHECKS off).
#ifndef Checks_h
#define Checks_h

#include <string>

namespace kevhost {

// Throws Failure (trouble) when the stand-in was built without its checks,
// which `what` needs.
void RequireChecks(const std::string& what);
// Throws, as RequireChecks does, and also when this build cannot reduce:
// the reducer runs each candidate in a child process forked from this one.
void RequireReduce(const std::string& what);
// Why this build cannot reduce, as RequireReduce says it; empty where it can.
std::string NoReduce();
// The same for kevhost explore, every run of which is a child process too.
void RequireExplore(const std::string& what);
std::string NoExplore();

}  // namespace kevhost

#endif
