// The list of what the stand-in's services wrote or did, emptied by a world reset.
#include "CORBAAny.h"
#include "QORModel.h"
#include "QORStandIn.h"
#include "QORStandInEffectsRecord.h"
#include "QORStandInGate.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Holds the one list that recording appends to and the readers walk in order. Its first use also
// hooks ClearEffects into the world reset; the list is never deleted, so references to it stay
// valid.
std::vector<QORStandIn::Effect>& TheEffects() {
  static std::vector<QORStandIn::Effect>* effects = [] {
    QORStandIn::OnReset(&QORStandIn::ClearEffects);
    return new std::vector<QORStandIn::Effect>;
  }();
  return *effects;
}

}  // namespace

namespace QORStandIn {

const std::vector<Effect>& Effects() { return TheEffects(); }

std::vector<std::string> EffectLines() {
  std::vector<std::string> lines;
  // An effect recorded without an object has an empty id and gets no prefix: "what = value"
  // instead of "id: what = value".
  for (const Effect& e : TheEffects())
    lines.push_back((e.object.empty() ? "" : e.object + ": ") + e.what + " = " + e.value);
  return lines;
}

std::vector<std::string> EffectsOf(const std::string& what) {
  std::vector<std::string> values;
  for (const Effect& e : TheEffects())
    if (e.what == what) values.push_back(e.value);
  return values;
}

void RecordEffect(std::string operation, std::string detail) {
  TheEffects().push_back({"", std::move(operation), std::move(detail)});
}

void RecordEffect(const QORModelObject& object, std::string what, std::string value) {
  TheEffects().push_back({object.Id(), std::move(what), std::move(value)});
}

void ClearEffects() {
  // The gate hears of the emptying first, since otherwise entries are only appended.
  QORStandInGate::Emptied(&TheEffects());
  TheEffects().clear();
}

std::string DescribeAny(const CORBAAny& value) {
  short s = 0;
  int i = 0;
  double d = 0;
  std::string text;
  // The first extraction to succeed decides the type shown.
  if (value >>= s) return "short " + std::to_string(s);
  if (value >>= i) return "int " + std::to_string(i);
  if (value >>= d) return "double " + DescribeDouble(d);
  if (value >>= text) return "string \"" + text + "\"";
  return "empty";
}

std::string DescribeDouble(double value) {
  // The shortest form that reads back as the same value, so 0.1 shows as 0.1.
  char text[32];
  // 0.1 passes at 15 digits; 0.1 + 0.2 reads back as 0.3 until 17 give 0.30000000000000004. NaN
  // never compares equal, so it keeps the last text.
  for (int digits = 15; digits <= 17; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, value);
    if (std::strtod(text, nullptr) == value) break;
  }
  return text;
}

}  // namespace QORStandIn
