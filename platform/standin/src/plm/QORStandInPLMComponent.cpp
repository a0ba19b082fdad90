// PLM components of the repository: identificators, instance attributes,
// requirements, the parent query and the open service.
#include "QORAdpProtectedQueryServices.h"
#include "QORIInstance.h"
#include "QORIPLMComponent.h"
#include "QORIPLMOpen.h"
#include "QORIReqEntity.h"
#include "QORMath.h"
#include "QORPLMModel.h"
#include "QORStandIn.h"
#include "QORStandInEffects.h"
#include "QORStandInExtension.h"
#include "QORStandInGate.h"
#include "QORStandInInterfaces.h"
#include "QORStandInObject.h"
#include "QORStandInState.h"

#include <string>

namespace {

// Plays a PLM repository in memory: components give out identificators and attribute values, a
// query lists their parents, and an open service records what it was asked to open. Identificators
// tie these together: components and query results create them, and the parent query and the open
// service turn them back into components. Data about one component lives in its
// QORPLMComponentModel, while the presence and the answer of the open service are session-wide in
// PLMWorld. The setters at the end change that session state, and a reset puts the defaults back.
struct PLMWorld {
  bool openServicesPresent = true;
  HRESULT openResult = S_OK;

  static PLMWorld& Get() {
    // Made on first use and never deleted, so it stays usable during static destruction. The reset
    // hook is registered once and assigns over the same object, so references from Get stay valid.
    // The hook calls Get itself, so it must not run before this initialiser has returned.
    static PLMWorld* world = [] {
      auto* w = new PLMWorld;
      QORStandIn::OnReset([] { Get() = PLMWorld(); });
      return w;
    }();
    return *world;
  }
  static void Describe(QORStandInStateWriter& state) {
    state.Add(Get().openServicesPresent);
    state.Add(Get().openResult);
  }
};
const QORStandInStateDescriber kDescribePLM{"PLM session", &PLMWorld::Describe};

// Identifies a component by its id; holds the component so that queries and
// the open service can reach it.
class QORStandInIdentificator
    : public QORStandInObject<QORStandInIdentificator, QORIAdpPLMIdentificator> {
 public:
  static constexpr const char* kClassName = "QORStandInIdentificator";
  // The id is copied, so the pointer from GetIdentifierText stays good for the life of this
  // object.
  explicit QORStandInIdentificator(QORModelObject* component)
      : _component(component), _text(component->Id()) {}

  const char* GetIdentifierText() const override { return _text.c_str(); }
  // The cast holds because _component is set only by the constructor, from a QORModelObject.
  QORModelObject* Component() const { return static_cast<QORModelObject*>(_component.get()); }

 private:
  QORBaseUnknown_var _component;
  std::string _text;
};

// Puts a new identificator of the component in *id, or null when the
// repository gives it none; answers what GetIdentificator answers.
HRESULT IdentificatorOf(QORBaseUnknown* object, QORIAdpPLMIdentificator** id) {
  QORModelObject* component = QORModelOf(object);
  if (!component) return E_FAIL;
  const QORPLMComponentModel& data = component->Data<QORPLMComponentModel>();
  // *id must be null on entry: without hasIdentificator nothing is written here, yet the next line
  // reads it. Both callers clear it first.
  if (data.hasIdentificator) *id = QORStandInNewObject<QORStandInIdentificator>(component);
  // E_FAIL can come with an identificator: when identificatorAnswersFailure is set, *id stays
  // filled in.
  return *id && !data.identificatorAnswersFailure ? S_OK : E_FAIL;
}

std::string TextOf(const QORIAdpPLMIdentificator* id) {
  return id ? id->GetIdentifierText() : "(null)";
}

std::string ListText(const QORListPtrQORIAdpPLMIdentificator& ids) {
  std::string text;
  // The list counts from 1. Ids A, null and B give "A,(null),B", and an empty list gives an empty
  // text.
  for (int i = 1; i <= ids.Size(); ++i) text += (i > 1 ? "," : "") + TextOf(ids[i]);
  return text;
}

class QORStandInPLMComponent final
    : public QORStandInExtension<QORStandInPLMComponent, QORIPLMComponent> {
 public:
  static constexpr const char* kClassName = "QORStandInPLMComponent";

  HRESULT GetIdentificator(QORIAdpPLMIdentificator** id) override {
    if (!id) return E_FAIL;
    *id = nullptr;
    // *id is already null here, so a call the gate fails leaves no stale pointer with the caller.
    if (QORStandInGate::Fails("QORIPLMComponent", "GetIdentificator")) return E_FAIL;
    return IdentificatorOf(&Model(), id);
  }
};

class QORStandInValue : public QORStandInObject<QORStandInValue, QORIValue> {
 public:
  static constexpr const char* kClassName = "QORStandInValue";
  explicit QORStandInValue(std::string text) : _text(std::move(text)) {}

