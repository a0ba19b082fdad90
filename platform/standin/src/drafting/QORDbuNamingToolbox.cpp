// Naming rules for view names, as a drafting user meets them in the tree,
// in title blocks and in knowledge expressions:
//
// 1. Blanks around the name (spaces, tabs, line breaks) are dropped; blanks
//    inside it are kept as typed.
// 2. A view name may not hold control characters nor any of  \ / : * ? " < > |
//    since they cut paths, expressions and file names built from the name.
//    Each one becomes an underscore, so the words of the name stay apart.
// 3. A name left empty by rule 1 cannot be corrected: the rewrite fails and
//    the name is left as given.
// 4. Within its context (the object above the view in its path) a name may
//    not repeat the alias of another object there, ignoring the case of
//    ASCII letters, as users read "Front view" and "front view" as one name.
//    A repeated name gets the first free number of " (2)", " (3)"... The
//    view's own alias never counts, so changing a name's case is kept.
// Without a path, rules 1 to 3 apply and nothing is compared.
#include "QORDbuNamingToolbox.h"

#include "QORAliasModel.h"
#include "QORIAlias.h"
#include "QORNamingContextModel.h"
#include "QORStandIn.h"
#include "QORStandInGate.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

bool IsBlank(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool IsForbidden(unsigned char c) {
  return c < 0x20 || c == 0x7F || std::strchr("\\/:*?\"<>|", c) != nullptr;
}

// UTF-8 bytes of characters beyond ASCII all have their high bit set, so
// trimming and replacing ASCII bytes never cuts a character.
std::string Trimmed(const std::string& text) {
  const auto first = std::find_if_not(text.begin(), text.end(), [](char c) { return IsBlank(c); });
  const auto last = std::find_if_not(text.rbegin(), text.rend(), [](char c) { return IsBlank(c); });
  return first < last.base() ? std::string(first, last.base()) : std::string();
}

std::string WithoutForbidden(std::string text) {
  for (char& c : text)
    if (IsForbidden(static_cast<unsigned char>(c))) c = '_';
  return text;
}

bool SameName(const std::string& a, const std::string& b) {
  auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(),
                    [&](unsigned char x, unsigned char y) { return lower(x) == lower(y); });
}

// Aliases of the other objects named in the context of the path's leaf.
std::vector<std::string> NamesTakenAround(const QORPathElement& path) {
  std::vector<std::string> taken;
  if (path.GetSize() < 2) return taken;
  const QORModelObject* context = QORModelOf(path.GetItem(path.GetSize() - 2));
  const QORModelObject* self = QORModelOf(path.Leaf());
  const QORNamingContextModel* names =
      context ? context->FindData<QORNamingContextModel>() : nullptr;
  if (!names) return taken;
  for (const QORBaseUnknown_var& member : names->members) {
    const QORModelObject* other = QORModelOf(member.get());
    if (!other || other == self) continue;
    if (const QORAliasModel* alias = other->FindData<QORAliasModel>())
      taken.push_back(alias->alias.ConvertToUTF8());
  }
  return taken;
}

std::string Unique(const std::string& name, const std::vector<std::string>& taken) {
  auto isTaken = [&](const std::string& candidate) {
    return std::any_of(taken.begin(), taken.end(),
                       [&](const std::string& t) { return SameName(t, candidate); });
  };
  std::string candidate = name;
  for (size_t n = 2; isTaken(candidate); ++n) candidate = name + " (" + std::to_string(n) + ")";
  return candidate;
}

}  // namespace

HRESULT QORDbuNamingToolbox::RetrieveCorrectedName(QORPathElement* path, QORUnicodeString& name) {
  if (QORStandInGate::Fails("QORDbuNamingToolbox::RetrieveCorrectedName")) return E_FAIL;
  std::string corrected = WithoutForbidden(Trimmed(name.ConvertToUTF8()));
  if (corrected.empty()) return E_FAIL;
  if (path) corrected = Unique(corrected, NamesTakenAround(*path));
  name = QORUnicodeString(std::move(corrected));
  return S_OK;
}
