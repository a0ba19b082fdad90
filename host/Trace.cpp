/*
 * Turns the names recorded by the fault gates into a JSON trace for each request, and that trace
 * into plain names or printable lines. Before counts what is alive and starts recording; After
 * stops it, passes each name through CallJson and stores the calls with both counts in the result.
 * Before must run first for the same request, as its count waits in the hooks object. Without the
 * checks, the hooks do nothing and the count is 0.
 */
#include "Trace.h"

#include <cctype>

#if QOR_STANDIN_CHECKS
#include "QORStandInChecks.h"
#endif

namespace kevhost {
namespace {

// An interface's name: QORI followed by a capital, as every interface of the platform is named.
bool IsInterfaceName(const std::string& name) {
  // The size test comes first so that name[4] exists; the cast keeps negative char values,
  // undefined for std::isupper, out of it.
  return name.size() > 4 && name.compare(0, 4, "QORI") == 0 &&
         std::isupper(static_cast<unsigned char>(name[4]));
}

}  // namespace

Json CallJson(const std::string& gateName) {
  Json call = {{"call", gateName}};
  // The gates name interface calls "QORIName::Operation", and a component's
  // query "QueryInterface(QORIName)".
  const size_t colons = gateName.find("::");
  const size_t paren = gateName.find('(');
  if (colons != std::string::npos && IsInterfaceName(gateName.substr(0, colons))) {
    call["interface"] = gateName.substr(0, colons);
    call["operation"] = gateName.substr(colons + 2);
  } else if (paren != std::string::npos && gateName.back() == ')') {
    // Drops the bracket at each end: in "QueryInterface(QORIName)" paren is 14 and the size 24, so
    // 8 characters are taken from 15, "QORIName".
    const std::string interface = gateName.substr(paren + 1, gateName.size() - paren - 2);
    if (IsInterfaceName(interface)) {
      call["interface"] = interface;
      call["operation"] = gateName.substr(0, paren);
    }
  }
  return call;
}

std::vector<std::string> TracedCalls(const Json& trace) {
  std::vector<std::string> names;
  // A request that was not traced gives an empty list.
  if (trace.is_object())
    for (const Json& call : trace["calls"]) names.push_back(call["call"].get<std::string>());
  return names;
}

std::vector<std::string> TraceLines(const Json& trace) {
  // Unlike TracedCalls, this needs a filled trace: the members are read without a test.
  const Json& calls = trace["calls"];
  std::vector<std::string> lines = {"platform calls: " + std::to_string(calls.size()) +
                                    "; alive before " +
                                    std::to_string(trace["aliveBefore"].get<int>()) + ", after " +
                                    std::to_string(trace["aliveAfter"].get<int>())};
  int number = 0;
  for (const Json& call : calls) {
    std::string line = std::to_string(++number) + ". ";
    line += call.contains("interface")
                ? call["interface"].get<std::string>() + "." + call["operation"].get<std::string>()
                : call["call"].get<std::string>();
    lines.push_back(line);
  }
  return lines;
}

#if QOR_STANDIN_CHECKS

int AliveCount() {
  return static_cast<int>(QORStandIn::LiveObjects().size() + QORStandIn::LiveGeometry().size());
}

void TraceHooks::Before(int) {
  _aliveBefore = AliveCount();
  QORStandIn::FaultRecord();
}

void TraceHooks::After(RequestResult& result) {
  QORStandIn::FaultDisarm();
  Json calls = Json::array();
  for (const std::string& name : QORStandIn::FaultTrace()) calls.push_back(CallJson(name));
  result.trace = {{"calls", calls}, {"aliveBefore", _aliveBefore}, {"aliveAfter", AliveCount()}};
}

#else

int AliveCount() { return 0; }
void TraceHooks::Before(int) {}
void TraceHooks::After(RequestResult&) {}

#endif

}  // namespace kevhost
