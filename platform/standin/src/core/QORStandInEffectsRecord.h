// How the stand-in's services enter what they wrote in the effects list.
#ifndef QORStandInEffectsRecord_h
#define QORStandInEffectsRecord_h

#include "QORStandInEffects.h"

class CORBAAny;
class QORModelObject;

namespace QORStandIn {

void RecordEffect(const QORModelObject& object, std::string what, std::string value);
// Text form of an any value: its type and value ("short 1"), or "empty".
std::string DescribeAny(const CORBAAny& value);
// Text form of a double that reads back to the same value.
std::string DescribeDouble(double value);

}  // namespace QORStandIn

#endif
