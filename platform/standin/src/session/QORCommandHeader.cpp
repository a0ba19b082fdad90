// Command headers known to the session, by identifier, until it ends.
#include "QORCommandHeader.h"

#include "QORFrmEditor.h"
#include "QORMetaClass.h"
#include "QORModel.h"
#include "QORStandIn.h"
#include "QORStandInEffects.h"
#include "QORStandInGate.h"
#include "QORStandInInternal.h"
#include "QORStandInSession.h"
#include "QORStandInState.h"

#include <map>

namespace {

using HeaderMap = std::map<std::string, QORBaseUnknown_var>;

// The map shared by creation, lookup and the state description. It is made once and not deleted; a
// reset empties it in place, which drops the session's references but keeps the map's address. The
// callback calls this function, so it must not run while the initializer is still at work.
HeaderMap& KnownHeaders() {
  static HeaderMap* headers = [] {
    QORStandIn::OnReset([] { KnownHeaders().clear(); });
    return new HeaderMap;
  }();
  return *headers;
}

// The headers the session knows, and what each stands for.
void DescribeHeaders(QORStandInStateWriter& state) {
  // The count comes first, then the entries in the map's order by identifier, so the description
  // does not depend on the order in which headers were made.
  state.Add(KnownHeaders().size());
  for (const auto& [id, header] : KnownHeaders()) {
    state.Add(id);
    state.AddObject(header.get());
  }
}
const QORStandInStateDescriber kDescribeHeaders{"command headers", &DescribeHeaders};

// Model objects are named by their id, other objects by their class name, and null by "(null)".
std::string NameOf(QORBaseUnknown* object) {
  if (!object) return "(null)";
  QORModelObject* model = QORModelOf(object);
  return model ? model->Id() : object->IsA();
}

// Names the last object of each selected path, counting from 1: two paths ending in A and B give
// "A,B", and an empty selection gives an empty text.
std::string SelectionText() {
  std::string text;
  const QORCSO& selection = QORStandIn::CurrentSelection();
  for (int i = 1; i <= selection.GetSize(); ++i)
    text += (i > 1 ? "," : "") + NameOf(selection.GetElement(i)->Leaf());
  return text;
}

}  // namespace

// The stand-in starts no command, so a header keeps only its identifier;
// what it was made with goes to the effects log (CreateCmdHdrArgs).
QORCommandHeader::QORCommandHeader(const QORString& id, const QORString&, const QORString&, void*,
                                   const QORString&, const QORString&, QORFrmState)
    : _id(id) {}

QORCommandHeader::~QORCommandHeader() = default;

QORMetaClass* QORCommandHeader::MetaObject() {
  // Built on the first call and kept, so later calls return the same pointer and metas can be
  // compared by address.
  static QORMetaClass* meta = new QORMetaClass(
      nullptr, "QORCommandHeader", QORBaseUnknown::MetaObject(), nullptr, QOR_TYPE_IMPLEMENTATION);
  return meta;
}

QORMetaClass* QORCommandHeader::GetMetaObject() const { return MetaObject(); }

QORBaseUnknown* QORCommandHeader::GetHeaderFromList(const QORString& id, int mode) {
  if (QORStandInGate::Fails("QORCommandHeader::GetHeaderFromList")) return nullptr;
  // Comes after the gate, so a call that fails there leaves no arguments. The mode is recorded but
  // plays no part in the lookup.
  QORStandInGate::RecordArguments("QORCommandHeader::GetHeaderFromList", id.str(), mode);
  auto it = KnownHeaders().find(id.str());
  // The pointer is lent: the map keeps its reference and none is added for the caller, who needs
  // one of their own to keep the header past a reset.
  return it == KnownHeaders().end() ? nullptr : it->second.get();
}

HRESULT QORCommandHeader::StartCommand() {
  if (QORStandInGate::Fails("QORCommandHeader::StartCommand")) return E_FAIL;
  // The selection is read now, at the start of the command, not when the header was made.
  QORStandIn::RecordEffect("QORCommandHeader::StartCommand",
                           _id.str() + " selection=" + SelectionText());
  return S_OK;
}

QORBaseUnknown* CreateCmdHdrArgs(const QORString& id, const QORString& module,
                                 const QORString& command, void* argument,
                                 const QORString& resources, const QORString& framework,
                                 QORFrmState state) {
  if (QORStandInGate::Fails("CreateCmdHdrArgs")) return nullptr;
  // What the header was made with, as the effects log shows it.
  const std::string described = id.str() + " " + module.str() + " " + command.str() + " " +
                                (argument ? "(argument)" : "(null)") + " " + resources.str() + " " +
                                framework.str() + " " + std::to_string(static_cast<int>(state));
  auto* header = QORStandInNewObject<QORCommandHeader>(id, module, command, argument, resources,
                                                       framework, state);
  if (!header) return nullptr;
  // Reached only when the header exists, so a failed creation leaves no effect. The argument
  // appears merely as present or null, as its address would differ from run to run.
  QORStandIn::RecordEffect("CreateCmdHdrArgs", described);
  // A second header with the same identifier takes the first one's place in the map, and lookups
  // then find the new one.
  KnownHeaders()[id.str()] = header;  // the session's own reference
  return header;
}

namespace QORStandIn {

// A null id is filed under the empty text. A null object still makes an entry, which the state
// description counts but a lookup reports as not found.
void KnowAsHeader(const char* id, QORBaseUnknown* object) { KnownHeaders()[id ? id : ""] = object; }

}  // namespace QORStandIn
