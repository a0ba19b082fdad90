// The scenes kevhost explore compares a scene with, each of which must give
// the same answers by the scene format's own rules: its ids renamed one to
// one, its objects listed in another order, an object that nothing names
// added, a request that changes nothing made alone after only the requests
// that change something. And each request's answer in the form in which
// two runs are compared.
#ifndef SceneVariants_h
#define SceneVariants_h

#include "Json.h"
#include "Random.h"
#include "Results.h"

#include <map>
#include <string>
#include <vector>

namespace kevhost {

// The scene with every id renamed, wherever the format names one: each id
// to "@N@" and a tail (spaces, letters beyond ASCII), N its own number.
// `back` maps each new name, as JSON text writes it, to the old one.
Json Renamed(const Json& scene, Random& random, std::map<std::string, std::string>& back);
// The answers of the renamed scene under the old names.
std::string NamedBack(std::string answers, const std::map<std::string, std::string>& back);

// The scene with its objects, tooltip items, each object's denied
// interfaces and its kinds of model data listed in another order.
Json Reordered(const Json& scene, Random& random);

// The scene with an object that nothing names added after the others, of
// the late type of the object of one of the requests that change nothing,
// and that request's operation asked of it put among the requests at
// `inserted` (from 0).
Json WithUnrelated(const Json& scene, Random& random, size_t& inserted);

// Whether the request's operation changes what later requests see (a
// value set, a link opened), or its run changed something all the same.
bool Changes(const RequestResult& result);

// The scene with request `index` (from 0) alone after the requests before
// it that `changing` marks.
Json Alone(const Json& scene, size_t index, const std::vector<bool>& changing);

// A request's answer as two runs compare it: the object, operation,
// answer, out values, reports, effects and printed lines, without its
// place among the requests; with `anyLine`, the source lines of reports
// written {line}, as another build of the module puts them elsewhere.
std::string AnswerText(const RequestResult& result, bool anyLine);

// What each tooltip item's constructor reported, in the same form, one
// text per item that reported anything, in the items' order.
std::vector<std::string> ConstructionTexts(const std::vector<Construction>& construction,
                                           bool anyLine);

}  // namespace kevhost

#endif