  QORUnicodeString AsText() override {
    // There is no result code to return, so a failed call shows only as an empty text.
    if (QORStandInGate::Fails("QORIValue", "AsText")) return QORUnicodeString();
    return QORUnicodeString(_text);
  }

 private:
  std::string _text;
};

class QORStandInInstance final : public QORStandInExtension<QORStandInInstance, QORIInstance> {
 public:
  static constexpr const char* kClassName = "QORStandInInstance";

  QORIValue* GetAttributeValue(const char* name) override {
    if (QORStandInGate::Fails("QORIInstance", "GetAttributeValue")) return nullptr;
    const auto& attributes = Model().Data<QORPLMComponentModel>().attributes;
    // A null name is looked up as an empty one, so no null pointer reaches the lookup.
    auto it = attributes.find(name ? name : "");
    // An unknown attribute answers null. A known one gets a new value object on each call, holding
    // its own copy of the text.
    return it == attributes.end() ? nullptr : QORStandInNewObject<QORStandInValue>(it->second);
  }
};

// Adds no operations; its registration below covers requirements alone, not parts or documents.
class QORStandInReqEntity final : public QORStandInExtension<QORStandInReqEntity, QORIReqEntity> {
 public:
  static constexpr const char* kClassName = "QORStandInReqEntity";
};

// Opens nothing on this machine: records what it was asked and hands back
// the components asked for.
class QORStandInPLMOpen : public QORStandInObject<QORStandInPLMOpen, QORIPLMOpen> {
 public:
  static constexpr const char* kClassName = "QORStandInPLMOpen";

  HRESULT OpenObjects(QORListPtrQORIAdpPLMIdentificator& toOpen,
                      QORListPtrQORIAdpPLMIdentificator& toLoad,
                      QORMQDNavOpenParameters& parameters, QORListValQORString&, QORString&,
                      QORListPtrQORBaseUnknown& opened, bool activate, bool readOnly) override {
    if (QORStandInGate::Fails("QORIPLMOpen", "OpenObjects")) return E_FAIL;
    const HRESULT result = PLMWorld::Get().openResult;
    // A failing result returns before anything is recorded or appended. A success code other than
    // S_OK goes on and is returned at the end.
    if (FAILED(result)) return result;
    // Passing one list object for both arguments is written as "same"; a second list with equal
    // ids is written out. With A and B in one shared list, mode 2, activate true and readOnly
    // false, the text is "open=A,B load=same mode=2 activate=1 readOnly=0".
    QORStandIn::RecordEffect(
        "QORIPLMOpen::OpenObjects",
        "open=" + ListText(toOpen) + " load=" + (&toLoad == &toOpen ? "same" : ListText(toLoad)) +
            " mode=" + std::to_string(parameters.GetModeValue()) +
            " activate=" + std::to_string(activate) + " readOnly=" + std::to_string(readOnly));
    for (int i = 1; i <= toOpen.Size(); ++i)
      if (auto* id = QORStandInIdentificator::Of(toOpen[i])) {
        // The reference taken here is for the entry in opened, beside the one the identificator
        // holds. Ids for which Of gives null are skipped, so opened can gain fewer entries than
        // toOpen has.
        id->Component()->AddRef();
        opened.Append(id->Component());
      }
    return result;
  }
};

const QORStandInRegistration<QORStandInPLMComponent> kRegisteredPLMComponent{
    kQORPLMPart, kQORPLMDocument, kQORPLMRequirement};
const QORStandInRegistration<QORStandInInstance> kRegisteredInstance{kQORPLMPart, kQORPLMDocument,
                                                                     kQORPLMRequirement};
const QORStandInRegistration<QORStandInReqEntity> kRegisteredReqEntity{kQORPLMRequirement};

}  // namespace

