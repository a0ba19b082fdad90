#include "SceneReader.h"

#include "Failure.h"
#include "FaultWords.h"
#include "ReadInParts.h"
#include "SceneError.h"
#include "SceneGrammar.h"
#include "SceneText.h"
#include "Threads.h"

namespace kevhost {

ValuesRead ReadValues(std::string_view text, SceneStrings& strings, const ReadingOptions& options) {
  auto tape = std::make_unique<SceneTape>(strings);
  // The strings, decoded, take no more than the text: each reader writes
  // its strings from where its text begins, and a reader of a part no
  // further than where the next part's text begins.
  strings.Reserve(text.size());
  TapeBuilder out(*tape, strings, 0, MaxValues(text.size()));
  out.WriteBefore(text.size());
  KeyNumbers keys(strings);
  PartsReader parts(text, strings, options.partedFrom,
                    options.threads ? options.threads : ThreadsToUse());
  GrammarWalker walker(text, text.data(), out, keys, &parts);
  const bool read = walker.Document();
  strings.SetUsed(out.Cursor());
  strings.Settle();
  if (!read && walker.Fault().kind == ReadFaultKind::None)
    throw Failure(kTrouble,
                  "the scene reader refused a text without telling its fault; please report it");
  return {read ? std::move(tape) : nullptr, walker.Fault(), parts.Guessed(), parts.Kept()};
}

std::unique_ptr<SceneTape> ReadSceneValues(std::string_view text, SceneStrings& strings,
                                           const std::string& scene) {
  ValuesRead read = ReadValues(text, strings);
  if (!read.tape)
    throw SceneError(scene, PlaceInText(text, read.fault.offset), FaultWords(text, read.fault));
  return std::move(read.tape);
}

}  // namespace kevhost