// Being noexcept, a null from the allocator makes the new expression yield null without running
// the constructor.
void* QORAdpQueryResult::operator new(size_t size) noexcept {
  return QORStandInGeometryAllocate(size, "QORAdpQueryResult");
}
void QORAdpQueryResult::operator delete(void* p) { QORGeometryFree(p, "QORAdpQueryResult"); }

QORAdpQueryResult::QORAdpQueryResult(QORBaseUnknown* found) : _found(found) {}
QORAdpQueryResult::~QORAdpQueryResult() = default;

HRESULT QORAdpQueryResult::GetIdentificator(QORIAdpPLMIdentificator** id) {
  if (!id) return E_FAIL;
  *id = nullptr;
  if (QORStandInGate::Fails("QORAdpQueryResult::GetIdentificator")) return E_FAIL;
  // Shares the helper with QORStandInPLMComponent, so a found object gives the same kind of answer
  // as when asked directly.
  return IdentificatorOf(_found, id);
}

HRESULT QORAdpProtectedQueryServices::GetParentsWithInstancesFromRepRef(
    QORIAdpPLMIdentificator* id, QORListPtrQORAdpQueryResult& results, const QORString& parentType,
    const QORString& filter) {
  if (QORStandInGate::Fails("QORAdpProtectedQueryServices::GetParentsWithInstancesFromRepRef"))
    return E_FAIL;
  // Recorded before the id is resolved, so a query refused for its id still leaves its effect. The
  // type and filter are only recorded; they do not narrow the results.
  QORStandIn::RecordEffect(
      "QORAdpProtectedQueryServices::GetParentsWithInstancesFromRepRef",
      "of=" + TextOf(id) + " type=" + parentType.str() + " filter='" + filter.str() + "'");
  auto* identificator = QORStandInIdentificator::Of(id);
  if (!identificator) return E_FAIL;
  // A null parent is appended as a null result, not skipped, so the new entries match parents in
  // number and order. Earlier entries of results are kept.
  for (const QORBaseUnknown_var& parent :
       identificator->Component()->Data<QORPLMComponentModel>().parents)
    results.Append(parent ? new QORAdpQueryResult(parent) : nullptr);
  return S_OK;
}

HRESULT QORMQDNavOpenParameters::SetModeValue(int mode) {
  if (QORStandInGate::Fails("QORMQDNavOpenParameters::SetModeValue")) return E_FAIL;
  _mode = mode;
  return S_OK;
}

HRESULT QORPLMServices::GetOpenServices(QORIPLMOpen** service) {
  if (!service) return E_FAIL;
  *service = nullptr;
  if (QORStandInGate::Fails("QORPLMServices::GetOpenServices")) return E_FAIL;
  // An absent service answers E_FAIL, which keeps it apart from the E_OUTOFMEMORY of a failed
  // creation.
  if (!PLMWorld::Get().openServicesPresent) return E_FAIL;
  *service = QORStandInNewObject<QORStandInPLMOpen>();
  return *service ? S_OK : E_OUTOFMEMORY;
}

namespace QORStandIn {

// Checked only when a service is asked for, so one already handed out goes on working.
void SetOpenServicesPresent(bool present) { PLMWorld::Get().openServicesPresent = present; }
// Read at each OpenObjects call, so it also changes the answer of services already handed out.
void SetOpenObjectsResult(HRESULT result) { PLMWorld::Get().openResult = result; }

}  // namespace QORStandIn
